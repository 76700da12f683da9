/*
 * Checks how the CurrentGame record changes between games: startNewGame resets the progression in
 * place, and advanceLevel moves on by one mission. Each test begins with a record full of used
 * values, so a field the reset forgot shows up as a leftover. What startNewGame writes depends on
 * the survival flag, which has to be set before the call, as do the race and difficulty it leaves
 * alone.
 */
#include <gtest/gtest.h>

#include "core/current_game.h"

namespace {

// A record as a finished game leaves it: every progression field away from its start value.
CurrentGame playedGame(Race race, bool survival) {
  CurrentGame game;
  game.race = race;
  game.difficulty = Hard;
  game.survival = survival;
  // None of the tests plays this race, so campaignRace can match race afterwards only if
  // startNewGame copied it.
  game.campaignRace = Vudariian;
  game.levelIndex = 9;
  game.lastLevelScore = 800.0;
  game.shipLevel = 5;
  game.attributeLevels = {3, 2, 5, 6, 7};
  game.regenerationGained = true;
  game.score = 1234;
  game.nextLevelScore = 1600;
  game.attributePoints = 2;
  game.reservedCounter = 17;
  game.survivalSeconds = 42.5f;
  return game;
}

TEST(CurrentGame, NewCampaignStartsAtTheFirstMissionWithAFreshShip) {
  CurrentGame game = playedGame(LordsOfPolis, false);
  startNewGame(game);
  EXPECT_EQ(game.campaignRace, LordsOfPolis);
  EXPECT_EQ(game.levelIndex, 0);
  EXPECT_EQ(game.lastLevelScore, 0.0);
  EXPECT_EQ(game.shipLevel, 0);
  EXPECT_EQ(game.attributePoints, 0);
  // Attributes restart at 1, not 0, unlike the ship level and the points.
  EXPECT_EQ(game.attributeLevels, (std::array<float, AttributeCount>{1, 1, 1, 1, 1}));
  EXPECT_FALSE(game.regenerationGained);
  EXPECT_EQ(game.nextLevelScore, 50);
  EXPECT_EQ(game.score, 0);
  // Chosen on the menus, or not part of a new game: untouched.
  EXPECT_EQ(game.race, LordsOfPolis);
  EXPECT_EQ(game.difficulty, Hard);
  EXPECT_FALSE(game.survival);
  // The odd value 17 shows that the counter is left as it was, not set to some default.
  EXPECT_EQ(game.reservedCounter, 17);
}

TEST(CurrentGame, NewSurvivalGameGetsTheStrongShipAndUnreachableLevels) {
  CurrentGame game = playedGame(Earth, true);
  startNewGame(game);
  EXPECT_EQ(game.campaignRace, Earth);
  EXPECT_EQ(game.levelIndex, 0);
  // A campaign starts with 0 here and 50 as the next level score; survival sets both to a million,
  // far beyond the first thresholds.
  EXPECT_EQ(game.lastLevelScore, 1000000.0);
  EXPECT_EQ(game.shipLevel, 6);
  // The engine alone stays at the campaign's starting level; armour, shield and both weapons are
  // raised.
  EXPECT_EQ(game.attributeLevels[EngineAttribute], 1);
  EXPECT_EQ(game.attributeLevels[ArmourAttribute], 4);
  EXPECT_EQ(game.attributeLevels[ShieldAttribute], 4);
  EXPECT_EQ(game.attributeLevels[Weapon1Attribute], 8);
  EXPECT_EQ(game.attributeLevels[Weapon2Attribute], 8);
  EXPECT_EQ(game.nextLevelScore, 1000000);
  EXPECT_EQ(game.attributePoints, 0);
  EXPECT_FALSE(game.regenerationGained);
  EXPECT_EQ(game.score, 0);
  EXPECT_TRUE(game.survival);
  EXPECT_EQ(game.difficulty, Hard);
}

TEST(CurrentGame, WinningTheLastMissionMakesTheCampaignWonUntilTheNextNewGame) {
  CurrentGame game = playedGame(BlackFaith, false);
  game.levelIndex = 13;
  advanceLevel(game);
  // Advancing from index 13 gives kCampaignLevels itself, which marks the campaign as won; it does
  // not wrap to 0. Code that looks up a mission by levelIndex has to allow for this value.
  EXPECT_EQ(game.levelIndex, kCampaignLevels);
  EXPECT_EQ(game.score, 1234);  // progression is carried on
  startNewGame(game);
  EXPECT_EQ(game.levelIndex, 0);
}

}  // namespace
