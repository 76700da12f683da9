/*
 * Checks what happens to the running game when a screen is entered. Each test first fills the
 * shared game, player and mission with leftovers through gameUnderWay, then switches screen or
 * quick-starts, and reads the same globals to see which leftovers were reset and which were kept.
 * The handlers under test are hooked up by registerScreenEntry in SetUp, so it must run before any
 * switch.
 */
#include <gtest/gtest.h>

#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "combat/world.h"
#include "level_fixture.h"
#include "render/shared_art.h"

namespace {

class ScreenEntryTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    registerScreenEntry();
  }

  // A game well under way, as a load or a lost mission would leave it.
  static void gameUnderWay(Race race) {
    CurrentGame& game = currentGame();
    game.race = race;
    game.campaignRace = race;
    game.levelIndex = 4;
    game.difficulty = Hard;
    game.score = 900;
    game.shipLevel = 3;
    game.attributeLevels[ArmourAttribute] = 3;
    gPlayer.levelUp = true;
    gMission.attempt = 5;
  }

  static void switchTo(int screen, Switch how = Switch::AfterFade) { startScreen(screen, how); }
};

TEST_F(ScreenEntryTest, PlayingStartsANewGameOnTheChosenSide) {
  gameUnderWay(LordsOfPolis);
  switchTo(Playing);
  const CurrentGame& game = currentGame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_EQ(game.campaignRace, LordsOfPolis);
  EXPECT_EQ(game.levelIndex, 0);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.shipLevel, 0);
  // Side and difficulty are the player's choices and outlive the reset that clears level, score
  // and ship level.
  EXPECT_EQ(game.difficulty, Hard);
  EXPECT_FALSE(gPlayer.levelUp);
  EXPECT_EQ(gMission.attempt, 1);
  EXPECT_EQ(gPlayer.hitPoints, 250);
  EXPECT_FLOAT_EQ(gPlayer.shieldRadius, 2.4f);
  EXPECT_FLOAT_EQ(gPlayer.hullRadius, 1.9f);
  EXPECT_EQ(gMission.lineCount, 13);  // the tutorial
  EXPECT_EQ(liveShipCount(gShips), 20);
  EXPECT_NE(gArt.emission.name, 0u);
  EXPECT_NE(gArt.overlay[0].name, 0u);
}

TEST_F(ScreenEntryTest, PlayingEnteredFromASaveKeepsTheLoadedGame) {
  gameUnderWay(Vudariian);
  switchTo(Playing, Switch::ResumeSaved);
  const CurrentGame& game = currentGame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_EQ(game.levelIndex, 4);
  EXPECT_EQ(game.score, 900);
  EXPECT_EQ(game.shipLevel, 3);
  // The attempt count is not part of what a resumed game keeps: it goes from 5 back to 1.
  EXPECT_EQ(gMission.attempt, 1);
  EXPECT_EQ(gPlayer.hitPoints, 350);
  EXPECT_FLOAT_EQ(gPlayer.hullRadius, 1.8f);
  EXPECT_EQ(gPlayer.exhaustOffset, 100);
}

TEST_F(ScreenEntryTest, QuickStartJumpsToTheLevelOfANewGame) {
  gameUnderWay(Earth);
  QuickStart start;
  start.side = BlackFaith;
  start.level = 8;
  start.difficulty = Easy;
  startQuickGame(start);
  const CurrentGame& game = currentGame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_EQ(gShell.pendingScreen, Playing);
  EXPECT_EQ(game.race, BlackFaith);
  EXPECT_EQ(game.campaignRace, BlackFaith);
  // Quick start takes the level as shown, counted from 1, so level 8 becomes index 7.
  EXPECT_EQ(game.levelIndex, 7);
  EXPECT_EQ(game.difficulty, Easy);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(gMission.attempt, 1);

  // The level is still 8 here, yet survival begins at index 0. The reference taken above follows
  // the shared game, so it sees this second start as well.
  start.survival = true;
  start.side = Earth;
  startQuickGame(start);
  EXPECT_TRUE(game.survival);
  EXPECT_EQ(game.levelIndex, 0);
  EXPECT_EQ(game.attributeLevels[ArmourAttribute], 4);
  EXPECT_EQ(gPlayer.hitPoints, 400);
}

TEST_F(ScreenEntryTest, OtherScreensOnlyFadeIn) {
  gameUnderWay(Earth);
  // Cleared first, so a fade-in afterwards can only come from the switch.
  gFade.mode = FadeMode::None;
  switchTo(MainMenu);
  EXPECT_EQ(gFade.mode, FadeMode::FadeIn);
  EXPECT_EQ(currentGame().score, 900);
  EXPECT_EQ(gMission.attempt, 5);
}

}  // namespace
