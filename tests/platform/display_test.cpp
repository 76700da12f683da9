/*
 * Opens a windowless display, clears it to red and reads the pixels back, which shows that the
 * context really draws. The display must be open before any GL call and is closed at the end.
 */
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/gl.h"

namespace {

TEST(HeadlessDisplay, GivesARealContextWithDepthAndReadsBackTheClearColour) {
  platform::DisplayConfig config;
  config.headless = true;
  config.width = 64;
  config.height = 48;
  platform::DisplayResult result = platform::openDisplay(config);
  ASSERT_EQ(result.failure, platform::DisplayFailure::None) << result.detail;

  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_GE(depthBits, 16);

  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  ASSERT_TRUE(platform::readBackBuffer(rgb, width, height));
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  // Full red with no green tells the cleared colour from a black or white buffer.
  EXPECT_EQ(rgb[0], 255);
  EXPECT_EQ(rgb[1], 0);
  platform::closeDisplay();
  EXPECT_FALSE(platform::displayOpen());
}

}  // namespace
