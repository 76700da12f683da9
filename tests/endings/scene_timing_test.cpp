// The timing of the closing scenes: which ending line and credit pair shows when, the credits
// sphere's growth and end, and the Survival result's choices under the pointer.
#include <gtest/gtest.h>

#include "frontend/credits_scene.h"
#include "frontend/ending_scene.h"
#include "frontend/survival_result.h"

namespace {

// Line n covers clock 200n up to but not including 200(n + 1). The fourteen lines therefore end at
// 2800, and -1 means no line before 0 or from 2800 on.
TEST(SceneTiming, EachEndingLineShowsForTwoHundredClockUnits) {
  const struct {
    float clock;
    int line;
  } cases[] = {{-1, -1}, {0, 0}, {199.9f, 0}, {200, 1}, {2599, 12}, {2600, 13}, {2799.9f, 13}, {2800, -1}, {5000, -1}};
  for (const auto& c : cases) EXPECT_EQ(endingLineAt(c.clock), c.line) << c.clock;
}

// The pair is (clock - 300) / 200 rounded down: 5299 gives 24 and 5300 gives 25. Twenty-six pairs
// of 200 units end at 5500.
TEST(SceneTiming, TwentySixCreditPairsFollowEachOtherFromClock300) {
  const struct {
    float clock;
    int pair;
  } cases[] = {{0, -1}, {299.9f, -1}, {300, 0}, {499.9f, 0}, {500, 1}, {5299, 24}, {5300, 25}, {5499, 25}, {5500, -1}};
  for (const auto& c : cases) EXPECT_EQ(creditPairAt(c.clock), c.pair) << c.clock;
}

TEST(SceneTiming, TheCreditsSphereGrowsToItsSizeHoldsThenShrinksAwayOnce) {
  CreditsScene scene;
  const double step = 200;  // 50 ms
  scene.sceneClock = 50;
  EXPECT_FALSE(stepCreditsSphere(scene, step));
  EXPECT_EQ(scene.sphereScale, 0.0f);  // not before clock 100
  scene.sceneClock = 150;
  EXPECT_FALSE(stepCreditsSphere(scene, step));
  // One step of 200 adds 0.2, a rate of 0.001 per step unit.
  EXPECT_FLOAT_EQ(scene.sphereScale, 0.2f);
  for (int frame = 0; frame < 1000; ++frame) stepCreditsSphere(scene, step);
  // Growth comes in whole steps and may pass the full scale slightly, so a range is checked
  // instead of an exact value.
  EXPECT_GE(scene.sphereScale, kSphereFullScale);
  EXPECT_LE(scene.sphereScale, kSphereMaxScale);
  const float full = scene.sphereScale;
  stepCreditsSphere(scene, step);
  EXPECT_EQ(scene.sphereScale, full);  // holds once full
  scene.sceneClock = kCreditsEndTime + 1;
  // Counts only the steps that return false; the step that finishes the shrinking is left out.
  int frames = 0;
  while (!stepCreditsSphere(scene, step) && frames < 1000) ++frames;
  EXPECT_EQ(scene.sphereScale, 0.0f);
  // Shrinking takes 0.002 * 200 = 0.4 per step, twice the growth rate. The tolerance of one covers
  // the uncounted last step and a partial one.
  EXPECT_NEAR(frames, full / (0.002 * step), 1.0);
  EXPECT_GT(scene.sphereSpin, 0.0f);
  EXPECT_LT(scene.sphereSpin, 360.0f);
}

// The edges belong to the boxes: x 213 and 353 pick "Try Again" while 212 does not, y 706 does
// while 707 does not, and x 813 picks "Exit" while 814 does not.
TEST(SceneTiming, ThePointerPicksTryAgainOrExitSixteenLeftOfAndThirtyTwoBelowTheirBoxes) {
  const struct {
    float x, y;
    int choice;
  } cases[] = {
      {213, 676, TryAgainChoice}, {353, 706, TryAgainChoice}, {212, 690, NoChoice}, {300, 707, NoChoice},
      {733, 690, ExitChoice},     {813, 676, ExitChoice},     {814, 690, NoChoice}, {500, 690, NoChoice},
  };
  for (const auto& c : cases) EXPECT_EQ(resultChoiceAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

}  // namespace
