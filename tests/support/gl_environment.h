#pragma once
// A headless GL context for the tests that need one, opened once per test program on first use
// (tests without GL never pay for it): derive the fixture from GlTest.
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/gl.h"
#include "render/frustum.h"

// Opens the program's headless display at width x height unless one is open already.
inline void openHeadlessDisplay(int width, int height) {
  if (platform::displayOpen()) return;
  platform::DisplayConfig config;
  config.headless = true;
  config.width = width;
  config.height = height;
  const platform::DisplayResult result = platform::openDisplay(config);
  ASSERT_EQ(result.failure, platform::DisplayFailure::None) << result.detail;
}

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { openHeadlessDisplay(64, 48); }
  // Looks straight down on the square -10..10 of the plane z = 0 (depth -10..10) over the whole
  // 64x48 window, with the culling frustum rebuilt for that view.
  static void viewSquare() {
    glViewport(0, 0, 64, 48);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    rebuildFrustum(gFrustum);
  }
};
