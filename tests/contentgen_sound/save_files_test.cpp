// The shipped Save/ files, read back line by line in the formats the game reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "generators.h"
#include "sound_test_support.h"

namespace {

class SaveFilesTest : public testing::Test {
 protected:
  // Every test gets freshly generated files. dir_ has to be set before lines() is used, and a
  // failed assertion here keeps the test body from running.
  void SetUp() override {
    dir_ = sound_test::scratchDir("save");
    ASSERT_TRUE(contentgen::generateSaveFiles(dir_));
  }
  // A file that cannot be opened reads as no lines at all, so callers check the count before they
  // index.
  std::vector<std::string> lines(const std::string& file) const {
    return sound_test::readLines(dir_ + "/Save/" + file);
  }
  std::string dir_;
};

// A whole line that is a number, as the game writes them.
bool isInteger(const std::string& s, long& value) {
  // strtol stops at the first character it cannot use, so the line is a number only if it stopped
  // at the terminator: "12" passes, "12a" does not. An empty line also ends at the terminator and
  // needs its own check.
  char* end = nullptr;
  value = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0';
}

bool isReal(const std::string& s, double& value) {
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}

TEST_F(SaveFilesTest, EverySlotStartsEmpty) {
  for (int slot = 1; slot <= 6; ++slot) {
    // The slot files count from 1, sv1.z to sv6.z.
    const std::vector<std::string> slotLines = lines("sv" + std::to_string(slot) + ".z");
    ASSERT_FALSE(slotLines.empty()) << "slot " << slot;
    EXPECT_EQ(slotLines[0].substr(0, 4), "NONE") << "slot " << slot;
  }
}

TEST_F(SaveFilesTest, HighScoresAreTwoRankedListsOfTenReadableRecords) {
  const std::vector<std::string> score = lines("misc.z");
  // Ten places, two lists and four lines a record make 80 lines. The assertion also keeps the
  // indexing below in range, as the last record ends at line index 79.
  ASSERT_EQ(score.size(), 80u);
  // Starting bounds far above expected scores, so that first place passes the ranking check and
  // sets the real bound for second place.
  long lastKills = 1L << 30;
  double lastTime = 1e30;
  for (int place = 0; place < 10; ++place) {
    for (int list = 0; list < 2; ++list) {
      SCOPED_TRACE("place " + std::to_string(place) + (list == 0 ? " killers" : " escapes"));
      // The two lists alternate place by place, killers first. Place 3 of the escapes starts at 3
      // * 8 + 4 = 28: name at 28, kills at 29, time at 30 and side at 31.
      const size_t at = static_cast<size_t>(place) * 8 + list * 4;
      const std::string& name = score[at];
      long kills = 0, side = 0;
      double time = 0;
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 29u);
      // readLines splits at the newline only, so a Windows line ending would leave its carriage
      // return in the name.
      EXPECT_EQ(name.find('\r'), std::string::npos);
      ASSERT_TRUE(isInteger(score[at + 1], kills));
      ASSERT_TRUE(isReal(score[at + 2], time));
      ASSERT_TRUE(isInteger(score[at + 3], side));
      EXPECT_GE(kills, 0);
      EXPECT_GT(time, 0.0);
      EXPECT_GE(side, 0);
      EXPECT_LE(side, 3);
      // Best first: killers by kills, escape artists by time.
      if (list == 0) {
        EXPECT_LE(kills, lastKills);
        lastKills = kills;
      } else {
        EXPECT_LE(time, lastTime);
        lastTime = time;
      }
    }
  }
}

TEST_F(SaveFilesTest, LevelNamesAreTheFourteenMissionTitlesOfEachSide) {
  for (int side = 0; side < 4; ++side) {
    SCOPED_TRACE("side " + std::to_string(side));
    const std::vector<std::string> names = lines("lns" + std::to_string(side) + ".z");
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(names[0], "Welcome to Void Sentry") << "the shared tutorial";
    for (const std::string& name : names) {
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 79u);
      // With a start position of 0, rfind can match only at the very beginning, so "Level " later
      // in a title is allowed.
      EXPECT_NE(name.rfind("Level ", 0), 0u) << "shown after its own \"LV n - \" prefix";
    }
  }
  const std::vector<std::string> lords = lines("lns3.z");
  EXPECT_EQ(lords[1], "A Power Failure");
  EXPECT_EQ(lords[5], "On the Run");
}

}  // namespace
