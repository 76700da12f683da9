#pragma once
// A headless GL context for the tests that need one, opened once per test program on first use
// (tests without GL never pay for it): derive the fixture from GlTest.
#include <gtest/gtest.h>

#include "platform/display.h"

class GlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (platform::displayOpen()) return;
    platform::DisplayConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 48;
    platform::DisplayResult result = platform::openDisplay(config);
    ASSERT_EQ(result.failure, platform::DisplayFailure::None) << result.detail;
  }
};
