/*
 * Pins down the arithmetic behind playback with plain function calls, so no test here opens a
 * device or needs its own data folder. Distance becomes gain, horizontal distance and side become
 * pan, and gain and settings become a volume at or below 0. The last two tests cover the step
 * after that, where hundredths of a decibel turn into the mixer's linear levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/sound_rules.h"
#include "platform/sound_device.h"

namespace {

using audio::SoundCurve;

struct LimitCase {
  SoundCurve curve;
  float limit;  // dx + dy from which the curve is silent
};

// Gives each curve's case a readable test name. Near leaves the switch by break so that the
// function returns a string on every path.
std::string curveName(SoundCurve curve) {
  switch (curve) {
    case SoundCurve::Half: return "Half";
    case SoundCurve::Far: return "Far";
    case SoundCurve::Near: break;
  }
  return "Near";
}

class AudibilityLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(AudibilityLimit, IsAudibleJustInsideAndSilentFromTheLimitHoweverTheDistanceIsSplit) {
  const LimitCase c = GetParam();
  // The shares are exact in binary, so both parts add up to the limit itself and the test hits the
  // boundary precisely. Near at 198 gives 100 - 99 = 1 and is silent; at 197.5 the gain is 1.25
  // and still audible.
  for (float share : {0.0f, 0.25f, 0.5f, 1.0f}) {
    float inside = c.limit - 0.5f;
    EXPECT_TRUE(audio::audible(audio::curveGain(c.curve, inside * share, inside * (1 - share))));
    EXPECT_FALSE(audio::audible(audio::curveGain(c.curve, c.limit * share, c.limit * (1 - share))));
  }
}

INSTANTIATE_TEST_SUITE_P(SoundCurves, AudibilityLimit,
                         ::testing::Values(LimitCase{SoundCurve::Near, 198.0f}, LimitCase{SoundCurve::Half, 98.0f},
                                           LimitCase{SoundCurve::Far, 396.0f}),
                         [](const auto& test) { return curveName(test.param.curve); });

TEST(SoundPlacement, GainIsFullAtTheListenerExceptOnTheHalfCurve) {
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Near, 0, 0), 100.0f);
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Far, 0, 0), 100.0f);
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Half, 0, 0), 50.0f);
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Near, 30, 10), 80.0f);
  // 40 units cost 20 points on Near and Half but 10 on Far, and Half starts at 50: 50 - 20 = 30.
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Half, 30, 10), 30.0f);
  EXPECT_FLOAT_EQ(audio::curveGain(SoundCurve::Far, 30, 10), 90.0f);
}

struct PanCase {
  float dx;
  bool left;
  bool reversed;
  int pan;
};

class PlacementPan : public ::testing::TestWithParam<PanCase> {};

TEST_P(PlacementPan, FollowsTheSideAndTheDistance) {
  const PanCase c = GetParam();
  EXPECT_EQ(audio::placementPan(c.dx, c.left, c.reversed), c.pan);
}

// The distance becomes a whole number before it is multiplied by 10, so 50.7 gives 510 and not
// 507. 150 gives 1500: the pan is not capped at 1000.
INSTANTIATE_TEST_SUITE_P(SoundSides, PlacementPan,
                         ::testing::Values(PanCase{100, true, false, -1000}, PanCase{100, false, false, 1000},
                                           PanCase{100, true, true, 1000}, PanCase{100, false, true, -1000},
                                           PanCase{0, false, false, 0}, PanCase{50.7f, true, false, -510},
                                           PanCase{150, true, false, -1500}),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST(SoundVolume, PlacedVolumeScalesTheGainByTheEffectsVolume) {
  EXPECT_EQ(audio::placedVolume(100, 100.0f), 0);
  EXPECT_EQ(audio::placedVolume(70, 100.0f), -900);
  // 70 x 50 / 100 = 35, then (100 - 35) x -30 = -1950.
  EXPECT_EQ(audio::placedVolume(70, 50.0f), -1950);
  EXPECT_EQ(audio::placedVolume(0, 100.0f), -3000);
  EXPECT_EQ(audio::placedVolume(100, 0.0f), -3000);
}

TEST(SoundVolume, PlainVolumeRunsFromMinus3000ToFull) {
  EXPECT_EQ(audio::plainVolume(0), -3000);
  EXPECT_EQ(audio::plainVolume(70), -900);
  EXPECT_EQ(audio::plainVolume(100), 0);
}

TEST(SoundDeviceLevels, DecibelsBecomeLinearMixerVolumes) {
  EXPECT_EQ(platform::mixerVolume(0), 128);
  EXPECT_EQ(platform::mixerVolume(-602), 64);   // -6 dB halves the amplitude
  EXPECT_EQ(platform::mixerVolume(-2000), 13);  // -20 dB is a tenth
  EXPECT_EQ(platform::mixerVolume(-3000), 4);   // quiet but not silent
  EXPECT_EQ(platform::mixerVolume(-10000), 0);
  // Levels above 0 do not amplify; 128 is the ceiling.
  EXPECT_EQ(platform::mixerVolume(500), 128);
}

TEST(SoundDeviceLevels, PanQuietensOnlyTheOppositeSide) {
  platform::PanLevels left = platform::mixerPan(-1000);
  EXPECT_EQ(left.left, 255);
  EXPECT_EQ(left.right, 81);  // -10 dB
  platform::PanLevels right = platform::mixerPan(1500);
  EXPECT_EQ(right.left, 45);  // -15 dB
  EXPECT_EQ(right.right, 255);
  platform::PanLevels centre = platform::mixerPan(0);
  EXPECT_EQ(centre.left, 255);
  EXPECT_EQ(centre.right, 255);
  EXPECT_EQ(platform::mixerPan(-20000).right, 0);
}

}  // namespace
