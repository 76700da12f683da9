// Listening checks of every sound effect, and the WAV writer they are stored with.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "sound/audio_files.h"
#include "sound/catalogue.h"
#include "sound_test_support.h"

namespace {

using contentgen::sound::Channels;
using contentgen::sound::kSampleRate;
using contentgen::sound::SoundFile;

using sound_test::kMusic;

// Looks the name up by walking the catalogue in order. An unknown name throws, so a misspelt one
// fails the calling test with the name in the message. The result refers into the catalogue itself
// and is not a copy.
const SoundFile& catalogueEntry(const std::string& name) {
  for (const SoundFile& f : contentgen::sound::soundCatalogue()) {
    if (name == f.name) return f;
  }
  throw std::runtime_error("no catalogue entry " + name);
}

// An empty vector stands for any rendering that is not exactly one channel; EffectTest asserts on
// it before it measures anything.
std::vector<float> renderMono(const std::string& name) {
  const Channels c = contentgen::sound::renderSoundFile(catalogueEntry(name));
  return c.size() == 1 ? c[0] : std::vector<float>{};
}

// One vector per channel, all of the same length, because the test takes the frame count from the
// first channel and indexes the others with it.
struct WavCase {
  const char* label;
  Channels channels;
};

class WavWriterTest : public testing::TestWithParam<WavCase> {};

// Writes the channels, parses the file back and compares both the header and the samples. For the
// stereo case of three frames that means a block align of 4, a byte rate of 88200 and six samples,
// left and right alternating.
TEST_P(WavWriterTest, WritesA16BitPcmHeaderAndInterleavedClampedSamples) {
  const Channels& in = GetParam().channels;
  const std::string path = sound_test::scratchDir("wav_writer") + "/out.wav";
  ASSERT_TRUE(contentgen::sound::writeWav(path, in));
  const sound_test::WavInfo wav = sound_test::parseWav(sound_test::readFile(path));
  ASSERT_TRUE(wav.valid);
  const int channels = static_cast<int>(in.size());
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, channels);
  EXPECT_EQ(wav.sampleRate, 22050);
  EXPECT_EQ(wav.blockAlign, 2 * channels);
  EXPECT_EQ(wav.byteRate, 22050 * 2 * channels);
  ASSERT_EQ(wav.samples.size(), in[0].size() * channels);
  for (size_t i = 0; i < in[0].size(); ++i) {
    for (int c = 0; c < channels; ++c) {
      // Input beyond full scale must be stored as full scale: 1.7 comes back as about 1 and -3.0
      // as -1. The tolerance of 1/16384 is two 16-bit steps, which leaves room for rounding and
      // for full scale being 32767.
      const float expected = std::fmax(-1.0f, std::fmin(1.0f, in[c][i]));
      EXPECT_NEAR(wav.samples[i * channels + c], expected, 1.0f / 16384) << "frame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WavWriterTest,
                         testing::Values(WavCase{"mono", {{0.0f, 0.5f, -0.5f, 1.7f, -1.0f}}},
                                         WavCase{"stereo", {{0.25f, -0.75f, 2.0f}, {-0.25f, 0.75f, -3.0f}}}),
                         [](const testing::TestParamInfo<WavCase>& test) { return std::string(test.param.label); });

// Runs while gtest registers its tests, and gives one case for each catalogue entry that is not
// music. A new effect is therefore checked without a change here.
std::vector<std::string> effectNames() {
  std::vector<std::string> names;
  for (const SoundFile& f : contentgen::sound::soundCatalogue()) {
    if (!kMusic.count(f.name)) names.push_back(f.name);
  }
  return names;
}

class EffectTest : public testing::TestWithParam<std::string> {};

TEST_P(EffectTest, IsAnAudibleUnclippedMonoEffectWithoutClicks) {
  const SoundFile& file = catalogueEntry(GetParam());
  const std::vector<float> s = renderMono(GetParam());
  ASSERT_FALSE(s.empty()) << "an effect is one channel";
  const float seconds = static_cast<float>(s.size()) / kSampleRate;
  EXPECT_GE(seconds, 0.1f);
  EXPECT_LE(seconds, 4.0f);
  EXPECT_GE(sound_test::peak(s), 0.3f);
  EXPECT_LE(sound_test::peak(s), 0.99f) << "would clip";
  EXPECT_GE(sound_test::rms(s), 0.02f) << "nearly silent";
  // The mean of all samples is the offset from zero.
  double sum = 0.0;
  for (float v : s) sum += v;
  EXPECT_LT(std::fabs(sum / s.size()), 0.05) << "carries a DC offset";
  // A loop runs from its last sample straight into its first, so the join is what matters and
  // neither end has to be quiet. A sound played once must instead begin and finish near silence.
  if (file.loops) {
    EXPECT_LE(sound_test::seamRatio(s), 1.5f) << "the loop clicks at its seam";
  } else {
    EXPECT_LT(std::fabs(s.front()), 0.05f) << "starts with a click";
    // The last hundredth of a second. Its limit follows the sound's own peak: with a peak of 0.8
    // the tail must stay below 0.04.
    const std::vector<float> ending(s.end() - kSampleRate / 100, s.end());
    EXPECT_LT(sound_test::peak(ending), 0.05f * sound_test::peak(s)) << "is cut off at the end";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EffectTest, testing::ValuesIn(effectNames()),
                         [](const testing::TestParamInfo<std::string>& test) {
                           std::string name = test.param;
                           // gtest accepts only letters, digits and underscores in a test name, so
                           // "pod explosion" becomes "pod_explosion". Two names that differ only
                           // in such characters would collide.
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// The sum of squares is not divided by the length, so a longer sound counts for more as well as a
// louder one.
double energy(const std::vector<float>& s) {
  double e = 0.0;
  for (float v : s) e += static_cast<double>(v) * v;
  return e;
}

TEST(Explosions, GrowInEnergyFromSmallToMediumToLarge) {
  const double player = energy(renderMono("player explosion"));
  const double ship = energy(renderMono("main explosion"));
  for (const char* small : {"pod explosion", "ast explosion", "missile explosion"}) {
    EXPECT_LT(energy(renderMono(small)), ship) << small;
  }
  EXPECT_LT(ship, player);
}

// Zero crossings per second: a rough measure of how bright a sound is.
float crossingRate(const std::vector<float>& s) {
  int crossings = 0;
  // Zero counts as positive: -0.1, 0, 0.1 is one crossing, while 0.1, 0, 0.1 is none.
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings * static_cast<float>(kSampleRate) / s.size();
}

TEST(Weapons, TheFourSidesPrimaryShotsDiffer) {
  const char* shots[] = {"earth weapon1", "angel weapon1", "eagle weapon1", "wasp weapon1"};
  std::vector<std::pair<float, float>> measures;  // brightness, length
  for (const char* shot : shots) {
    const std::vector<float> s = renderMono(shot);
    measures.push_back({crossingRate(s), static_cast<float>(s.size())});
  }
  // Within 15 percent of the larger value: 100 and 90 are near, 100 and 80 are not.
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.15f * std::fmax(a, b); };
  for (size_t a = 0; a < measures.size(); ++a) {
    for (size_t b = a + 1; b < measures.size(); ++b) {
      // A pair fails only when brightness and length are both near, so two shots of equal length
      // pass if one is clearly brighter.
      EXPECT_FALSE(near(measures[a].first, measures[b].first) && near(measures[a].second, measures[b].second))
          << shots[a] << " and " << shots[b] << " sound alike";
    }
  }
}

}  // namespace
