/*
 * Checks that level names are read from a text of fourteen lines, refused as a whole when a line
 * is unusable, and replaced by the mission table's names when a side's file can't be used. The
 * first tests hand text straight to parseLevelNames with a LevelNames of their own. The later ones
 * go through setDataDirectory and readLevelNames, which fill shared state that levelName answers
 * from, so a side has to be read before its names are looked up. Tests that need the real data
 * skip themselves when it isn't there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/level_names.h"
#include "platform/data_files.h"
#include "support/run_game.h"

namespace {

// Every line gets the ending, the last one included; the tests build shorter or unterminated texts
// by cutting this one.
std::string fourteenLines(const std::string& ending) {
  std::string text;
  for (int i = 1; i <= kLevelNameCount; ++i) text += "Name " + std::to_string(i) + ending;
  return text;
}

TEST(LevelNames, FourteenLinesAreReadWithEitherLineEnding) {
  for (const std::string ending : {"\n", "\r\n"}) {
    LevelNames names;
    ASSERT_TRUE(parseLevelNames(fourteenLines(ending) + "ignored fifteenth line\n", names));
    EXPECT_STREQ(names.names[0].data(), "Name 1");
    EXPECT_STREQ(names.names[13].data(), "Name 14");
  }
  LevelNames names;
  std::string lastUnterminated = fourteenLines("\n");
  // Drops the final newline, so "Name 14" runs to the end of the text and must still count as a
  // line.
  lastUnterminated.pop_back();
  ASSERT_TRUE(parseLevelNames(lastUnterminated, names));
  EXPECT_STREQ(names.names[13].data(), "Name 14");
}

TEST(LevelNames, LongestNameFitsWithItsTerminator) {
  const std::string longest(79, 'x');
  LevelNames names;
  // 79 characters and the terminator fill 80 bytes exactly. The extra line in front makes fifteen,
  // so "Name 1" moves to index 1 and "Name 14" falls past the end.
  ASSERT_TRUE(parseLevelNames(longest + "\n" + fourteenLines("\n"), names));
  EXPECT_EQ(std::strlen(names.names[0].data()), 79u);
  EXPECT_STREQ(names.names[1].data(), "Name 1");
}

TEST(LevelNames, CorruptFilesLeaveTheNamesAlone) {
  // Cuts just before "Name 14", leaving thirteen terminated lines. The cases that put a bad line
  // in front have fourteen again, so the count is right and the refusal must come from that line.
  const std::string thirteen = fourteenLines("\n").substr(0, fourteenLines("\n").rfind("Name 14"));
  const std::string cases[] = {
      "",
      thirteen,
      std::string(80, 'x') + "\n" + thirteen,  // a line too long for its 80 bytes
      std::string("Na\0me\n", 6) + thirteen,   // binary garbage
      "Name\x1b[2J\n" + thirteen,              // control characters
      "Half\rline\n" + thirteen,               // a carriage return inside a line
  };
  for (const std::string& contents : cases) {
    LevelNames names;
    // A marker that betrays a half-done parse: index 0 would change if names were stored before
    // the whole text had passed.
    std::strcpy(names.names[0].data(), "previous");
    EXPECT_FALSE(parseLevelNames(contents, names)) << contents;
    EXPECT_STREQ(names.names[0].data(), "previous");
  }
}

TEST(LevelNames, ShippedFilesReadBackAndOtherSidesAreRefused) {
  const char* data = std::getenv("VS_DATA_DIR");
  if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Save")) GTEST_SKIP() << "no data directory";
  platform::setDataDirectory(data);
  ASSERT_TRUE(readLevelNames(3));
  EXPECT_STREQ(levelName(1), "A Power Failure");
  EXPECT_STREQ(levelName(13), "The Trip Home");
  EXPECT_STREQ(levelName(14), "");
  EXPECT_STREQ(levelName(-1), "");
  // Sides run from 0 to 3. A number outside that range is refused and leaves side 3's names
  // loaded, as the last check shows.
  EXPECT_FALSE(readLevelNames(4));
  EXPECT_FALSE(readLevelNames(-1));
  EXPECT_STREQ(levelName(1), "A Power Failure");
}

// Issue 35, fault 9: a side's file that is missing, empty or garbage is reported, naming the file
// and what is wrong, once per side and run, and the briefing shows the mission table's names
// instead of blank ones.
TEST(LevelNames, AnUnusableFileIsReportedOnceAndTheMissionTableNamesAreShown) {
  const std::string dir = scratchDir("level-names");
  std::filesystem::create_directories(dir + "/Save");
  platform::setDataDirectory(dir);
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(dir + "/Save/lns0.z") << fourteenLines("\n");
  ASSERT_TRUE(readLevelNames(0));
  EXPECT_STREQ(levelName(4), "Name 5");

  struct Case {
    int side;
    const char* what;
    std::string contents;  // nothing written when empty and missing
    bool missing;
    const char* message;
    int level;
    const char* name;
  };
  const Case cases[] = {
      {1, "three lines", "Only\nthree\nlines\n", false, "Damaged level names: Save/lns1.z (only 3 lines)", 6,
       "Rondevous"},
      {2, "missing", "", true, "Unable to load level names: Save/lns2.z", 1, "Cloaking 101"},
      {3, "empty", "", false, "Damaged level names: Save/lns3.z (empty)", 13, "The Trip Home"},
      {0, "garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false,
       "Damaged level names: Save/lns0.z (line 2: a control character)", 0, "Welcome to Void Sentry"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/Save/lns" + std::to_string(c.side) + ".z";
    if (!c.missing) std::ofstream(path, std::ios::binary) << c.contents;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readLevelNames(c.side)) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
    EXPECT_STREQ(levelName(c.level), c.name) << c.what;
    for (int level = 0; level < kLevelNameCount; ++level) EXPECT_STRNE(levelName(level), "") << c.what;
    // The next level load of the run says nothing more.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readLevelNames(c.side)) << c.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
  }
  EXPECT_FALSE(readLevelNames(4));
  EXPECT_FALSE(readLevelNames(-1));
}

// The table's names are the files' names: the shipped files and the briefings agree.
TEST(LevelNames, TheMissionTableNamesAreTheShippedOnes) {
  const char* data = std::getenv("VS_DATA_DIR");
  if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Save")) GTEST_SKIP() << "no data directory";
  platform::setDataDirectory(data);
  for (int side = 0; side < 4; ++side) {
    // This has to stop the test on failure: after a failed read levelName falls back to the
    // table's names, and the comparison below would then match the table with itself.
    ASSERT_TRUE(readLevelNames(side));
    const LevelNames table = missionTableNames(side);
    for (int level = 0; level < kLevelNameCount; ++level)
      EXPECT_STREQ(table.names[std::size_t(level)].data(), levelName(level)) << side << ":" << level;
  }
}

}  // namespace
