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
  lastUnterminated.pop_back();
  ASSERT_TRUE(parseLevelNames(lastUnterminated, names));
  EXPECT_STREQ(names.names[13].data(), "Name 14");
}

TEST(LevelNames, LongestNameFitsWithItsTerminator) {
  const std::string longest(79, 'x');
  LevelNames names;
  ASSERT_TRUE(parseLevelNames(longest + "\n" + fourteenLines("\n"), names));
  EXPECT_EQ(std::strlen(names.names[0].data()), 79u);
  EXPECT_STREQ(names.names[1].data(), "Name 1");
}

TEST(LevelNames, CorruptFilesLeaveTheNamesAlone) {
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
  EXPECT_FALSE(readLevelNames(4));
  EXPECT_FALSE(readLevelNames(-1));
  EXPECT_STREQ(levelName(1), "A Power Failure");
}

TEST(LevelNames, MissingOrCorruptFileKeepsThePreviousNames) {
  const std::string dir = scratchDir("level-names");
  std::filesystem::create_directories(dir + "/Save");
  platform::setDataDirectory(dir);
  std::ofstream(dir + "/Save/lns0.z") << fourteenLines("\n");
  ASSERT_TRUE(readLevelNames(0));
  EXPECT_STREQ(levelName(4), "Name 5");

  std::ofstream(dir + "/Save/lns1.z") << "Only\nthree\nlines\n";
  EXPECT_FALSE(readLevelNames(1));
  EXPECT_FALSE(readLevelNames(2));  // no such file
  EXPECT_STREQ(levelName(4), "Name 5");
}

}  // namespace
