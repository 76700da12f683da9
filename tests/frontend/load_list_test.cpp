// The title menu's saved-game list over prepared slot files: what each kind of slot shows and
// what a click on it does.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend_run.h"

namespace {

// Slots 1..4 prepared; 5 and 6 are seeded empty from the shipped files. Slot 4's summary reads
// well but an attribute level of 12 makes the whole slot unreadable.
std::string prepareSlots(const std::string& name, const std::string& slot2) {
  const std::string dir = scratchDir("frontend-" + name + "-save") + "/";
  writeTextFile(dir + "sv1.z", savedSlotText(2, 4, 1));
  writeTextFile(dir + "sv2.z", slot2);
  writeTextFile(dir + "sv3.z", "NONE\n");
  writeTextFile(dir + "sv4.z", savedSlotText(1, 2, 2, 12));
  return dir;
}

// Load Game is the item centred at y 175; row r is hovered with the pointer at y 387 - 50 r.
constexpr const char* kOpenList = "5 mouse 512 175\n8 click left\n";

TEST(LoadList, SlotsShowWhatTheirFilesHold) {
  const std::string save = prepareSlots("slots", "NONEXISTENT GAME\n");
  const FrontEndRun run =
      runFromLaunch("slots", std::string(kOpenList) + "12 mouse 512 387\n", 20, "--save-dir " + save);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.game.output.find("Save Files Corrupt"), std::string::npos) << run.game.output;
  EXPECT_EQ(run.report["menu"]["page"], 2);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], 0);
  const nlohmann::json& slots = run.report["slots"];
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_EQ(slots[0], nlohmann::json({{"used", true}, {"race", 2}, {"levelIndex", 4}, {"difficulty", 1}}));
  EXPECT_FALSE(slots[1]["used"]);  // only "NONE" is looked at
  EXPECT_FALSE(slots[2]["used"]);
  EXPECT_EQ(slots[3], nlohmann::json({{"used", true}, {"race", 1}, {"levelIndex", 2}, {"difficulty", 2}}));
  EXPECT_FALSE(slots[4]["used"]);
  EXPECT_FALSE(slots[5]["used"]);
}

TEST(LoadList, AClickOnAUsedSlotResumesItsGame) {
  const std::string save = prepareSlots("resume", "NONE\n");
  const FrontEndRun run =
      runFromLaunch("resume", std::string(kOpenList) + "12 mouse 512 387\n15 click left\n", 120, "--save-dir " + save);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "Playing");
  EXPECT_EQ(run.report["game"]["race"], 2);
  EXPECT_EQ(run.report["game"]["levelIndex"], 4);
  EXPECT_EQ(run.report["game"]["difficulty"], 1);
  EXPECT_EQ(run.report["game"]["survival"], false);
}

TEST(LoadList, EmptyAndUnreadableSlotsDoNotResume) {
  struct Case {
    const char* name;
    int pointerY;
    bool corrupt;
  };
  const Case cases[] = {{"empty", 337, false}, {"unreadable", 237, true}};
  for (const Case& c : cases) {
    const std::string save = prepareSlots(c.name, "NONE\n");
    const FrontEndRun run = runFromLaunch(
        c.name, std::string(kOpenList) + "12 mouse 512 " + std::to_string(c.pointerY) + "\n15 click left\n", 120,
        "--save-dir " + save);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(run.report["screen"], "MainMenu") << c.name;
    EXPECT_EQ(run.report["menu"]["page"], 2) << c.name;
    EXPECT_EQ(run.report["fade"]["mode"], "None") << c.name;
    EXPECT_EQ(run.game.output.find("Save Files Corrupt!") != std::string::npos, c.corrupt) << run.game.output;
  }
}

TEST(LoadList, AnUnreadableSlotListIsReportedAndTheMenuGoesOn) {
  const std::string save = prepareSlots("bad-list", "hello\n");
  const FrontEndRun run = runFromLaunch("bad-list", kOpenList, 20, "--save-dir " + save);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_NE(run.game.output.find("Save Files Corrupt, Please Contact Qorvane Games"), std::string::npos);
  EXPECT_EQ(run.report["menu"]["page"], 2);
  EXPECT_TRUE(run.report["slots"][0]["used"]);  // read before the bad one
}

}  // namespace
