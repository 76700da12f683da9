// The title menu's saved-game list over prepared slot files: what each kind of slot shows and
// what a click on it does.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend_run.h"

namespace {

// Slots 1..4 prepared; 5 and 6 are seeded empty from the shipped files. Slot 4's lines 1..3 read
// well but an attribute level of 12 makes the whole slot damaged.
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
  // Slot 4 is damaged: reported once, by file and fault.
  EXPECT_NE(run.game.output.find("Save Files Corrupt, Please Contact Qorvane Games"), std::string::npos);
  EXPECT_NE(run.game.output.find("sv4.z' is damaged (line 8: 12.000000 is outside 1..8)"), std::string::npos)
      << run.game.output;
  EXPECT_EQ(run.report["menu"]["page"], 2);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], 0);
  const nlohmann::json& slots = run.report["slots"];
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_EQ(slots[0],
            nlohmann::json({{"used", true}, {"damaged", false}, {"race", 2}, {"levelIndex", 4}, {"difficulty", 1}}));
  EXPECT_FALSE(slots[1]["used"]);  // only "NONE" is looked at
  EXPECT_FALSE(slots[1]["damaged"]);
  EXPECT_FALSE(slots[2]["used"]);
  EXPECT_FALSE(slots[3]["used"]);
  EXPECT_TRUE(slots[3]["damaged"]);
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
  EXPECT_TRUE(run.report["slots"][0]["used"]);
  EXPECT_TRUE(run.report["slots"][1]["damaged"]);
}

// Issue 35, fault 1, as the trial found it: sv1.z empty, sv2.z a Vudariian game at level 8 on
// Hard, sv3.z good. The empty file hid every later slot; now it shows as damaged and the others
// list and load as usual.
TEST(LoadList, OneDamagedSlotHidesNoOther) {
  const std::string save = scratchDir("frontend-one-damaged-save") + "/";
  writeTextFile(save + "sv1.z", "");
  writeTextFile(save + "sv2.z", savedSlotText(1, 7, 2));
  writeTextFile(save + "sv3.z", savedSlotText(3, 2, 0));
  // Slot 2 is the row at y 337.
  const FrontEndRun listed = runFromLaunch("one-damaged", kOpenList, 20, "--save-dir " + save);
  ASSERT_EQ(listed.game.status, 0) << listed.game.output;
  const nlohmann::json& slots = listed.report["slots"];
  EXPECT_TRUE(slots[0]["damaged"]);
  EXPECT_FALSE(slots[0]["used"]);
  EXPECT_EQ(slots[1],
            nlohmann::json({{"used", true}, {"damaged", false}, {"race", 1}, {"levelIndex", 7}, {"difficulty", 2}}));
  EXPECT_EQ(slots[2]["race"], 3);
  EXPECT_TRUE(slots[2]["used"]);
  for (int slot = 3; slot < 6; ++slot) EXPECT_FALSE(slots[slot]["used"] || slots[slot]["damaged"]) << slot;

  const FrontEndRun resumed = runFromLaunch(
      "one-damaged-resume", std::string(kOpenList) + "12 mouse 512 337\n15 click left\n", 120, "--save-dir " + save);
  ASSERT_EQ(resumed.game.status, 0) << resumed.game.output;
  EXPECT_EQ(resumed.report["screen"], "Playing");
  EXPECT_EQ(resumed.report["game"]["race"], 1);
  EXPECT_EQ(resumed.report["game"]["levelIndex"], 7);
  EXPECT_EQ(resumed.report["game"]["difficulty"], 2);
  EXPECT_EQ(std::filesystem::file_size(save + "sv1.z"), 0u) << "the damaged file is kept as it is";
}

}  // namespace
