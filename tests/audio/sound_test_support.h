#pragma once
// Shared by the sound tests: small WAV files written on the fly and a fixture that gives every
// test its own data directory and a freshly opened (silent) sound device.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_table.h"
#include "catalogue_files.h"
#include "wav_writer.h"

namespace audiotest {

// Sound time, counted in the stereo frames the mixer produces (every driver, the silent dummy one
// included, mixes in real time): tests wait on these counts, never on the wall clock, and only a
// generous guard ends a wait whose mixer has stopped.
std::uint64_t framesOf(double seconds);
// Waits until the mixer has produced `frames` more frames than it had at `since`; false when the
// guard ran out first.
bool waitForMixedFrames(std::uint64_t since, std::uint64_t frames);
// The frames mixed from now until the sound stops playing (or the guard runs out).
std::uint64_t framesUntilSilent(audio::SoundId id);

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes "Sounds/<name>" (a game path) into this test's data directory.
  void writeSound(const std::string& gamePath, double seconds);
  void writeCatalogue(double seconds);
  std::filesystem::path dataPath(const std::string& gamePath) const { return dataDir_ / gamePath; }
  // Reopens the device (on the driver chosen by the environment when not headless).
  void reopenDevice(bool headless);

 private:
  std::filesystem::path dataDir_;
};

}  // namespace audiotest
