// The game's full screen on a real X display (Xvfb), with the openbox window manager and without
// any: the default full screen, F11 to a window and F11 back must each show the whole letterboxed
// picture, as seen on the X screen itself. Without a manager the window used to keep its size
// while the game drew for the desktop's, so the picture was cropped. The window also carries the
// desktop entry's class and the game's icon.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/picture.h"
#include "support/run_game.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;  // 5:4, so the 4:3 picture has bars above and below

// Mean brightness (0..1) of a rectangle of the picture.
double brightness(const Picture& p, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c) sum += p.rgb[(size_t(y) * p.width + x) * 3 + c];
  return sum / (3.0 * 255.0 * double(x1 - x0) * double(y1 - y0));
}

// The whole 4:3 picture fills the largest 4:3 area of the captured rectangle, with black bars
// beside it: each edge strip of the picture shows the briefing's map, and the bars are dark.
bool showsWholePicture(const Picture& p) {
  if (p.width < 64 || p.height < 64) return false;
  int w = p.width, h = p.height, x = 0, y = 0;
  if (w * 3 > h * 4) w = h * 4 / 3, x = (p.width - w) / 2;
  else h = w * 3 / 4, y = (p.height - h) / 2;
  constexpr int kStrip = 8;
  constexpr double kContent = 0.015, kBar = 0.005;
  const bool edges =
      brightness(p, x, y, x + w, y + kStrip) > kContent && brightness(p, x, y + h - kStrip, x + w, y + h) > kContent &&
      brightness(p, x, y, x + kStrip, y + h) > kContent && brightness(p, x + w - kStrip, y, x + w, y + h) > kContent;
  const bool barsAboveAndBelow =
      y == 0 || (brightness(p, 0, 0, p.width, y) < kBar && brightness(p, 0, y + h, p.width, p.height) < kBar);
  const bool barsBeside =
      x == 0 || (brightness(p, 0, 0, x, p.height) < kBar && brightness(p, x + w, 0, p.width, p.height) < kBar);
  return edges && barsAboveAndBelow && barsBeside;
}

class Fullscreen : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!x_.start(kScreenWidth, kScreenHeight, GetParam())) GTEST_SKIP() << x_.why();
    dir_ = scratchDir(GetParam() ? "fullscreen-openbox" : "fullscreen-bare");
  }
  // What the X server shows of a window ("root" for the whole screen).
  Picture capture(const std::string& window) {
    Picture p;
    const std::string file = dir_ + "/capture.png";
    if (shellStatus(x_.on("import -window " + window + " -depth 8 PNG24:" + file + " 2>/dev/null")) != 0 ||
        !readPicture(file, p))
      return {};
    return p;
  }
  bool showsWholePictureSoon(const std::string& window) {
    return waitUntil([&] { return showsWholePicture(capture(window)); }, 60s);
  }
  std::string geometry(const std::string& window) {
    return shellOutput(x_.on("xdotool getwindowgeometry --shell " + window + " 2>/dev/null"));
  }
  void pressF11(const std::string& window) {
    // Without a manager nothing gives the window the focus; XTEST keys go to the focused window.
    ASSERT_EQ(shellStatus(x_.on("xdotool windowfocus --sync " + window + " key F11 >/dev/null 2>&1")), 0);
  }
  XSession x_;
  std::string dir_;
};

TEST_P(Fullscreen, DefaultFullScreenAndF11BothWaysShowTheWholePicture) {
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_TRUE(data);
  pid_t game = x_.spawn(x_.on("SDL_AUDIODRIVER=dummy '" + std::string(std::getenv("VS_GAME")) + "' --data '" + data +
                              "' --mission earth:2 >" + dir_ + "/out.txt 2>&1"));
  std::string window;
  ASSERT_TRUE(waitUntil(
      [&] {
        window = shellOutput(x_.on("xdotool search --name 'VOID SENTRY' 2>/dev/null | head -n 1"));
        return !window.empty();
      },
      60s))
      << "no game window";
  window.pop_back();  // the line's end

  EXPECT_TRUE(showsWholePictureSoon("root")) << "the full screen at start";
  EXPECT_NE(geometry(window).find("WIDTH=1280\nHEIGHT=1024"), std::string::npos) << geometry(window);

  pressF11(window);
  ASSERT_TRUE(waitUntil([&] { return geometry(window).find("WIDTH=1024\nHEIGHT=768") != std::string::npos; }, 60s))
      << "F11 left no 1024x768 window: " << geometry(window);
  EXPECT_TRUE(showsWholePictureSoon(window)) << "the window after F11";

  pressF11(window);
  EXPECT_TRUE(showsWholePictureSoon("root")) << "the full screen after F11 again";

  const std::string properties = shellOutput(x_.on("xprop -id " + window + " WM_CLASS _NET_WM_ICON 2>/dev/null"));
  EXPECT_NE(properties.find("WM_CLASS(STRING) = \"io.github.voidsentry.voidsentry\""), std::string::npos) << properties;
  EXPECT_NE(properties.find("Icon (64 x 64)"), std::string::npos) << properties.substr(0, 300);
  EXPECT_EQ(x_.stop(game), 0);  // SDL turns SIGTERM into a quit: the game ends normally
}

INSTANTIATE_TEST_SUITE_P(WindowManager, Fullscreen, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Openbox" : "None"; });

}  // namespace
