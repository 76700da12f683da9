// Where the player's files go, and how a new save directory is seeded from the data directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/options.h"
#include "persist/high_scores.h"
#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

using UserDirsTest = PersistTest;

TEST_F(UserDirsTest, SavesAndSettingsGoIntoThePlayersFolder) {
  // Asking for the save directory also creates it, so the check that it exists comes after this
  // call.
  EXPECT_EQ(saveDirectory(), userSaveDir());
  EXPECT_EQ(settingsPath(), settingsFile());
  EXPECT_TRUE(std::filesystem::is_directory(userSaveDir()));
}

TEST_F(UserDirsTest, ANewSaveDirectoryIsSeededFromTheShippedFiles) {
  // The argument names the file to leave out of the shipped set, which gives one slot without a
  // source. Seeding works file by file: an existing sv2.z does not stop sv1.z and misc.z from
  // being copied.
  shipSaveFiles({"sv6.z"});
  writeFile(userSaveDir() + "sv2.z", "0\n3\n1\n");  // a player's game is never replaced
  const std::string dir = saveDirectory();
  ASSERT_EQ(dir, userSaveDir());
  EXPECT_EQ(readFile(dir + "sv1.z"), "NONE\n");
  EXPECT_EQ(readFile(dir + "sv2.z"), "0\n3\n1\n");
  EXPECT_EQ(readFile(dir + "misc.z"), readFile(dataDir() + "/Save/misc.z"));
  EXPECT_FALSE(fileExists(dir + "sv6.z")) << "nothing to seed it from";
  // The scores are read from the player's directory, so the name "Cadet" shows that the seeded
  // misc.z can be parsed as well as copied.
  ASSERT_TRUE(readHighScores());
  EXPECT_STREQ(gHighScores.killers[0].name.data(), "Cadet");
}

TEST_F(UserDirsTest, SaveDirOverridesThePlayersFolder) {
  shipSaveFiles();
  const std::string portable = root() + "/portable";
  // Given without a trailing slash; saveDirectory() adds it, because callers append file names
  // directly.
  setSaveDirectoryOverride(portable);
  EXPECT_EQ(saveDirectory(), portable + "/");
  applySavedGame(sampleGame());
  // Slots count from 0 but file names from 1, so slot 5 is sv6.z. Nothing was saved to slot 0, so
  // sv1.z can only come from seeding, which therefore applies to an overridden directory too.
  ASSERT_TRUE(saveGame(5));
  EXPECT_TRUE(fileExists(portable + "/sv6.z"));
  EXPECT_TRUE(fileExists(portable + "/sv1.z"));
  EXPECT_FALSE(fileExists(userSaveDir()));

  const char* argv[] = {"void-sentry", "--save-dir", "/some/where"};
  RunOptions options;
  // The parser returns no value here and delivers the result through options.
  ASSERT_FALSE(parseOptions(3, const_cast<char**>(argv), options).has_value());
  EXPECT_EQ(options.saveDir, "/some/where");
}

TEST_F(UserDirsTest, ADirectoryThatCannotBeMadeIsToldOnceAndNothingIsSaved) {
  shipSaveFiles();
  writeFile(playerFolder(), "a file where the directory should be");
  testing::internal::CaptureStderr();
  // An empty string is the sign that there is no usable directory. The save, score and slot calls
  // below must each report failure in turn, yet the five calls together print one message.
  EXPECT_EQ(saveDirectory(), "");
  EXPECT_FALSE(saveGame(0));
  EXPECT_FALSE(writeHighScores());
  EXPECT_FALSE(readHighScores());
  SlotSummary summary;
  EXPECT_FALSE(checkSaveSlots(summary));
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("the game goes on without saving"), std::string::npos) << output;
  EXPECT_EQ(output.find("cannot use"), output.rfind("cannot use")) << output;
  // The message says which part is in the way and what is wrong, not the system's "File exists";
  // the part is named with the system's own separators, so only its last name is compared.
  const std::string blocking = std::filesystem::path(playerFolder()).filename().string();
  EXPECT_NE(output.find(blocking + "' is not a folder"), std::string::npos) << output;
}

TEST_F(UserDirsTest, TheStartUpCleanUpRemovesOnlyTemporaryFiles) {
  shipSaveFiles();
  // Creates and seeds the directory before the leftovers are planted, so the real sv2.z exists
  // beside its temporary namesake and must outlive it.
  const std::string dir = saveDirectory();
  writeFile(dir + ".sv2.z.vs-tmp-AbC123", "3\n1\n");
  writeFile(dir + ".misc.z.vs-tmp-x9Y8z7", "");
  // Settings are kept in the parent folder, not in Save, so the clean-up has to cover both
  // directories.
  writeFile(playerFolder() + "/.settings.ini.vs-tmp-Q1w2E3", "music_on = 0\n");
  writeFile(dir + "notes.txt", "mine");
  removeLeftoverTemporaryFiles();
  EXPECT_EQ(temporaryFilesIn(dir), 0);
  EXPECT_EQ(temporaryFilesIn(playerFolder()), 0);
  EXPECT_TRUE(fileExists(dir + "notes.txt"));
  EXPECT_TRUE(fileExists(dir + "sv2.z"));
}

}  // namespace
}  // namespace persisttest
