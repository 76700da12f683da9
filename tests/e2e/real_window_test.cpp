// The game in a real X window (Xvfb), driven by xdotool as a player's keyboard and mouse would
// drive it: the DirectInput codes and the overlay mouse coordinates must arrive as the game
// expects, with the window letterboxed at a size other than 1024x768.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/run_game.h"

namespace {

using namespace std::chrono_literals;

int shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t spawn(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool waitFor(const std::string& command, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (shell(command + " >/dev/null 2>&1") == 0) return true;
    std::this_thread::sleep_for(100ms);
  }
  return false;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (shell("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
      GTEST_SKIP() << "Xvfb or xdotool is not installed";
    display_ = ":" + std::to_string(50 + getpid() % 200);
    // Without -noreset the server resets when its last client leaves (the readiness probe
    // below), and a game connecting during that reset finds no display.
    xvfb_ = spawn("Xvfb " + display_ + " -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1");
    if (!waitFor("DISPLAY=" + display_ + " xdotool getmouselocation", 10s))
      GTEST_SKIP() << "Xvfb could not start on " << display_;
  }
  void TearDown() override {
    if (game_ > 0) kill(game_, SIGKILL), waitpid(game_, nullptr, 0);
    if (xvfb_ > 0) kill(xvfb_, SIGKILL), waitpid(xvfb_, nullptr, 0);
  }
  int xdo(const std::string& args) { return shell("DISPLAY=" + display_ + " xdotool " + args + " >/dev/null 2>&1"); }
  void hold(const std::string& key) {
    xdo("keydown " + key);
    std::this_thread::sleep_for(400ms);  // several frames, even on a loaded machine
    xdo("keyup " + key);
  }

  std::string display_;
  pid_t xvfb_ = -1;
  pid_t game_ = -1;
};

TEST_F(RealWindow, KeysAndMouseArriveAsDirectInputCodesAndOverlayCoordinates) {
  std::string dir = scratchDir("e2e-xvfb");
  const char* data = std::getenv("VS_DATA_DIR");
  game_ =
      spawn("env DISPLAY=" + display_ + " SDL_AUDIODRIVER=dummy '" + std::getenv("VS_GAME") +
            "' --windowed --size 800x700 --report " + dir + "/r.json" + (data ? std::string(" --data ") + data : "") +
            " --screenshot 2:" + dir + "/running.png >" + dir + "/out.txt 2>&1");
  ASSERT_TRUE(waitFor("DISPLAY=" + display_ + " xdotool search --name 'VOID SENTRY'", 60s)) << "no game window";
  ASSERT_EQ(xdo("search --name 'VOID SENTRY' windowfocus --sync"), 0);
  // Start-up has finished and the main loop runs once the game has pictured its second frame.
  ASSERT_TRUE(waitForFile(dir + "/running.png", 120s)) << "the main loop did not start";

  for (const char* key : {"w", "space", "Up", "Left", "Right", "Down"}) hold(key);
  hold("105");  // the right Control key by its X keycode (its name would press the left one too)
  // 800x700 holds a 800x600 picture with 50-pixel bars above and below: window pixel (400, 350)
  // is the overlay's centre (512, 384); (200, 500) is (256, 192).
  ASSERT_EQ(xdo("search --name 'VOID SENTRY' mousemove --window %1 200 500"), 0);
  xdo("click 1");
  std::this_thread::sleep_for(300ms);
  ASSERT_EQ(xdo("search --name 'VOID SENTRY' mousemove --window %1 400 350"), 0);
  std::this_thread::sleep_for(300ms);

  kill(game_, SIGTERM);  // SDL turns it into a quit event: the game ends normally and reports
  int status = 0;
  waitpid(game_, &status, 0);
  game_ = -1;
  std::ifstream output(dir + "/out.txt");
  std::string printed((std::istreambuf_iterator<char>(output)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << printed;
  nlohmann::json report = readJson(dir + "/r.json");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["input"]["keysSeen"], nlohmann::json({17, 57, 157, 200, 203, 205, 208}));
  EXPECT_NEAR(report["input"]["mouse"]["x"].get<double>(), 512.0, 1.5);
  EXPECT_NEAR(report["input"]["mouse"]["y"].get<double>(), 384.0, 1.5);
  EXPECT_EQ(report["input"]["buttonPresses"][0], 1);
}

// The menus by mouse in a window of another size: New Game, Medium, Black Faith, into the first
// mission. The game's own screenshots, one every ten frames, tell the test how far it has run.
class RealWindowMenus : public RealWindow {
 protected:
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
  // Presses the left button at a window pixel long enough for a frame to see it.
  void clickAt(int x, int y) {
    ASSERT_EQ(xdo("search --name 'VOID SENTRY' mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y)),
              0);
    ASSERT_TRUE(waitTicks(1));
    xdo("mousedown 1");
    ASSERT_TRUE(waitTicks(2));
    xdo("mouseup 1");
    ASSERT_TRUE(waitTicks(1));
  }

  std::string dir_;
};

TEST_F(RealWindowMenus, NewGameMediumBlackFaithByMouseIntoTheFirstMission) {
  dir_ = scratchDir("e2e-xvfb-menus");
  const char* data = std::getenv("VS_DATA_DIR");
  game_ = spawn("env DISPLAY=" + display_ + " SDL_AUDIODRIVER=dummy '" + std::getenv("VS_GAME") +
                "' --windowed --size 800x700 --fixed-step 10 --report " + dir_ + "/r.json" +
                (data ? std::string(" --data ") + data : "") + tickArgs() + " >" + dir_ + "/out.txt 2>&1");
  ASSERT_TRUE(waitFor("DISPLAY=" + display_ + " xdotool search --name 'VOID SENTRY'", 60s)) << "no game window";
  ASSERT_EQ(xdo("search --name 'VOID SENTRY' windowfocus --sync"), 0);
  ASSERT_TRUE(waitTicks(8)) << "the menu did not run";
  // The 800x600 picture sits between 50-pixel bars; an overlay point (x, y) is the window
  // pixel (x * 0.78125, 50 + (768 - y) * 0.78125).
  clickAt(400, 396);           // New Game
  clickAt(400, 474);           // Medium
  ASSERT_TRUE(waitTicks(10));  // the fade to the side selection
  clickAt(234, 337);           // Black Faith
  ASSERT_TRUE(waitTicks(12));  // the fade into the mission and its loading

  kill(game_, SIGTERM);
  int status = 0;
  waitpid(game_, &status, 0);
  game_ = -1;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  nlohmann::json report = readJson(dir_ + "/r.json");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["screen"], "Playing");
  EXPECT_EQ(report["game"]["race"], 2);
  EXPECT_EQ(report["game"]["difficulty"], 1);
  EXPECT_EQ(report["game"]["survival"], false);
}

}  // namespace
