// Issue 35, fault 1: the pause menu's save page shows a damaged slot as damaged, and saving over
// it asks first: the first choice asks ("Save Over It?"), only a second choice of the same row
// saves, and the damaged file is then kept beside the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pause_run.h"

namespace {

// F1 closes the briefing, P pauses at 60, Save Game at 70; slot 1 is the row at y 475.
std::string openSavePage() { return tapKey(5, "F1") + tapKey(60, "P") + clickAt(70, 256, 385); }

constexpr const char* kDamaged = "1\n2\n";  // two lines of a slot

std::vector<std::string> damagedCopies(const std::string& dir) {
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("sv1.z.damaged-", 0) == 0) copies.push_back(dir + name);
  }
  return copies;
}

TEST(PauseDamagedSlot, SavingOverADamagedSlotAsksFirst) {
  struct Case {
    const char* name;
    std::string choices;
    bool saved;
  };
  const Case cases[] = {
      {"asked", clickAt(75, 682, 475), false},
      {"confirmed", clickAt(75, 682, 475) + clickAt(80, 682, 475), true},
      {"lapsed", clickAt(75, 682, 475) + "79 mouse 682 425\n" + clickAt(82, 682, 475), false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("damaged-slot-") + c.name;
    const PauseRunDirs dirs = pauseRunDirs(name);
    writeText(dirs.save + "sv1.z", kDamaged);
    const PauseRun run = runPaused(name, openSavePage() + c.choices, 88, dirs);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_NE(run.game.output.find("sv1.z' is damaged (line 3: missing)"), std::string::npos) << run.game.output;
    EXPECT_EQ(run.report["pause"]["page"], 4) << c.name;
    const std::vector<std::string> copies = damagedCopies(dirs.save);
    if (c.saved) {
      EXPECT_EQ(readText(dirs.save + "sv1.z").substr(0, 4), "0\n2\n") << c.name;  // Earth, level index 2
      ASSERT_EQ(copies.size(), 1u) << c.name;
      EXPECT_EQ(readText(copies[0]), kDamaged) << c.name;
    } else {
      EXPECT_EQ(readText(dirs.save + "sv1.z"), kDamaged) << c.name;
      EXPECT_TRUE(copies.empty()) << c.name;
    }
  }
}

// Issue 35, fault 9: a save that fails says why in the game, not "Save Files Corrupt!".
TEST(PauseDamagedSlot, ASaveThatFailsSaysWhy) {
  const PauseRunDirs dirs = pauseRunDirs("damaged-slot-folder");
  std::filesystem::create_directories(dirs.save + "sv1.z");  // a folder where the slot's file belongs
  const PauseRun run =
      runPaused("damaged-slot-folder", openSavePage() + clickAt(75, 682, 475) + clickAt(80, 682, 475), 88, dirs);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_NE(run.game.output.find(
                "Error: Could not save: the slot's file cannot be read to keep a copy of it (not a regular file "
                "but a directory)"),
            std::string::npos)
      << run.game.output;
  EXPECT_EQ(run.game.output.find("Save Files Corrupt!"), std::string::npos) << run.game.output;
  EXPECT_TRUE(std::filesystem::is_directory(dirs.save + "sv1.z"));
}

}  // namespace

namespace {

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Issue 32, fault 5: a damaged slot is told once per run, with its file and what is wrong with
// it, however often the slot list is read again (the title, then the pause menu opened twice).
TEST(PauseDamagedSlot, AnUnreadableSlotIsToldOnceWithItsFileAndFault) {
  const PauseRunDirs dirs = pauseRunDirs("damaged-slot-told-once");
  writeText(dirs.save + "sv1.z", kDamaged);
  const std::string script = tapKey(5, "F1") + tapKey(60, "P") + tapKey(120, "P") + tapKey(160, "P");
  const PauseRun run = runPaused("damaged-slot-told-once", script, 180, dirs);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_TRUE(run.report["pause"]["open"]);
  EXPECT_EQ(occurrences(run.game.output, "Save Files Corrupt, Please Contact Qorvane Games"), 1) << run.game.output;
  EXPECT_EQ(occurrences(run.game.output, "Save Files Corrupt, Please Contact Qorvane Games\n\n" + dirs.save +
                                             "sv1.z: line 3: missing\n"),
            1)
      << run.game.output;
}

}  // namespace
