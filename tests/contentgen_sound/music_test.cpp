// The four music tracks: long enough, looping without a seam, stereo, never silent or
// clipping, and surviving Vorbis encoding with their exact length.
#include <gtest/gtest.h>

#include <string>

#include "sound/audio_files.h"
#include "sound/catalogue.h"
#include "sound_test_support.h"

namespace {

using contentgen::sound::Channels;
using contentgen::sound::kSampleRate;
using contentgen::sound::SoundFile;

// Each parameter is a track name, so a failing track is reported on its own.
class MusicTest : public testing::TestWithParam<std::string> {
 protected:
  // Finds the catalogue entry by name and renders just that one file. An unknown name gives an
  // empty result, which the two-channel assertion at the top of the test turns into a failure.
  static Channels render(const std::string& name) {
    for (const SoundFile& f : contentgen::sound::soundCatalogue()) {
      if (name == f.name) return contentgen::sound::renderSoundFile(f);
    }
    return {};
  }
};

TEST_P(MusicTest, IsALongSeamlessStereoLoopThatSurvivesVorbis) {
  const Channels track = render(GetParam());
  ASSERT_EQ(track.size(), 2u);
  ASSERT_EQ(track[0].size(), track[1].size());
  // Sizes count samples per channel, so this asks for at least 90 seconds.
  EXPECT_GE(track[0].size(), 90u * kSampleRate);
  EXPECT_NE(track[0], track[1]) << "the mix has no stereo image";
  for (const std::vector<float>& side : track) {
    EXPECT_LE(sound_test::seamRatio(side), 1.5f) << "clicks where it loops";
    EXPECT_GE(sound_test::peak(side), 0.5f);
    EXPECT_LE(sound_test::peak(side), 0.95f) << "would clip";
    // Every ten seconds carries music: no silent or dropped-out stretch.
    for (size_t at = 0; at + 10 * kSampleRate <= side.size(); at += 10 * kSampleRate) {
      // Windows do not overlap, and only whole ones are measured: a 95-second side gives nine,
      // starting at 0 to 80 s, and its last five seconds belong to none.
      const std::vector<float> window(side.begin() + at, side.begin() + at + 10 * kSampleRate);
      EXPECT_GE(sound_test::rms(window), 0.03f) << "quiet from " << at / kSampleRate << " s";
    }
  }
  const sound_test::DecodedOgg ogg = sound_test::decodeOgg(contentgen::sound::encodeVorbis(track, 0.3f));
  ASSERT_TRUE(ogg.valid);
  EXPECT_EQ(ogg.channels, 2);
  EXPECT_EQ(ogg.sampleRate, kSampleRate);
  // Frames count once for both channels, while the decoded samples are interleaved, hence twice as
  // many below.
  EXPECT_EQ(ogg.frames, static_cast<long>(track[0].size()));
  EXPECT_EQ(ogg.samples.size(), track[0].size() * 2);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTest, testing::Values("theclimb", "backmusic", "xtronic", "End"));

}  // namespace
