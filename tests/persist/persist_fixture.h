#pragma once
// Every persistence test gets its own data directory (with the shipped Save/ files), its own
// player folder and fresh game records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/save_slots.h"

namespace persisttest {

class PersistTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The data directory's Save/: six "NONE" slots and a score file, except the names left out.
  void shipSaveFiles(const std::vector<std::string>& leftOut = {});
  std::string dataDir() const { return root_ + "/data"; }
  // The folder of this test's saved games, high scores and settings, in place of the system's.
  std::string playerFolder() const { return root_ + "/player"; }
  std::string userSaveDir() const { return playerFolder() + "/Save/"; }
  std::string settingsFile() const { return playerFolder() + "/settings.ini"; }
  std::string root() const { return root_; }

 private:
  std::string root_;
};

void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// The temporary files of writes cut short in dir.
int temporaryFilesIn(const std::string& dir);
// The names of the copies kept of a damaged file (<file>.damaged-<date>) in dir.
std::vector<std::string> damagedCopiesOf(const std::string& dir, const std::string& file);

// A game with a value in every saved field that differs from the defaults, at ship level 5 on
// the level floor 15000.25 with 17 of its 20 attribute points spent.
SavedGame sampleGame();
void expectSameSound(const audio::SoundSettings& actual, const audio::SoundSettings& expected);
void expectSameSavedGame(const SavedGame& actual, const SavedGame& expected);

}  // namespace persisttest
