// The master stage on synthetic buffers: stored at headroom and mixed, a buffer must come out as
// loud as it went in while it is quiet, bounded below full scale however loud the sum, and along a
// smooth, rising curve with no jumps where the limiter takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

#include "platform/master_stage.h"

namespace {

using Buffer = std::vector<std::int16_t>;

constexpr int kKneeSample = int(platform::kLimiterKnee * 32768);

// A sine of `amplitude` (in full scale) over one second at 22050 Hz.
Buffer sine(double amplitude) {
  Buffer out(22050);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = std::int16_t(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * double(i) / 22050)));
  return out;
}

// What the mixer adds up: each voice stored at headroom, summed with the mixer's clamp.
Buffer mixAtHeadroom(const std::vector<Buffer>& voices) {
  Buffer sum(voices.front().size(), 0);
  for (const Buffer& voice : voices)
    for (std::size_t i = 0; i < sum.size(); ++i)
      sum[i] = std::int16_t(std::clamp(int(sum[i]) + int(platform::withHeadroom(voice[i])), -32768, 32767));
  return sum;
}

int peak(const Buffer& buffer) {
  int most = 0;
  for (std::int16_t s : buffer) most = std::max(most, std::abs(int(s)));
  return most;
}

struct StageCase {
  const char* name;
  std::vector<Buffer> voices;
  std::function<void(const Buffer& in, const Buffer& out)> check;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class MasterStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(MasterStage, ShapesTheMixedBuffer) {
  const StageCase& c = GetParam();
  Buffer out = mixAtHeadroom(c.voices);
  platform::applyMasterStage(out.data(), out.size());
  Buffer in(out.size(), 0);  // the plain sum, as a mixer without headroom would want it
  for (const Buffer& voice : c.voices)
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = std::int16_t(std::clamp(int(in[i]) + voice[i], -32768, 32767));
  c.check(in, out);
}

void isSilent(const Buffer&, const Buffer& out) { EXPECT_EQ(peak(out), 0); }

// Below the knee the stage gives back what was stored, up to the rounding of the headroom (half a
// stored step, that is 2, per voice).
void passesUnchanged(const Buffer& in, const Buffer& out) {
  for (std::size_t i = 0; i < in.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(in[i])), 4) << "sample " << i;
  EXPECT_GT(peak(out), 0);
}

// However loud the sum, no sample reaches full scale, and the peaks still stand above the knee.
void staysBelowFullScale(const Buffer&, const Buffer& out) {
  EXPECT_LT(peak(out), 32767);
  EXPECT_LE(peak(out), std::lround(platform::kLimiterCeiling * 32768));
  EXPECT_GT(peak(out), kKneeSample);
}

INSTANTIATE_TEST_SUITE_P(Buffers, MasterStage,
                         ::testing::Values(StageCase{"Silence", {Buffer(4096, 0), Buffer(4096, 0)}, isSilent},
                                           StageCase{"QuietSine", {sine(0.3)}, passesUnchanged},
                                           StageCase{"TwoQuietVoices", {sine(0.25), sine(0.3)}, passesUnchanged},
                                           StageCase{"OneFullScaleVoice", {sine(1.0)}, staysBelowFullScale},
                                           StageCase{"SixFullScaleVoices", std::vector<Buffer>(6, sine(1.0)),
                                                     staysBelowFullScale}),
                         [](const auto& test) { return std::string(test.param.name); });

// Every possible mixed sample, in order: the output rises with the input, by at most the step the
// headroom restores (plus rounding), so the limiter's knee leaves no edge in the waveform.
TEST(MasterStageCurve, RisesSmoothlyOverEveryMixedSample) {
  const int largestStep = int(1 / platform::kVoiceHeadroom) + 1;
  int previous = platform::masterSample(-32768);
  for (int mixed = -32767; mixed <= 32767; ++mixed) {
    const int out = platform::masterSample(std::int16_t(mixed));
    ASSERT_GE(out, previous) << "at " << mixed;
    ASSERT_LE(out - previous, largestStep) << "at " << mixed;
    previous = out;
  }
  EXPECT_EQ(platform::masterSample(0), 0);
  EXPECT_EQ(platform::masterSample(1000), 4000);  // a quiet sum comes back at its stored level
  EXPECT_EQ(platform::masterSample(-1000), -4000);
  EXPECT_EQ(platform::masterSample(32767), -platform::masterSample(-32767));
}

// Stored samples are rounded half away from zero, the same way for either sign: every sample
// equals lround of its scaled value (quarters, so the halves are met often).
TEST(MasterStageCurve, StoredSamplesRoundHalvesAwayFromZero) {
  for (int sample = -32768; sample <= 32767; ++sample) {
    ASSERT_EQ(platform::withHeadroom(std::int16_t(sample)), std::lround(float(sample) * platform::kVoiceHeadroom))
        << "at " << sample;
  }
  EXPECT_EQ(platform::withHeadroom(-10), -3);  // -2.5
  EXPECT_EQ(platform::withHeadroom(10), 3);
}

}  // namespace
