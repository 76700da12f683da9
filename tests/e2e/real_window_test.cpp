// The game in a real X window (Xvfb), driven by xdotool as a player's keyboard and mouse would
// drive it: the DirectInput codes and the overlay mouse coordinates must arrive as the game
// expects, with the window letterboxed at a size other than 1024x768.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_game.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x_.start(1280, 1024, false)) GTEST_SKIP() << x_.why();
  }
  int xdo(const std::string& args) { return shellStatus(x_.on("xdotool " + args + " >/dev/null 2>&1")); }

  // The game's own screenshots, one every ten frames, tell the test how far it has run.
  static constexpr int kTickFrames = 10;
  static constexpr int kTicks = 100;

  std::string tickFile(int tick) const { return dir_ + "/tick" + std::to_string(tick) + ".png"; }
  std::string tickArgs() const {
    std::string args;
    for (int tick = 1; tick <= kTicks; ++tick)
      args += " --screenshot " + std::to_string(tick * kTickFrames) + ":" + tickFile(tick);
    return args;
  }
  int lastTick() const {
    for (int tick = kTicks; tick > 0; --tick)
      if (std::filesystem::exists(tickFile(tick))) return tick;
    return 0;
  }
  // Waits until the game has run `ticks` more screenshots' worth of frames.
  bool waitTicks(int ticks) { return waitForFile(tickFile(lastTick() + ticks), 120s); }
  // Starts the game in an 800x700 window with the tick screenshots, and waits for its main loop.
  void startGame(const std::string& name, const std::string& options) {
    dir_ = scratchDir(name);
    const char* data = std::getenv("VS_DATA_DIR");
    game_ = x_.spawn(x_.on("SDL_AUDIODRIVER=dummy '" + std::string(std::getenv("VS_GAME")) +
                           "' --windowed --size 800x700 " + options + " --report " + dir_ + "/r.json" +
                           (data ? std::string(" --data ") + data : "") + tickArgs() + " >" + dir_ + "/out.txt 2>&1"));
    ASSERT_TRUE(waitUntil([&] { return xdo("search --name 'VOID SENTRY'") == 0; }, 60s)) << "no game window";
    ASSERT_EQ(xdo("search --name 'VOID SENTRY' windowfocus --sync"), 0);
  }
  // Ends the game as a window manager's close would and reads its report.
  nlohmann::json stopGame() {
    const int status = x_.stop(game_);  // a quit event to the game: it ends normally and reports
    std::ifstream output(dir_ + "/out.txt");
    std::string printed((std::istreambuf_iterator<char>(output)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << printed;
    return readJson(dir_ + "/r.json");
  }
  // Holds a key for two screenshots' worth of frames, so that frames see it down and then up.
  void hold(const std::string& key) {
    xdo("keydown " + key);
    ASSERT_TRUE(waitTicks(2));
    xdo("keyup " + key);
    ASSERT_TRUE(waitTicks(1));
  }
  void moveTo(int x, int y) {
    ASSERT_EQ(xdo("search --name 'VOID SENTRY' mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y)),
              0);
    ASSERT_TRUE(waitTicks(1));
  }
  // Presses the left button at a window pixel long enough for a frame to see it.
  void clickAt(int x, int y) {
    moveTo(x, y);
    xdo("mousedown 1");
    ASSERT_TRUE(waitTicks(2));
    xdo("mouseup 1");
    ASSERT_TRUE(waitTicks(1));
  }

  XSession x_;
  std::string dir_;
  pid_t game_ = -1;
};

TEST_F(RealWindow, KeysAndMouseArriveAsDirectInputCodesAndOverlayCoordinates) {
  startGame("e2e-xvfb", "");
  ASSERT_TRUE(waitTicks(1)) << "the main loop did not start";

  for (const char* key : {"w", "space", "Up", "Left", "Right", "Down"}) hold(key);
  hold("105");  // the right Control key by its X keycode (its name would press the left one too)
  // 800x700 holds a 800x600 picture with 50-pixel bars above and below: window pixel (400, 350)
  // is the overlay's centre (512, 384); (200, 500) is (256, 192).
  clickAt(200, 500);
  moveTo(400, 350);

  nlohmann::json report = stopGame();
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["input"]["keysSeen"], nlohmann::json({17, 57, 157, 200, 203, 205, 208}));
  EXPECT_NEAR(report["input"]["mouse"]["x"].get<double>(), 512.0, 1.5);
  EXPECT_NEAR(report["input"]["mouse"]["y"].get<double>(), 384.0, 1.5);
  EXPECT_EQ(report["input"]["buttonPresses"][0], 1);
}

// The menus by mouse in a window of another size: New Game, Medium, Black Faith, into the first
// mission.
TEST_F(RealWindow, NewGameMediumBlackFaithByMouseIntoTheFirstMission) {
  startGame("e2e-xvfb-menus", "--fixed-step 10");
  ASSERT_TRUE(waitTicks(8)) << "the menu did not run";
  // The 800x600 picture sits between 50-pixel bars; an overlay point (x, y) is the window
  // pixel (x * 0.78125, 50 + (768 - y) * 0.78125).
  clickAt(400, 396);           // New Game
  clickAt(400, 474);           // Medium
  ASSERT_TRUE(waitTicks(10));  // the fade to the side selection
  clickAt(234, 337);           // Black Faith
  ASSERT_TRUE(waitTicks(12));  // the fade into the mission and its loading

  nlohmann::json report = stopGame();
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["screen"], "Playing");
  EXPECT_EQ(report["game"]["race"], 2);
  EXPECT_EQ(report["game"]["difficulty"], 1);
  EXPECT_EQ(report["game"]["survival"], false);
}

}  // namespace
