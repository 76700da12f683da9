// The status readouts: bars, launcher, bonus weapon and experience texts, and the pass that
// ends with the level-up check.
#include <gtest/gtest.h>

#include "combat/world.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/radio_message.h"
#include "hud/hud_status.h"
#include "hud_gl.h"

namespace {

// Sets only the five values the bars are worked out from; the other fields keep what a
// default-constructed PlayerShip holds.
PlayerShip shipWith(float hull, float maxHull, float shield, float maxShield, float energy) {
  PlayerShip player;
  player.hitPoints = hull;
  player.maxHitPoints = maxHull;
  player.shield = shield;
  player.maxShield = maxShield;
  player.energy = energy;
  return player;
}

TEST(StatusBars, WidthsFollowTheFractionsOfTheirMaxima) {
  // Each width is value over maximum times the full width of 125. The hull is full and gives 125,
  // the shield gives 12.5 / 25 * 125 = 62.5. Energy has no maximum passed in: 40 gives 50, so it
  // is measured against 100. The left edges stand 189 apart.
  const StatusBars bars = statusBars(shipWith(250, 250, 12.5f, 25, 40), Earth);
  ASSERT_EQ(bars.count, 3);
  EXPECT_FLOAT_EQ(bars.bars[0].left, 63);
  EXPECT_FLOAT_EQ(bars.bars[0].width, 125);
  EXPECT_FLOAT_EQ(bars.bars[1].left, 252);
  EXPECT_FLOAT_EQ(bars.bars[1].width, 62.5f);
  EXPECT_FLOAT_EQ(bars.bars[2].left, 441);
  EXPECT_FLOAT_EQ(bars.bars[2].width, 50);
}

TEST(StatusBars, TheVudariianShipHasNoEnergyBar) {
  // Energy is full here, so the missing third bar can only come from the race and not from an
  // empty value.
  EXPECT_EQ(statusBars(shipWith(250, 250, 25, 25, 100), Vudariian).count, 2);
  for (int race : {Earth, BlackFaith, LordsOfPolis}) EXPECT_EQ(statusBars(shipWith(1, 1, 1, 1, 1), race).count, 3);
}

TEST(StatusBars, AnEmptyOrOverfullBarStaysInsideItsFrame) {
  // A destroyed hull, a hull regenerated past its maximum and a record before any level load.
  EXPECT_FLOAT_EQ(statusBars(shipWith(0, 250, 0, 25, 0), Earth).bars[0].width, 0);
  // Unclamped, -80 of 250 would give a width of -40.
  EXPECT_FLOAT_EQ(statusBars(shipWith(-80, 250, 0, 25, 0), Earth).bars[0].width, 0);
  // Unclamped, 250.3 of 250 would give 125.15 and stick out of the frame.
  EXPECT_FLOAT_EQ(statusBars(shipWith(250.3f, 250, 0, 25, 0), Earth).bars[0].width, 125);
  // With a maximum of 0 the fraction would be 0 / 0, which is not a number and would fail this
  // comparison, so a zero maximum has to yield an empty bar.
  EXPECT_FLOAT_EQ(statusBars(shipWith(0, 0, 0, 0, 0), Earth).bars[1].width, 0);
}

TEST(LauncherStatus, ReloadingWhileTheReloadRunsElseReady) {
  PlayerShip player;
  player.rechargeDelay = 0;
  EXPECT_STREQ(launcherStatus(player), "READY");
  EXPECT_FALSE(launcherReloading(player));
  player.rechargeDelay = 0.5f;
  EXPECT_STREQ(launcherStatus(player), "RELOADING");
  EXPECT_TRUE(launcherReloading(player));
  // A delay below zero still means ready: the state depends on the delay being above zero, not on
  // it being nonzero.
  player.rechargeDelay = -3;
  EXPECT_STREQ(launcherStatus(player), "READY");
}

TEST(BonusWeaponReadout, NamesTheSelectedWeaponWithItsAmmunition) {
  // The index is the slot number. Slot 0 means no selection, so its entry only keeps the others in
  // place.
  const char* expected[] = {"", "SPREAD 7", "POWER 7", "RAPID 7", "ION CANNON 7", "REVERSE 7", "TRACKING 7"};
  PlayerShip player;
  // Slot 0 gets ammunition too, so the empty text for selection 0 at the end comes from the
  // selection and not from a zero count.
  player.ammo = {7, 7, 7, 7, 7, 7, 7};
  for (int selected = 1; selected < kBonusWeaponSlots; ++selected) {
    player.selectedBonus = selected;
    EXPECT_EQ(bonusWeaponReadout(player), expected[selected]);
  }
  player.selectedBonus = 4;
  player.ammo[4] = 0;
  EXPECT_EQ(bonusWeaponReadout(player), "");
  player.selectedBonus = 0;
  EXPECT_EQ(bonusWeaponReadout(player), "");
}

TEST(ExperienceReadout, ScoreAgainstTheNextLevelMaxedOrKills) {
  // The switch to "maxed" happens on equality: 299999 of 300000 is still a fraction, 300000 is
  // not. Survival ignores the next level's score, so 400000 still reads as kills.
  const struct {
    bool survival;
    int score, next;
    const char* text;
  } cases[] = {
      {false, 0, 50, "0/50"},
      {false, 299999, 300000, "299999/300000"},
      {false, 300000, 300000, "maxed 300000"},
      {false, 412345, 300000, "maxed 412345"},
      {true, 17, 1000000, "Kills: 17"},
      {true, 400000, 1000000, "Kills: 400000"},
  };
  for (const auto& c : cases) EXPECT_EQ(experienceReadout(c.survival, c.score, c.next), c.text);
}

class HudStatusPass : public HudGlTest {};

TEST_F(HudStatusPass, DrawsTheBarsAsOneBatchOfHalfTransparentQuads) {
  gPlayer.hitPoints = 125;
  gPlayer.maxHitPoints = 250;
  gPlayer.shield = 25;
  gPlayer.maxShield = 25;
  gPlayer.energy = 100;
  const auto primitives = captureOverlay(drawHudStatus);
  const auto rects = rectanglesOf(primitives);
  // Guards the indexing below; the pass may draw further rectangles after the three bars.
  ASSERT_GE(rects.size(), 3u);
  EXPECT_NEAR(rects[0].left, 63, 0.01);
  EXPECT_NEAR(rects[0].right, 63 + 62.5, 0.01);
  EXPECT_NEAR(rects[0].bottom, 11, 0.01);
  EXPECT_NEAR(rects[0].top, 26, 0.01);
  EXPECT_NEAR(rects[0].r, 1, 0.01);  // the hull's red corner at its left bottom
  EXPECT_NEAR(rects[0].g, 0.1, 0.01);
  EXPECT_NEAR(rects[0].a, 0.5, 0.01);
  EXPECT_NEAR(rects[1].right, 252 + 125, 0.01);
  EXPECT_NEAR(rects[2].right, 441 + 125, 0.01);
}

TEST_F(HudStatusPass, EndsWithTheLevelUpCheck) {
  CurrentGame& game = currentGame();
  game.score = 60;
  // The score of 60 is already past 50, so a single pass must both flag the level-up and move the
  // threshold on to 500.
  game.nextLevelScore = 50;
  captureOverlay(drawHudStatus);
  EXPECT_TRUE(gPlayer.levelUp);
  EXPECT_EQ(game.nextLevelScore, 500);
}

TEST_F(HudStatusPass, TheRadioMessageRunsDownWhileShown) {
  showHudMessage("We are all set, thanks for your help!", 1);
  gFrameClock.frameStep = 100;
  captureOverlay(drawHudStatus);
  // The timer starts at 0.8 and the one pass takes off 0.005 * 0.01 * 100 = 0.005, which leaves
  // 0.795. The loss scales with the frame step.
  EXPECT_NEAR(gHudMessage.timer, 0.8 - 0.005 * 0.01 * 100, 1e-6);
}

}  // namespace
