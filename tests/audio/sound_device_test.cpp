// The sound device on SDL's drivers chosen through the environment: a machine without a usable
// driver plays silently, a headless run mixes on the disk or the silent driver but never a sound
// card, and the disk driver, which writes the real mix (signed 16-bit stereo) to
// a file, shows a placed effect coming out of the side it was placed on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_playback.h"
#include "audio/sound_settings.h"
#include "platform/sound_device.h"
#include "sound_test_support.h"

namespace {

struct MixCase {
  const char* name;
  float x;  // the source, on the listener's line
  bool reversed;
  bool louderLeft;
};

class SoundDriverTest : public audiotest::SoundTest {
 protected:
  void TearDown() override {
    SoundTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

TEST_F(SoundDriverTest, WithoutAUsableDriverTheGamePlaysSilently) {
  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  ::testing::internal::CaptureStderr();
  reopenDevice(false);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("playing silently"));
  EXPECT_STREQ(platform::soundDriverName(), "dummy");

  writeSound("Sounds/tone.wav", 2.0);
  audio::SoundId id = audio::createSound("Sounds/tone.wav", true);
  audio::placeSound(id, -30.0f, 0.0f, audio::SoundCurve::Near);
  audio::playPlaced(id);
  EXPECT_TRUE(audio::isSoundPlaying(id));
  EXPECT_EQ(audio::findSound(id)->pan, -300);
}

struct HeadlessCase {
  const char* name;
  const char* wanted;  // SDL_AUDIODRIVER
  const char* opened;
};

class HeadlessDriver : public SoundDriverTest, public ::testing::WithParamInterface<HeadlessCase> {};

// The mixer's thread keeps running in a headless run, so the game's sound calls meet it there as
// they do in play; only the disk driver leaves a file.
TEST_P(HeadlessDriver, KeepsTheMixerRunningOffTheSoundCard) {
  const HeadlessCase c = GetParam();
  const std::string mixFile = dataPath("headless.raw").string();
  setenv("SDL_AUDIODRIVER", c.wanted, 1);
  setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
  reopenDevice(true);
  ASSERT_STREQ(platform::soundDriverName(), c.opened);
  ASSERT_TRUE(audiotest::waitForMixedFrames(platform::mixedFrames(), audiotest::framesOf(0.2)));
  audio::releaseSounds();
  const bool wroteMix = std::filesystem::exists(mixFile) && std::filesystem::file_size(mixFile) > 0;
  EXPECT_EQ(wroteMix, std::string(c.opened) == "disk");
}

INSTANTIATE_TEST_SUITE_P(HeadlessDrivers, HeadlessDriver,
                         ::testing::Values(HeadlessCase{"Disk", "disk", "disk"},
                                           HeadlessCase{"SoundCard", "alsa", "dummy"}),
                         [](const auto& test) { return std::string(test.param.name); });

class SoundMixing : public SoundDriverTest, public ::testing::WithParamInterface<MixCase> {
 protected:
  // Sums of the absolute sample values of each side of the raw mix.
  static void channelLevels(const std::string& file, double& left, double& right) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    left = right = 0.0;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      std::int16_t frame[2];
      std::copy(bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i) + 4,
                reinterpret_cast<char*>(frame));
      left += std::abs(frame[0]);
      right += std::abs(frame[1]);
    }
  }
};

TEST_P(SoundMixing, APlacedEffectIsLouderOnItsSide) {
  const MixCase c = GetParam();
  std::string mixFile = dataPath("mix.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
  reopenDevice(false);
  ASSERT_STREQ(platform::soundDriverName(), "disk");

  writeSound("Sounds/tone.wav", 0.3);
  audio::SoundId id = audio::createSound("Sounds/tone.wav", true);
  audio::soundSettings.reversePanning = c.reversed;
  audio::setListener(500.0f, 40.0f);
  audio::placeSound(id, c.x, 40.0f, audio::SoundCurve::Near);
  const std::uint64_t started = platform::mixedFrames();
  audio::playPlaced(id);
  // The whole 0.3 s sound and a little more: it has finished and its last buffer is written.
  ASSERT_TRUE(audiotest::waitForMixedFrames(started, audiotest::framesOf(0.4)));
  ASSERT_FALSE(audio::isSoundPlaying(id));
  audio::releaseSounds();  // closing the device flushes the file

  double left = 0.0, right = 0.0;
  channelLevels(mixFile, left, right);
  double louder = c.louderLeft ? left : right;
  double quieter = c.louderLeft ? right : left;
  EXPECT_GT(quieter, 0.0);
  EXPECT_GT(louder, 2.5 * quieter);  // a pan of 1000 quietens the far side by 10 dB
}

INSTANTIATE_TEST_SUITE_P(SoundSides, SoundMixing,
                         ::testing::Values(MixCase{"Left", 400.0f, false, true}, MixCase{"Right", 600.0f, false, false},
                                           MixCase{"LeftReversed", 400.0f, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
