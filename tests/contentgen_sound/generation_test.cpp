// The sound generator's output as the game and the unpacker find it: every sound the game
// loads, as a WAV file or as an Ogg file named in "Oggdata.z", the same bytes on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "generators.h"
#include "sound_test_support.h"

namespace {

namespace fs = std::filesystem;

// Every sound file the game opens, without "Sounds/" and ".wav".
const char* const kGameSounds[] = {"change weapon",
                                   "warp in",
                                   "earth weapon1",
                                   "angel weapon1",
                                   "eagle weapon1",
                                   "wasp weapon1",
                                   "earth weapon2",
                                   "angel weapon2shot",
                                   "cloak",
                                   "wasp weapon2",
                                   "decloak",
                                   "motor1",
                                   "motor3",
                                   "motor4",
                                   "motor5",
                                   "motor6",
                                   "motor7",
                                   "motor8",
                                   "motor9",
                                   "pod explosion",
                                   "ion cannon",
                                   "get power up",
                                   "player explosion",
                                   "main explosion",
                                   "ast explosion",
                                   "shield hit",
                                   "armour hit",
                                   "shield charge",
                                   "missile launch",
                                   "missile explosion",
                                   "shield depowered",
                                   "weapon2repowering",
                                   "intercom",
                                   "option select",
                                   "option deselect",
                                   "gravity",
                                   "theclimb",
                                   "backmusic",
                                   "xtronic",
                                   "End"};

using sound_test::kMusic;

// Reads the list first, decodes every file it names, then goes through the game's own names and
// settles for each whether it came out as WAV or Ogg. The count of directory entries at the end
// catches what neither pass looks for.
TEST(SoundGeneration, WritesEverySoundAsWavOrAsAnOggTheListNames) {
  const std::string dir = sound_test::scratchDir("layout");
  ASSERT_TRUE(contentgen::generateSounds(dir));

  const std::vector<std::string> list = sound_test::readLines(dir + "/Oggdata.z");
  ASSERT_FALSE(list.empty());
  // The first line holds the number of names and each later line holds one name, so five names
  // make six lines. A first line that is not a number makes stoi throw, which fails the test.
  const int count = std::stoi(list[0]);
  EXPECT_LE(count, 20);
  ASSERT_EQ(list.size(), static_cast<size_t>(count) + 1) << "count line and names disagree";
  // The set drops repeats, so it comes out smaller than the count when a name is listed twice.
  const std::set<std::string> listed(list.begin() + 1, list.end());
  EXPECT_EQ(listed.size(), static_cast<size_t>(count)) << "a name is listed twice";

  for (const std::string& name : listed) {
    SCOPED_TRACE(name);
    EXPECT_LE(name.size(), 79u);
    const sound_test::DecodedOgg ogg = sound_test::decodeOgg(sound_test::readFile(dir + "/" + name));
    ASSERT_TRUE(ogg.valid);
    EXPECT_EQ(ogg.sampleRate, 22050);
    // The samples of all channels share one vector, so a stereo file holds two values for each
    // frame.
    EXPECT_EQ(ogg.samples.size(), static_cast<size_t>(ogg.frames) * ogg.channels);
    // Measured after decoding because Vorbis is lossy and can push a peak above that of the sound
    // that was encoded.
    EXPECT_LT(sound_test::peak(ogg.samples), 0.999f) << "clips once decoded";
  }

  for (const std::string name : kGameSounds) {
    SCOPED_TRACE(name);
    const std::string wavPath = dir + "/Sounds/" + name + ".wav";
    const std::string oggName = "Sounds/" + name + ".ogg";
    const bool asWav = fs::exists(wavPath);
    const bool asOgg = listed.count(oggName) > 0;
    // Comparing the two flags for inequality catches both mistakes: a sound that is missing
    // altogether and one written in both forms.
    EXPECT_NE(asWav, asOgg) << "must be written exactly one way";
    if (asWav) {
      const sound_test::WavInfo wav = sound_test::parseWav(sound_test::readFile(wavPath));
      EXPECT_TRUE(wav.valid);
      EXPECT_EQ(wav.format, 1);
      EXPECT_EQ(wav.channels, 1);
      EXPECT_EQ(wav.sampleRate, 22050);
      EXPECT_EQ(wav.bitsPerSample, 16);
    }
    if (kMusic.count(name)) {
      // Stops the test here, since the checks below need the Ogg file to exist.
      ASSERT_TRUE(asOgg) << "music goes through the unpacker";
      const sound_test::DecodedOgg ogg = sound_test::decodeOgg(sound_test::readFile(dir + "/" + oggName));
      EXPECT_EQ(ogg.channels, 2);
      // Frames count time and not samples, so the limit of 1984500 frames is 90 seconds whatever
      // the number of channels.
      EXPECT_GE(ogg.frames, 90 * 22050) << "shorter than 90 s";
    }
  }
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir + "/Sounds")) ++files;
  // The list's names carry the "Sounds/" prefix, so Ogg and WAV files share this folder. With each
  // game sound written exactly one way, the number of entries must equal the number of names, and
  // an extra file shows up as a surplus.
  EXPECT_EQ(files, std::size(kGameSounds)) << "stray or missing files in Sounds/";
}

// Runs both generators into two separate folders, so the save files are held to the same rule as
// the sounds.
TEST(SoundGeneration, TwoRunsWriteIdenticalBytes) {
  const std::string first = sound_test::scratchDir("run_a");
  const std::string second = sound_test::scratchDir("run_b");
  for (const std::string& dir : {first, second}) {
    ASSERT_TRUE(contentgen::generateSounds(dir));
    ASSERT_TRUE(contentgen::generateSaveFiles(dir));
  }
  size_t compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first)) {
    if (!entry.is_regular_file()) continue;
    // The path below the first folder, such as "Sounds/cloak.wav", leads to the twin in the
    // second.
    const fs::path relative = fs::relative(entry.path(), first);
    EXPECT_EQ(sound_test::readFile(entry.path().string()), sound_test::readFile((fs::path(second) / relative).string()))
        << relative;
    ++compared;
  }
  // The walk above starts from the first run and cannot see a file that only the second run wrote.
  // Comparing the totals closes that gap.
  size_t inSecond = 0;
  for (const auto& entry : fs::recursive_directory_iterator(second)) {
    inSecond += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(compared, inSecond);
  // Keeps the test from passing on empty or nearly empty folders. The total must exceed the number
  // of game sounds because the list and the save files are written besides them.
  EXPECT_GT(compared, std::size(kGameSounds));
}

}  // namespace
