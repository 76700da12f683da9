// The Ship Abilities page: a pending level-up opens the menu there, points move within the
// limits, and a lower armour cuts the hull.
#include <gtest/gtest.h>

#include "pause_run.h"

namespace {

// The row's minus and plus buttons with the pointer 16 below the bar's middle line.
constexpr int kMinusX = 566;
constexpr int kPlusX = 828;
constexpr int kArmourY = 410;
constexpr int kShieldY = 330;
constexpr int kEngineY = 250;
constexpr int kWeapon1Y = 170;

std::string clicks(int first, int count, int x, int y) {
  std::string s;
  for (int i = 0; i < count; ++i) s += clickAt(first + 3 * i, x, y);
  return s;
}

// A saved game at ship level 1 whose experience (5000) has passed the next threshold above its
// level floor (1500, which granted 12 points: 9 are spent): loading it from the main menu, the
// ship levels up behind the briefing, and closing the briefing opens the page.
TEST(ShipAbilities, ALevelUpOpensThePageWherePointsMoveWithinTheLimits) {
  const PauseRunDirs dirs = pauseRunDirs("abilities");
  SlotContents slot;
  slot.level = 2;
  slot.levelFloor = 1500;
  slot.shipLevel = 1;
  slot.score = 5000;
  slot.nextThreshold = 5000;
  slot.attributes[0] = 1;  // engine
  slot.attributes[1] = 7;  // armour
  slot.attributes[2] = 2;  // shield
  slot.attributes[3] = 2;
  slot.attributes[4] = 2;
  writeText(dirs.save + "sv1.z", slotText(slot));
  // The game is back under way by frame 90 (the title menu fades out first).
  std::string s = clickAt(5, 512, 175) + clickAt(10, 512, 387) + tapKey(100, "F1");
  s += clicks(110, 2, kPlusX, kArmourY);   // 8, then the top holds
  s += clicks(116, 1, kMinusX, kEngineY);  // 1 is the bottom
  s += clicks(119, 3, kMinusX, kArmourY);  // 8 -> 5
  s += clicks(128, 6, kPlusX, kShieldY);   // 2 -> 8, every point spent
  s += clicks(146, 1, kPlusX, kWeapon1Y);  // no point left
  const PauseRun run = runPaused("abilities", s, 155, dirs, "");
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "Playing");
  EXPECT_TRUE(run.report["pause"]["open"]);
  EXPECT_EQ(run.report["pause"]["page"], 6);
  const nlohmann::json& game = run.report["game"];
  EXPECT_EQ(game["shipLevel"], 2);
  EXPECT_EQ(game["attributeLevels"], nlohmann::json({1, 5, 8, 2, 2}));
  EXPECT_EQ(game["attributePoints"], 0);
  // Armour 7 gave a hull of 550; armour 5 allows 450 and the hull is cut to it.
  EXPECT_EQ(run.report["player"]["maxHitPoints"], 450);
  EXPECT_EQ(run.report["player"]["hitPoints"], 450);
  EXPECT_EQ(run.report["player"]["maxShield"], 200);
  EXPECT_LE(run.report["player"]["shield"].get<double>(), 50);
}

TEST(ShipAbilities, NothingMovesInSurvival) {
  std::string s = tapKey(5, "F1") + tapKey(60, "P") + clickAt(70, 256, 245);
  s += clicks(75, 1, kPlusX, kArmourY) + clicks(78, 1, kMinusX, kShieldY);
  const PauseRun run = runPaused("abilities-survival", s, 85, pauseRunDirs("abilities-survival"), "--survival earth");
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["pause"]["page"], 6);
  EXPECT_EQ(run.report["game"]["attributeLevels"], nlohmann::json({1, 4, 4, 8, 8}));
}

}  // namespace
