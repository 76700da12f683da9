// Where the player's files go, and how a new save directory is seeded from the data directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/options.h"
#include "persist/high_scores.h"
#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

using UserDirsTest = PersistTest;

TEST_F(UserDirsTest, FollowsTheXdgVariablesAndFallsBackToHome) {
  EXPECT_EQ(saveDirectory(), userSaveDir());
  EXPECT_EQ(settingsPath(), xdgConfigHome() + "/void-sentry/settings.ini");

  // Unset or relative variables fall back to the home directory, as the XDG rules say.
  unsetenv("XDG_DATA_HOME");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(saveDirectory(), root() + "/home/.local/share/void-sentry/Save/");
  EXPECT_EQ(settingsPath(), root() + "/home/.config/void-sentry/settings.ini");
  EXPECT_TRUE(std::filesystem::is_directory(root() + "/home/.local/share/void-sentry/Save"));
}

TEST_F(UserDirsTest, ANewSaveDirectoryIsSeededFromTheShippedFiles) {
  shipSaveFiles({"sv6.z"});
  writeFile(userSaveDir() + "sv2.z", "0\n3\n1\n");  // a player's game is never replaced
  const std::string dir = saveDirectory();
  ASSERT_EQ(dir, userSaveDir());
  EXPECT_EQ(readFile(dir + "sv1.z"), "NONE\n");
  EXPECT_EQ(readFile(dir + "sv2.z"), "0\n3\n1\n");
  EXPECT_EQ(readFile(dir + "misc.z"), readFile(dataDir() + "/Save/misc.z"));
  EXPECT_FALSE(fileExists(dir + "sv6.z")) << "nothing to seed it from";
  ASSERT_TRUE(readHighScores());
  EXPECT_STREQ(gHighScores.killers[0].name.data(), "Cadet");
}

// Issue 35, fault 9: a link in a slot's place, even one that leads nowhere or round in a circle,
// is the player's and is never replaced by a shipped file.
TEST_F(UserDirsTest, SeedingLeavesLinksInTheSlotsPlaces) {
  shipSaveFiles();
  std::filesystem::create_directories(userSaveDir());
  std::filesystem::create_symlink("nowhere.z", userSaveDir() + "sv2.z");
  std::filesystem::create_symlink("sv3.z", userSaveDir() + "sv3.z");
  ASSERT_EQ(saveDirectory(), userSaveDir());
  for (const char* slot : {"sv2.z", "sv3.z"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(userSaveDir() + slot)) << slot << " was replaced";
  }
  EXPECT_EQ(readFile(userSaveDir() + "sv1.z"), "NONE\n");
}

TEST_F(UserDirsTest, SaveDirOverridesTheXdgDirectory) {
  shipSaveFiles();
  const std::string portable = root() + "/portable";
  setSaveDirectoryOverride(portable);
  EXPECT_EQ(saveDirectory(), portable + "/");
  applySavedGame(sampleGame());
  ASSERT_TRUE(saveGame(5));
  EXPECT_TRUE(fileExists(portable + "/sv6.z"));
  EXPECT_TRUE(fileExists(portable + "/sv1.z"));
  EXPECT_FALSE(fileExists(userSaveDir()));

  const char* argv[] = {"void-sentry", "--save-dir", "/some/where"};
  RunOptions options;
  ASSERT_FALSE(parseOptions(3, const_cast<char**>(argv), options).has_value());
  EXPECT_EQ(options.saveDir, "/some/where");
}

TEST_F(UserDirsTest, ADirectoryThatCannotBeMadeIsToldOnceAndNothingIsSaved) {
  shipSaveFiles();
  writeFile(xdgDataHome(), "a file where the directory should be");
  testing::internal::CaptureStderr();
  EXPECT_EQ(saveDirectory(), "");
  EXPECT_FALSE(saveGame(0));
  EXPECT_FALSE(writeHighScores());
  EXPECT_FALSE(readHighScores());
  SlotSummary summary;
  EXPECT_FALSE(checkSaveSlots(summary));
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("the game goes on without saving"), std::string::npos) << output;
  EXPECT_EQ(output.find("cannot use"), output.rfind("cannot use")) << output;
  // Issue 35, fault 9: the message says what is wrong, not the system's "File exists".
  EXPECT_NE(output.find("'" + xdgDataHome() + "' is not a folder"), std::string::npos) << output;

  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  EXPECT_EQ(saveDirectory(), "");
}

}  // namespace
}  // namespace persisttest
