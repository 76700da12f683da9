// The play scene's sky at 1024x768, one texel per pixel: kept for copying it is copied into the
// window rather than drawn, and the copy must be the very picture the drawn sky gives, wherever
// the camera puts the picture's wrap. This program has a 1024x768 headless display of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/texture.h"
#include "core/fade.h"
#include "core/render_state.h"
#include "platform/data_files.h"
#include "platform/gl.h"
#include "platform/texel_copy.h"
#include "render/shared_art.h"
#include "render/sky.h"
#include "support/gl_environment.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kTexelTravel = 4000.0f / 1024.0f;  // camera travel per sky texel

class SkyCopy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Mesa's generated vertex code deadlocks the sanitiser's unwinder; the interpreted path draws the same.
    setenv("DRAW_USE_LLVM", "0", 0);
    openHeadlessDisplay(kWidth, kHeight);
    initRenderState(kOpaquePictureState);
  }
  void SetUp() override {
    const char* data = std::getenv("VS_DATA_DIR");
    if (!data) GTEST_SKIP() << "no data directory";
    platform::setDataDirectory(data);
    gFade = ScreenFade();
    glViewport(0, 0, kWidth, kHeight);
  }
  void TearDown() override { releaseTexture(gArt.sky); }
};

std::vector<unsigned char> screen() {
  std::vector<unsigned char> rgb(std::size_t(kWidth) * kHeight * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

void clearScreen() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The sky of a camera whose view starts at picture column x and row y (either may wrap).
std::vector<unsigned char> skyAt(int x, int y) {
  clearScreen();
  drawSky(Vec3((float(x) + 0.5f) * kTexelTravel, (float(y) + 0.5f) * kTexelTravel, 80));
  copyPendingSky();
  return screen();
}

TEST_F(SkyCopy, TheCopiedSkyIsTheDrawnSkyWhereverItWraps) {
  ASSERT_TRUE(platform::texelCopyAvailable());
  // Columns and rows at the picture's edges, where the view splits into two or four pieces, and
  // before its start.
  const struct {
    int x, y;
  } views[] = {{0, 0}, {1, 1}, {1023, 255}, {512, 256}, {700, 257}, {3, 1000}, {-1, -1}, {-300, 1023}};
  for (const auto& view : views) {
    loadJpegTexture(gArt.sky, "Pics/B1.jpg");
    ASSERT_FALSE(gArt.sky.rowsReversed);
    const std::vector<unsigned char> drawn = skyAt(view.x, view.y);
    loadSky(1);
    ASSERT_TRUE(gArt.sky.rowsReversed);
    const std::vector<unsigned char> copied = skyAt(view.x, view.y);
    EXPECT_TRUE(drawn == copied) << "view at column " << view.x << ", row " << view.y;
  }
}

// The copy is made only when asked, after the world has run: nothing reaches the screen before.
// Dimmed, the sky is drawn at once, as the copy cannot dim it.
TEST_F(SkyCopy, AtFullBrightnessTheSkyWaitsForItsCopyAndDimmedItIsDrawn) {
  loadSky(1);
  clearScreen();
  const std::vector<unsigned char> black = screen();
  drawSky(Vec3(0, 0, 80));
  EXPECT_TRUE(screen() == black);
  copyPendingSky();
  EXPECT_FALSE(screen() == black);

  gFade.level = 0.5f;
  clearScreen();
  drawSky(Vec3(0, 0, 80));
  const std::vector<unsigned char> dimmed = screen();
  EXPECT_FALSE(dimmed == black);
  copyPendingSky();  // nothing is left to copy
  EXPECT_TRUE(screen() == dimmed);
}

}  // namespace
