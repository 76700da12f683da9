// The two mouse pointers: the aiming cross at the mouse, the pause arrow turned about it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fade.h"
#include "core/input.h"
#include "hud/pointers.h"
#include "hud_gl.h"

namespace {

class Pointers : public HudGlTest {};

TEST_F(Pointers, TheAimingCrossHasItsLowerLeftCornerAtTheMouseInTheFadedColour) {
  gMouse.x = 300;
  gMouse.y = 200;
  gFade.level = 0.5f;
  const auto rects = rectanglesOf(captureOverlay(drawAimPointer));
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(rects[0].left, 300, 0.01);
  EXPECT_NEAR(rects[0].bottom, 200, 0.01);
  EXPECT_NEAR(rects[0].right, 332, 0.01);
  EXPECT_NEAR(rects[0].top, 232, 0.01);
  EXPECT_NEAR(rects[0].r, 0.5, 0.01);
}

TEST_F(Pointers, ThePauseArrowIsTurnedByFortyFiveDegreesAboutTheMouseAndStaysBright) {
  gMouse.x = 300;
  gMouse.y = 200;
  gFade.level = 0.25f;
  const auto primitives = captureOverlay(drawPausePointer);
  ASSERT_FALSE(primitives.empty());
  // The picture's corners: (0, 0) at the mouse, (32, 0) turned up to the upper right, (0, 32)
  // turned to the upper left, and full brightness although the mission is dimmed.
  const float d = 32 / std::sqrt(2.0f);
  bool tip = false, right = false, left = false;
  for (const auto& p : primitives)
    for (const auto& v : p.vertices) {
      tip |= std::fabs(v.x - 300) < 0.01f && std::fabs(v.y - 200) < 0.01f && v.s == 0 && v.t == 0;
      right |= std::fabs(v.x - (300 + d)) < 0.01f && std::fabs(v.y - (200 + d)) < 0.01f && v.s == 1 && v.t == 0;
      left |= std::fabs(v.x - (300 - d)) < 0.01f && std::fabs(v.y - (200 + d)) < 0.01f && v.s == 0 && v.t == 1;
      EXPECT_NEAR(v.r, 1, 0.01);
    }
  EXPECT_TRUE(tip);
  EXPECT_TRUE(right);
  EXPECT_TRUE(left);
}

}  // namespace
