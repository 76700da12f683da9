/*
 * Gives each persistence test a scratch tree holding a data directory and a player folder, and
 * points the platform code at both. SetUp builds the tree and resets the global game, sound, input
 * and score records; a test may then call shipSaveFiles to fill the data directory's Save folder,
 * and TearDown deletes the tree. The free functions plant and inspect files on disk, and supply a
 * sample saved game with field-by-field comparisons.
 */
#include "persist_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/input.h"
#include "core/keyboard_state.h"
#include "persist/high_scores.h"
#include "persist/user_dirs.h"
#include "platform/data_files.h"
#include "platform/user_folders.h"
#include "support/scratch.h"

namespace persisttest {

void PersistTest::SetUp() {
  // Must come first: dataDir() and playerFolder() are built from root_.
  root_ = scratchDir("persist");
  platform::setPlayerFolderOverride(playerFolder());
  std::filesystem::create_directories(dataDir());
  platform::setDataDirectory(dataDir());
  setSaveDirectoryOverride("");
  // These records are globals that outlive a test, so each one starts again from its defaults.
  currentGame() = CurrentGame{};
  audio::soundSettings = audio::SoundSettings{};
  gInputSettings = InputSettings{};
  gKeyboard = KeyboardState{};
  gHighScores = HighScores{};
}

void PersistTest::TearDown() {
  platform::setPlayerFolderOverride("");
  std::filesystem::remove_all(root_);
}

// Names in leftOut are matched whole, so "sv4.z" skips that one slot and "misc.z" skips the score
// file.
void PersistTest::shipSaveFiles(const std::vector<std::string>& leftOut) {
  std::vector<std::string> names = {"sv1.z", "sv2.z", "sv3.z", "sv4.z", "sv5.z", "sv6.z"};
  for (const std::string& name : names) {
    if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
      writeFile(dataDir() + "/Save/" + name, "NONE\n");
  }
  HighScores shipped;
  for (HighScoreEntry& entry : shipped.killers) setHighScoreName(entry, "Cadet");
  if (std::find(leftOut.begin(), leftOut.end(), "misc.z") == leftOut.end()) {
    writeFile(dataDir() + "/Save/misc.z", formatHighScores(shipped));
  }
}

void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // caller reads it. Binary mode keeps "\r\n" and "\n" as given.
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> damagedCopiesOf(const std::string& dir, const std::string& file) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (name.rfind(file + ".damaged-", 0) == 0) copies.push_back(name);
  }
  return copies;
}

// A file that can't be opened reads as "", the same as an empty one; fileExists tells them apart.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

int temporaryFilesIn(const std::string& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".vs-tmp-") != std::string::npos) ++count;
  }
  return count;
}

SavedGame sampleGame() {
  SavedGame saved;
  CurrentGame& game = saved.game;
  game.race = LordsOfPolis;
  game.levelIndex = 12;
  game.difficulty = Hard;
  game.campaignRace = Vudariian;
  // Five rungs passed (20 points): 17 spent, 3 unspent.
  game.lastLevelScore = 15000.25;
  game.shipLevel = 5;
  // Each level above 1 costs one point: 1 + 2 + 3 + 4 + 7 = 17. With the 3 unspent below, that
  // makes the 20 granted, so raising either breaks the limit that parsing checks.
  game.attributeLevels = {2.0f, 3.0f, 4.0f, 5.0f, 8.0f};
  game.regenerationGained = true;
  game.score = 17170;
  game.nextLevelScore = 35000;
  game.reservedCounter = -7;
  game.attributePoints = 3;
  saved.sound = {false, false, 35, 0, true, true};
  saved.turnRate = 0.13f;
  return saved;
}

void expectSameSound(const audio::SoundSettings& actual, const audio::SoundSettings& expected) {
  EXPECT_EQ(actual.effectsOn, expected.effectsOn);
  EXPECT_EQ(actual.musicOn, expected.musicOn);
  EXPECT_EQ(actual.musicVolume, expected.musicVolume);
  EXPECT_EQ(actual.effectsVolume, expected.effectsVolume);
  EXPECT_EQ(actual.engineEffects, expected.engineEffects);
  EXPECT_EQ(actual.reversePanning, expected.reversePanning);
}

// EXPECT checks carry on after a mismatch, so one run reports every differing field. Members that
// aren't saved, such as survivalSeconds, are not compared.
void expectSameSavedGame(const SavedGame& actual, const SavedGame& expected) {
  const CurrentGame& a = actual.game;
  const CurrentGame& e = expected.game;
  EXPECT_EQ(a.race, e.race);
  EXPECT_EQ(a.levelIndex, e.levelIndex);
  EXPECT_EQ(a.difficulty, e.difficulty);
  EXPECT_EQ(a.campaignRace, e.campaignRace);
  EXPECT_DOUBLE_EQ(a.lastLevelScore, e.lastLevelScore);
  EXPECT_EQ(a.shipLevel, e.shipLevel);
  EXPECT_EQ(a.attributeLevels, e.attributeLevels);
  EXPECT_EQ(a.regenerationGained, e.regenerationGained);
  EXPECT_EQ(a.score, e.score);
  EXPECT_EQ(a.nextLevelScore, e.nextLevelScore);
  EXPECT_EQ(a.reservedCounter, e.reservedCounter);
  EXPECT_EQ(a.attributePoints, e.attributePoints);
  expectSameSound(actual.sound, expected.sound);
  EXPECT_FLOAT_EQ(actual.turnRate, expected.turnRate);
}

}  // namespace persisttest
