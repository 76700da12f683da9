// A save killed at any point leaves the slot whole: the old game or the new one, never a mix,
// and the start-up clean-up removes what the killed save left behind. The saves are killed in a
// forked child, so this stays with the POSIX tests.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

constexpr int kRounds = 200;
constexpr int kSlot = 3;

// The child saves the two games in turn for ever, telling the parent of every finished save.
[[noreturn]] void saveInALoop(const SavedGame& first, const SavedGame& second, int doneFd) {
  for (long save = 0; save < 1000000; ++save) {
    applySavedGame(save % 2 == 0 ? first : second);
    if (!saveGame(kSlot)) _exit(2);
    const char done = 1;
    if (write(doneFd, &done, 1) != 1) _exit(3);
  }
  _exit(0);
}

using CrashSafetyTest = PersistTest;

TEST_F(CrashSafetyTest, AKilledSaveLeavesOneWholeSlot) {
  shipSaveFiles();
  const SavedGame first = sampleGame();
  SavedGame second;
  second.game.levelIndex = 2;
  second.game.score = 123456789;
  const std::string firstText = formatSaveSlot(first);
  const std::string secondText = formatSaveSlot(second);
  applySavedGame(first);
  ASSERT_TRUE(saveGame(kSlot));
  const std::string path = userSaveDir() + slotFileName(kSlot);

  std::mt19937 random(20240611);
  int leftovers = 0;
  for (int round = 0; round < kRounds; ++round) {
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(done[0]);
      saveInALoop(first, second, done[1]);
    }
    close(done[1]);
    // Let one or two saves finish, then kill somewhere inside a later one.
    const int finished = int(random() % 2) + 1;
    char byte = 0;
    for (int i = 0; i < finished; ++i) ASSERT_EQ(read(done[0], &byte, 1), 1) << "the saving child failed";
    const unsigned spin = random() % 200000;
    // A spin, not a sleep: the kill lands at a random point of a save. The empty asm keeps the loop.
    for (unsigned i = 0; i < spin; ++i) asm volatile("" : : "r"(i) : "memory");
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(done[0]);

    const std::string text = readFile(path);
    ASSERT_TRUE(text == firstText || text == secondText) << "round " << round << ":\n" << text;
    leftovers += temporaryFilesIn(userSaveDir());
    removeLeftoverTemporaryFiles();
    ASSERT_EQ(temporaryFilesIn(userSaveDir()), 0) << "round " << round;
  }
  RecordProperty("saves_cut_short", leftovers);
  EXPECT_TRUE(loadGame(kSlot));
}

}  // namespace
}  // namespace persisttest
