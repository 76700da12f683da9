// The HUD drawn for real on the headless display, for every side: the frame art must show where
// the layout puts it, cut from the right bands of its pictures, with the middle of the screen
// left to the mission.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/level_loading.h"
#include "app/screenshot.h"
#include "assets/texture.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/mission.h"
#include "core/render_state.h"
#include "frontend/briefing.h"
#include "hud/hud_frame.h"
#include "hud/hud_status.h"
#include "hud/objective_arrow.h"
#include "hud_gl.h"
#include "persist/level_names.h"
#include "platform/gl.h"
#include "render/shared_art.h"

namespace {

struct Colour {
  double r = 0, g = 0, b = 0;
};

// Pixels of the screenshot inside a rectangle of overlay units.
struct Region {
  float x0, y0, x1, y1;
};

template <typename Visit>
void forEachPixel(const Region& region, Visit visit) {
  const int px0 = int(region.x0 * kShotWidth / 1024), px1 = int(region.x1 * kShotWidth / 1024);
  const int py0 = int(region.y0 * kShotHeight / 768), py1 = int(region.y1 * kShotHeight / 768);
  for (int y = py0; y < py1; ++y)
    for (int x = px0; x < px1; ++x) visit(x, y);
}

Colour meanOnScreen(const std::vector<unsigned char>& rgb, const Region& region) {
  Colour sum;
  int n = 0;
  forEachPixel(region, [&](int x, int y) {
    const unsigned char* p = &rgb[size_t((y * kShotWidth + x) * 3)];
    sum.r += p[0], sum.g += p[1], sum.b += p[2];
    ++n;
  });
  return {sum.r / n, sum.g / n, sum.b / n};
}

int varietyOnScreen(const std::vector<unsigned char>& rgb, const Region& region) {
  std::set<int> colours;
  forEachPixel(region, [&](int x, int y) {
    const unsigned char* p = &rgb[size_t((y * kShotWidth + x) * 3)];
    colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
  });
  return int(colours.size());
}

// The mean colour of a band of a picture as it lands on black with alpha blending.
Colour meanOfBand(const DecodedImage& image, float vBottom, float vTop) {
  Colour sum;
  int n = 0;
  for (int y = int(vBottom * image.height); y < int(vTop * image.height); ++y)
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = &image.pixels[size_t((y * image.width + x) * image.channels)];
      const double alpha = image.channels == 4 ? p[3] / 255.0 : 1.0;
      sum.r += p[0] * alpha, sum.g += p[1] * alpha, sum.b += p[2] * alpha;
      ++n;
    }
  return {sum.r / n, sum.g / n, sum.b / n};
}

void expectSimilar(const Colour& a, const Colour& b, const std::string& what) {
  EXPECT_NEAR(a.r, b.r, 24) << what;
  EXPECT_NEAR(a.g, b.g, 24) << what;
  EXPECT_NEAR(a.b, b.b, 24) << what;
}

constexpr const char* kOverlayFolders[RaceCount] = {"Earth Overlay", "Arch Overlay", "BF Overlay", "Lords Overlay"};

// Keeps the picture beside the test's scratch files for a look by eye.
void keepPicture(const std::vector<unsigned char>& rgb, const std::string& name) {
  const char* tmp = std::getenv("VS_TEST_TMP");
  if (!tmp) return;
  std::filesystem::create_directories(std::filesystem::path(tmp) / "hud");
  std::vector<unsigned char> rows(rgb.size());  // PNG rows top first
  const size_t stride = size_t(kShotWidth * 3);
  for (int y = 0; y < kShotHeight; ++y)
    std::copy_n(&rgb[size_t(y) * stride], stride, &rows[size_t(kShotHeight - 1 - y) * stride]);
  writePng((std::filesystem::path(tmp) / "hud" / name).string(), rows, kShotWidth, kShotHeight);
}

void clearScreen() {
  glViewport(0, 0, kShotWidth, kShotHeight);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

class HudScreenshot : public HudGlTest, public testing::WithParamInterface<int> {};

TEST_P(HudScreenshot, FrameArtRadarAndReadoutsOverAnEmptyMiddle) {
  if (!loadHudArt()) GTEST_SKIP() << "no data directory";
  const int race = GetParam();
  loadSideOverlays(race);
  currentGame().race = Race(race);
  gPlayer.shield = gPlayer.maxShield = 100;
  gPlayer.energy = 60;
  gMission.objective = ReachPoint;
  gMission.target = Vec3(300, 300, 0);

  clearScreen();
  enterOverlay();
  drawHudFrame();
  const std::vector<unsigned char> frame = readScreen();
  drawHudStatus();
  drawObjectiveArrow();
  leaveOverlay();
  const std::vector<unsigned char> rgb = readScreen();

  keepPicture(rgb, "hud-" + std::to_string(race) + ".png");

  // Not blank, and the frame art where the layout puts it.
  EXPECT_GT(varietyOnScreen(rgb, {0, 0, 1024, 768}), 40);
  EXPECT_GT(varietyOnScreen(rgb, {0, 731, 1024, 768}), 8) << "top strip";
  EXPECT_GT(varietyOnScreen(rgb, {0, 0, 1024, 37}), 8) << "bottom strip";
  EXPECT_GT(varietyOnScreen(rgb, {0, 260, 24, 700}), 4) << "left edge";
  // The middle of the screen is the mission's.
  const Colour middle = meanOnScreen(rgb, {300, 200, 724, 560});
  EXPECT_EQ(middle.r + middle.g + middle.b, 0);

  // Each strip is cut from its own band of top_and_bottom (seen before the readouts cover it).
  const std::string folder = std::string("Pics/") + kOverlayFolders[race] + "/";
  const std::optional<DecodedImage> strips = loadTga(folder + "top_and_bottom.tga");
  ASSERT_TRUE(strips);
  expectSimilar(meanOnScreen(frame, {0, 0, 512, 41}), meanOfBand(*strips, 0.83984f, 1), "bottom left");
  expectSimilar(meanOnScreen(frame, {512, 0, 1024, 41}), meanOfBand(*strips, 0.67969f, 0.83984f), "bottom right");
  expectSimilar(meanOnScreen(frame, {0, 727, 512, 768}), meanOfBand(*strips, 0.51172f, 0.67188f), "top left");
  expectSimilar(meanOnScreen(frame, {512, 727, 1024, 768}), meanOfBand(*strips, 0.34375f, 0.5039f), "top right");
}

INSTANTIATE_TEST_SUITE_P(Sides, HudScreenshot, testing::Values(Earth, Vudariian, BlackFaith, LordsOfPolis));

class BriefingScreenshot : public HudGlTest {
 protected:
  void TearDown() override { releaseTexture(gBriefingBackground); }
};

TEST_F(BriefingScreenshot, BackgroundTextAndLevelListOverADimmedMission) {
  if (!loadHudArt()) GTEST_SKIP() << "no data directory";
  loadJpegTexture(gBriefingBackground, "Pics/map_bck.jpg");
  ASSERT_TRUE(readLevelNames(LordsOfPolis));
  currentGame().race = LordsOfPolis;
  currentGame().levelIndex = 2;
  gMission.lineCount = 3;
  gMission.lines = {"Level 3 - The Chase", "Follow the transport at a distance.", "Do not let it see you."};
  gFade.level = 0.25f;

  clearScreen();
  enterOverlay();
  drawBriefing();
  leaveOverlay();
  const std::vector<unsigned char> rgb = readScreen();
  keepPicture(rgb, "briefing.png");

  EXPECT_GT(varietyOnScreen(rgb, {0, 0, 1024, 768}), 60);
  // The heading in yellow above the lines, at full brightness over the dimmed mission.
  int yellow = 0;
  forEachPixel({200, 700, 420, 716}, [&](int x, int y) {
    const unsigned char* p = &rgb[size_t((y * kShotWidth + x) * 3)];
    yellow += p[0] > 200 && p[1] > 200 && p[2] < 120;
  });
  EXPECT_GT(yellow, 10);
  // The level list in the side's red, the current level in white.
  int red = 0, white = 0;
  forEachPixel({560, 64, 840, 144}, [&](int x, int y) {
    const unsigned char* p = &rgb[size_t((y * kShotWidth + x) * 3)];
    red += p[0] > 200 && p[1] < 60 && p[2] < 60;
  });
  forEachPixel({560, 160, 840, 192}, [&](int x, int y) {
    const unsigned char* p = &rgb[size_t((y * kShotWidth + x) * 3)];
    white += p[0] > 200 && p[1] > 200 && p[2] > 200;
  });
  EXPECT_GT(red, 10);
  EXPECT_GT(white, 10);
}

}  // namespace
