/*
 * Checks the screen fade: how its level moves over time, what the queries report, and how it
 * scales the colours sent to GL. Everything runs through the global gFade: a test sets the level,
 * startFade chooses the mode without touching that level, and stepFade moves it until it lands on
 * the target and the mode returns to None. The timing and query tests need no GL context; the
 * colour tests read the values back from GL.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/colour.h"
#include "core/fade.h"
#include "gl_test_context.h"

namespace {

struct TimingCase {
  FadeMode mode;
  float startLevel;
  double step;
  int stepsToFinish;  // the step at which the level lands on target and the fade ends
  float target;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimingCase; without it a failing case is printed as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
  *os << "mode " << static_cast<int>(c.mode) << " from " << c.startLevel << " by " << c.step;
}

class FadeTiming : public ::testing::TestWithParam<TimingCase> {
 protected:
  void SetUp() override { gFade = ScreenFade{}; }
};

// Stops one step short to show that the fade has not ended early, then takes the last step. With
// steps of 125 a full fade moves 125 / 2500 = 0.05 at a time and needs 20. The case with a step of
// 9000 skips the loop and must stop at 1 instead of overshooting.
TEST_P(FadeTiming, LandsExactlyOnTargetWhenTheStepsAddUp) {
  const TimingCase& c = GetParam();
  gFade.level = c.startLevel;
  startFade(c.mode);
  for (int i = 1; i < c.stepsToFinish; ++i) stepFade(c.step);
  EXPECT_EQ(gFade.mode, c.mode);
  EXPECT_NE(gFade.level, c.target);
  stepFade(c.step);
  EXPECT_EQ(gFade.mode, FadeMode::None);
  EXPECT_EQ(gFade.level, c.target);
  stepFade(c.step);  // a finished fade stays put
  EXPECT_EQ(gFade.level, c.target);
}

// A full fade is 2500 step units (625 ms), a fade between full and a quarter 1875.
INSTANTIATE_TEST_SUITE_P(Modes, FadeTiming,
                         ::testing::Values(TimingCase{FadeMode::FadeIn, 0.0f, 10.0, 250, 1.0f},
                                           TimingCase{FadeMode::FadeIn, 0.0f, 125.0, 20, 1.0f},
                                           TimingCase{FadeMode::FadeOut, 1.0f, 100.0, 25, 0.0f},
                                           TimingCase{FadeMode::DimToQuarter, 1.0f, 125.0, 15, 0.25f},
                                           TimingCase{FadeMode::RaiseToQuarter, 0.0f, 125.0, 5, 0.25f},
                                           TimingCase{FadeMode::FadeIn, 0.0f, 9000.0, 1, 1.0f}));

// The level is already past the target in the direction of travel, so even a tiny step ends the
// fade at exactly 0.25.
TEST(FadeModes, RaiseToQuarterAboveAQuarterSnapsDownOnItsFirstStep) {
  gFade = ScreenFade{};
  gFade.level = 0.6f;
  startFade(FadeMode::RaiseToQuarter);
  stepFade(1.0);
  EXPECT_EQ(gFade.level, 0.25f);
  EXPECT_EQ(gFade.mode, FadeMode::None);
}

TEST(FadeModes, StartingAFadeKeepsTheLevelAndAZeroStepMovesNothing) {
  gFade = ScreenFade{};
  gFade.level = 0.5f;
  startFade(FadeMode::FadeIn);
  EXPECT_EQ(gFade.level, 0.5f);
  stepFade(0.0);
  EXPECT_EQ(gFade.level, 0.5f);
  EXPECT_EQ(gFade.mode, FadeMode::FadeIn);
}

// The three flags are the answers expected from screenDark, fadingIn and fadingOut.
struct QueryCase {
  FadeMode mode;
  float level;
  bool dark, in, out;
};

void PrintTo(const QueryCase& c, std::ostream* os) {
  *os << "mode " << static_cast<int>(c.mode) << " level " << c.level;
}

class FadeQueries : public ::testing::TestWithParam<QueryCase> {};

TEST_P(FadeQueries, ReportDarknessAndDirection) {
  const QueryCase& c = GetParam();
  gFade = ScreenFade{};
  gFade.level = c.level;
  // Has to leave the level set above alone, or the darkness check would test another value.
  startFade(c.mode);
  EXPECT_EQ(screenDark(), c.dark);
  EXPECT_EQ(fadingIn(), c.in);
  EXPECT_EQ(fadingOut(), c.out);
}

// Dark means a level of zero or below: 0.001 is not dark, -0.1 is. Dimming to a quarter counts as
// fading out, but raising to a quarter counts as neither direction.
INSTANTIATE_TEST_SUITE_P(Cases, FadeQueries,
                         ::testing::Values(QueryCase{FadeMode::None, 1.0f, false, false, false},
                                           QueryCase{FadeMode::FadeIn, 0.0f, true, true, false},
                                           QueryCase{FadeMode::FadeOut, 0.001f, false, false, true},
                                           QueryCase{FadeMode::DimToQuarter, 0.5f, false, false, true},
                                           QueryCase{FadeMode::RaiseToQuarter, -0.1f, true, false, false}));

// Works for any GL state of four floats, here the current colour and the clear colour.
void expectGlColour(GLenum query, float r, float g, float b, float a) {
  float value[4];
  glGetFloatv(query, value);
  EXPECT_FLOAT_EQ(value[0], r);
  EXPECT_FLOAT_EQ(value[1], g);
  EXPECT_FLOAT_EQ(value[2], b);
  EXPECT_FLOAT_EQ(value[3], a);
}

using FadeColours = RenderGlTest;

TEST_F(FadeColours, SetColorScalesRgbButNeverAlpha) {
  gFade.level = 0.5f;
  setColor(1.0f, 0.5f, 0.2f, 0.8f);
  expectGlColour(GL_CURRENT_COLOR, 0.5f, 0.25f, 0.1f, 0.8f);
  setColorUnfaded(1.0f, 0.5f, 0.2f, 0.8f);
  expectGlColour(GL_CURRENT_COLOR, 1.0f, 0.5f, 0.2f, 0.8f);
}

// Half of a full fade is 1250 units, so the stored colour is sent at half strength. The fade step
// sends alpha 0, while setClearColor passes on the alpha it is given.
TEST_F(FadeColours, ClearColourFollowsTheLevelWhileFading) {
  setClearColor(1.0f, 0.5f, 0.25f, 1.0f);
  expectGlColour(GL_COLOR_CLEAR_VALUE, 1.0f, 0.5f, 0.25f, 1.0f);
  startFade(FadeMode::FadeOut);
  stepFade(1250.0);
  expectGlColour(GL_COLOR_CLEAR_VALUE, 0.5f, 0.25f, 0.125f, 0.0f);
  // Set while half faded: stored unscaled, sent scaled.
  setClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  expectGlColour(GL_COLOR_CLEAR_VALUE, 0.0f, 0.5f, 0.0f, 1.0f);
  stepFade(1250.0);
  expectGlColour(GL_COLOR_CLEAR_VALUE, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_TRUE(screenDark());
}

}  // namespace
