#pragma once
// Shared by the sound tests: small WAV files written on the fly and a fixture that gives every
// test its own data directory and a freshly opened (silent) sound device.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue_files.h"
#include "wav_writer.h"

namespace audiotest {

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
