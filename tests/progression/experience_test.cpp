// Experience, the ship-level ladder and the attribute operations of the Ship Abilities page.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/experience.h"
#include "combat/world.h"
#include "core/radio_message.h"
#include "render/particles.h"

namespace {

// Resets the game, player, HUD message and particles that the experience code changes. No GL
// context is needed, as labels are checked as particle data and never drawn.
class ExperienceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    currentGame() = CurrentGame();
    // The fresh CurrentGame comes first so that a Survival flag set by an earlier test cannot
    // influence the new game.
    startNewGame(currentGame());
    gPlayer = PlayerShip();
    gHudMessage = HudMessage();
    clearParticles(gParticles);
  }
  // A reference to the global itself: what a test writes here is what checkLevelUp and the
  // attribute functions read.
  CurrentGame& game = currentGame();
};

// The label keeps its format and its number apart: the text stays "+%d" and 120 travels in
// parameter.
TEST_F(ExperienceTest, GainedExperienceRaisesTheScoreAndFloatsALabel) {
  gainExperience(120, Vec3(4, 5, 0));
  EXPECT_EQ(game.score, 120);
  ASSERT_EQ(gParticles.count, 1);
  const Particle& label = gParticles.particles[0];
  EXPECT_EQ(label.type, NumberText);
  EXPECT_STREQ(label.text, "+%d");
  EXPECT_EQ(label.parameter, 120);
  EXPECT_FLOAT_EQ(label.position.x, 4);
  EXPECT_FLOAT_EQ(label.velocity.y, 0.14f);
  EXPECT_EQ(label.damage, 0);
}

// A score of 40 is short of the first rung at 50. At 1600 three rungs are already passed, but each
// call climbs just one, granting four points each time, 12 in all.
TEST_F(ExperienceTest, AJumpOfExperienceClimbsOneLevelPerFrame) {
  game.score = 40;
  checkLevelUp(gPlayer);
  EXPECT_EQ(game.shipLevel, 0);
  EXPECT_FALSE(gPlayer.levelUp);

  game.score = 1600;
  // The rung just passed becomes lastLevelScore and the one above it nextLevelScore, so the first
  // call leaves 50 and 500.
  const double floors[] = {50, 500, 1500};
  const int thresholds[] = {500, 1500, 5000};
  for (int frame = 0; frame < 3; ++frame) {
    checkLevelUp(gPlayer);
    EXPECT_EQ(game.lastLevelScore, floors[frame]) << "frame " << frame;
    EXPECT_EQ(game.nextLevelScore, thresholds[frame]);
    EXPECT_EQ(game.shipLevel, frame + 1);
    EXPECT_EQ(game.attributePoints, 4 * (frame + 1));
  }
  EXPECT_TRUE(gPlayer.levelUp);
  checkLevelUp(gPlayer);  // 1600 is short of 5000: nothing more
  EXPECT_EQ(game.shipLevel, 3);
  EXPECT_EQ(game.lastLevelScore, 1500);
}

// Placed on the ladder by hand, with 200000 as the next rung. The first call still gives a level;
// the second, at exactly 300000, shows that reaching a rung is enough and gives regeneration with
// no level or points.
TEST_F(ExperienceTest, TheTopOfTheLadderGrantsRegenerationInsteadOfALevel) {
  game.score = 250000;
  game.lastLevelScore = 100000;
  game.nextLevelScore = 200000;
  game.shipLevel = 8;
  checkLevelUp(gPlayer);
  EXPECT_EQ(game.shipLevel, 9);
  EXPECT_EQ(game.attributePoints, 3);  // the 200000 rung grants three
  EXPECT_EQ(game.nextLevelScore, 300000);
  EXPECT_FALSE(game.regenerationGained);

  game.score = 300000;
  // Cleared by hand so that the check below speaks for the second call alone.
  gPlayer.levelUp = false;
  checkLevelUp(gPlayer);
  EXPECT_TRUE(game.regenerationGained);
  EXPECT_EQ(game.lastLevelScore, 300000);
  EXPECT_EQ(game.shipLevel, 9);
  EXPECT_EQ(game.attributePoints, 3);
  EXPECT_FALSE(gPlayer.levelUp);
  ASSERT_NE(gHudMessage.text, nullptr);
  EXPECT_STREQ(gHudMessage.text, "Self Regeneration ability gained!");
  EXPECT_GT(gHudMessage.timer, 0);

  // Emptied so that a repeated announcement would show as a text that is not null.
  gHudMessage = HudMessage();
  game.score = 900000;
  checkLevelUp(gPlayer);  // once only
  EXPECT_EQ(gHudMessage.text, nullptr);
}

TEST_F(ExperienceTest, SurvivalNeverLevelsUp) {
  // Set before startNewGame, which then starts the ship at level 6. The check below expects that
  // same level, so the score has moved nothing.
  game.survival = true;
  startNewGame(game);
  game.score = 400000;  // kills, far beyond every rung
  checkLevelUp(gPlayer);
  EXPECT_EQ(game.shipLevel, 6);
  EXPECT_FALSE(game.regenerationGained);
  EXPECT_FALSE(gPlayer.levelUp);
}

// Gives the five attributes different levels, so a value copied to the wrong field shows up. Hull
// and shield are filled last because their maximums come from applyAttributeLevels.
class AttributeTest : public ExperienceTest {
 protected:
  void SetUp() override {
    ExperienceTest::SetUp();
    game.attributeLevels = {2, 3, 4, 5, 6};
    applyAttributeLevels(gPlayer, game);
    gPlayer.hitPoints = gPlayer.maxHitPoints;
    gPlayer.shield = gPlayer.maxShield;
  }
};

// Levels are listed as engine, armour, shield, weapon 1, weapon 2. The maximums in these tests fit
// 200 + 50 per armour level and 25 per shield level: armour 3 gives 350, shield 4 gives 100.
TEST_F(AttributeTest, TheShipCarriesTheGamesLevels) {
  EXPECT_EQ(gPlayer.engineLevel, 2);
  EXPECT_EQ(gPlayer.armorLevel, 3);
  EXPECT_EQ(gPlayer.shieldLevel, 4);
  EXPECT_EQ(gPlayer.weapon1Level, 5);
  EXPECT_EQ(gPlayer.weapon2Level, 6);
  EXPECT_EQ(gPlayer.maxHitPoints, 350);
  EXPECT_EQ(gPlayer.maxShield, 100);
}

TEST_F(AttributeTest, RaisingSpendsAPointAndRaisesTheMaximum) {
  game.attributePoints = 2;
  ASSERT_TRUE(raiseAttribute(gPlayer, ArmourAttribute));
  EXPECT_EQ(game.attributeLevels[ArmourAttribute], 4);
  EXPECT_EQ(gPlayer.armorLevel, 4);
  EXPECT_EQ(game.attributePoints, 1);
  EXPECT_EQ(gPlayer.maxHitPoints, 400);
  EXPECT_EQ(gPlayer.hitPoints, 350);  // raising the maximum does not mend the hull
  ASSERT_TRUE(raiseAttribute(gPlayer, EngineAttribute));
  EXPECT_EQ(gPlayer.engineLevel, 3);
  EXPECT_EQ(game.attributePoints, 0);
  EXPECT_FALSE(raiseAttribute(gPlayer, EngineAttribute));  // no points left
  EXPECT_EQ(gPlayer.engineLevel, 3);
}

// A refused change costs nothing: the points stay at 5 at either limit. A lowering that succeeds
// hands a point back, making 6.
TEST_F(AttributeTest, LevelsStayBetweenOneAndEight) {
  game.attributePoints = 5;
  game.attributeLevels[Weapon1Attribute] = 8;
  game.attributeLevels[ShieldAttribute] = 1;
  // The levels were written straight into the game, so the ship has to be brought into step with
  // them first.
  applyAttributeLevels(gPlayer, game);
  EXPECT_FALSE(raiseAttribute(gPlayer, Weapon1Attribute));
  EXPECT_FALSE(lowerAttribute(gPlayer, ShieldAttribute));
  EXPECT_EQ(game.attributeLevels[Weapon1Attribute], 8);
  EXPECT_EQ(game.attributeLevels[ShieldAttribute], 1);
  EXPECT_EQ(game.attributePoints, 5);
  EXPECT_TRUE(lowerAttribute(gPlayer, Weapon1Attribute));
  EXPECT_EQ(gPlayer.weapon1Level, 7);
  EXPECT_EQ(game.attributePoints, 6);
}

// Current values are cut only where they exceed the new maximum: 340 falls to 300, while 120 stays
// under 250. Three lowerings from zero points leave three to spend.
TEST_F(AttributeTest, LoweringArmourAndShieldCutsTheCurrentValues) {
  gPlayer.hitPoints = 340;  // above the 300 of armour level 2
  ASSERT_TRUE(lowerAttribute(gPlayer, ArmourAttribute));
  EXPECT_EQ(gPlayer.maxHitPoints, 300);
  EXPECT_EQ(gPlayer.hitPoints, 300);
  ASSERT_TRUE(lowerAttribute(gPlayer, ShieldAttribute));
  EXPECT_EQ(gPlayer.maxShield, 75);
  EXPECT_EQ(gPlayer.shield, 75);
  gPlayer.hitPoints = 120;  // below the new maximum: kept
  ASSERT_TRUE(lowerAttribute(gPlayer, ArmourAttribute));
  EXPECT_EQ(gPlayer.hitPoints, 120);
  EXPECT_EQ(game.attributePoints, 3);
}

// Points are at hand and both levels lie inside the limits, so only the Survival flag can be the
// reason for the refusals.
TEST_F(AttributeTest, SurvivalShipsCannotBeRebuilt) {
  game.survival = true;
  game.attributePoints = 3;
  EXPECT_FALSE(raiseAttribute(gPlayer, EngineAttribute));
  EXPECT_FALSE(lowerAttribute(gPlayer, ArmourAttribute));
  EXPECT_EQ(game.attributeLevels[EngineAttribute], 2);
  EXPECT_EQ(game.attributeLevels[ArmourAttribute], 3);
  EXPECT_EQ(game.attributePoints, 3);
}

}  // namespace
