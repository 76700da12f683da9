// The ship update: target choice, the invisible cloaked player, break-away, the briefing gate,
// time distortion, the class 2 cloak and the DestroyAll / DestroyTarget judgement.
#include <cmath>

#include "ai_fixture.h"
#include "combat/world.h"

namespace {

using ShipUpdateTest = AiTest;

int shotCount() {
  int shots = 0;
  for (int i = 0; i < gParticles.count; ++i) shots += gParticles.particles[i].damage > 0 ? 1 : 0;
  return shots;
}

TEST_F(ShipUpdateTest, ThePlayerWinsATieThenTheLowerSlot) {
  Ship& hunter = place(4, 5, 1, 0, 0);
  // Idle candidates keep still, so every distance stays exactly 20.
  gPlayer.position = Vec3(20, 0, 0);
  place(7, 5, 2, 0, 20, 2);
  place(2, 5, 2, -20, 0, 2);
  place(1, 6, 2, 0, -5, 2).role = ShipRole::Asteroid;  // nearer, but never a target
  place(3, 5, 2, 5, 5, 2).cloaked = true;              // nearer, but unseen
  updateShips();
  EXPECT_EQ(hunter.target, PlayerTarget);

  hunter.position = Vec3(0, 0, 0);
  hunter.target = kNoTarget;
  gPlayer.hitPoints = 0;  // a destroyed player is never chosen
  updateShips();
  EXPECT_EQ(hunter.target, 2);

  // An ally never hunts the player, only the hostile ships.
  Ship& ally = place(9, 5, 0, 0, 0);
  hunter.hitPoints = 0;
  gPlayer.hitPoints = 250;
  updateShips();
  EXPECT_EQ(ally.target, 2);
}

TEST_F(ShipUpdateTest, AnUnseenCloakedPlayerLeavesTheShipCoasting) {
  currentGame().race = BlackFaith;
  gPlayer.abilityActive = 1;  // cloaked, and neither weapon has fired
  Ship& ship = place(0, 5, 1, 0, 30);
  ship.speed = 0.3f;
  float expected = 0.3f;
  for (int frame = 0; frame < 5; ++frame) {
    updateShips();
    expected *= 0.98f;
    EXPECT_EQ(ship.target, kNoTarget);
    EXPECT_FLOAT_EQ(ship.speed, expected);
  }

  gPlayer.primaryCooldown = 3;  // a shot gives the player away
  updateShips();
  EXPECT_EQ(ship.target, PlayerTarget);

  gPlayer.primaryCooldown = 0;  // reloaded: the cloak hides the player again
  updateShips();
  EXPECT_EQ(ship.target, kNoTarget);
}

TEST_F(ShipUpdateTest, BreakingAwayIgnoresTargetsUntilItEnds) {
  Ship& ship = place(0, 5, 1, 0, 8);  // inside the reach of 2 + 3 + 5 around the player
  ship.target = PlayerTarget;
  ship.fireCooldown = 30;
  updateShips();
  ASSERT_TRUE(ship.evading);
  EXPECT_EQ(ship.target, kNoTarget);
  EXPECT_GE(ship.evadeTimer, 45);
  EXPECT_LE(ship.evadeTimer, 195);
  const float cooldown = ship.fireCooldown;
  const int frames = int(ship.evadeTimer);

  int evadingFrames = 0;
  while (ship.evading && evadingFrames < 400) {
    updateShips();
    ++evadingFrames;
    if (ship.evading) {
      EXPECT_EQ(ship.target, kNoTarget);
    }
    EXPECT_EQ(ship.fireCooldown, cooldown);  // neither reloads nor fires
  }
  EXPECT_EQ(evadingFrames, frames);
  EXPECT_EQ(shotCount(), 0);
  EXPECT_NE(ship.evadeTurned, 0);

  updateShips();
  EXPECT_EQ(ship.target, PlayerTarget);
}

TEST_F(ShipUpdateTest, DuringTheBriefingNoShipMovesFiresOrCounts) {
  gMission.objective = DestroyAll;
  gMission.lineCount = 6;
  gMission.spawnTimer = 123;
  gMission.spawnInterval = 5000;
  gMission.spawnLimit = 3;
  Ship& ship = place(0, 5, 1, 0, 20);
  ship.speed = 0.4f;
  ship.target = PlayerTarget;
  place(1, 2, 1, 30, 30).cloakTimer = 0.01f;
  runFrames(50);
  EXPECT_EQ(ship.position.x, 0);
  EXPECT_EQ(ship.position.y, 20);
  EXPECT_EQ(ship.fireCooldown, 0);
  EXPECT_FALSE(gShips.ships[1].cloaked);
  EXPECT_EQ(gParticles.count, 0);
  EXPECT_EQ(liveMissileCount(gMissiles), 0);
  EXPECT_EQ(gMission.spawnTimer, 123);
  EXPECT_FALSE(gMission.complete);

  // An empty field cannot be won behind the briefing either.
  clearShips(gShips);
  gMission.spawnedCount = gMission.spawnLimit;
  gMission.lineCount = 6;
  updateShips();
  EXPECT_FALSE(gMission.complete);
  gMission.briefingProgress = 6;
  updateShips();
  EXPECT_TRUE(gMission.complete);
}

TEST_F(ShipUpdateTest, AClearFieldBringsTheNextWaveOrWins) {
  gMission.objective = DestroyAll;
  gMission.spawnedCount = 2;
  gMission.spawnLimit = 5;
  gMission.spawnInterval = 7000;
  gMission.spawnTimer = 100;
  place(0, 0, 0, 40, 0, 2);                              // an ally does not count
  place(1, 6, 20, -40, 0, 2).role = ShipRole::Asteroid;  // nor a flying asteroid
  Ship& enemy = place(2, 5, 1, 0, 60, 2);
  updateShips();
  EXPECT_EQ(gMission.spawnTimer, 100);
  EXPECT_FALSE(gMission.complete);

  enemy.hitPoints = 0;
  updateShips();
  EXPECT_EQ(gMission.spawnTimer, 7000);
  EXPECT_FALSE(gMission.complete);

  gMission.spawnedCount = 5;
  updateShips();
  EXPECT_TRUE(gMission.complete);
}

TEST_F(ShipUpdateTest, DestroyTargetIsWonWhenSlotZeroDies) {
  gMission.objective = DestroyTarget;
  Ship& target = place(0, 4, 1, 0, 100, 2);
  place(1, 5, 1, 0, -100, 2);
  updateShips();
  EXPECT_FALSE(gMission.complete);
  target.hitPoints = 0;
  updateShips();
  EXPECT_TRUE(gMission.complete);
}

TEST_F(ShipUpdateTest, TimeDistortionSlowsOnlyTheHostileSide) {
  gWorld.clocks.timeDistortionTimer = 500;
  gFrameClock.frameStep = 4;
  gPlay.unscaledStep = 40;
  // Out of each other's sight (and the player's), so both coast.
  Ship& enemy = place(0, 5, 1, 0, 5, ShipMode::Free, 1, 1);
  Ship& ally = place(1, 5, 0, 0, -5, ShipMode::Free, 1, 1);
  enemy.speed = ally.speed = 0.3f;
  updateShips();
  const float enemyMoved = std::fabs(enemy.position.y - 5);
  const float allyMoved = std::fabs(ally.position.y + 5);
  EXPECT_GT(enemyMoved, 0);
  EXPECT_NEAR(allyMoved / enemyMoved, 10, 1e-3);
}

TEST_F(ShipUpdateTest, ClassTwoShipsCloakAndUncloakOnTheirOwnClock) {
  Ship& ship = place(0, 2, 1, 500, 500, 2);
  ship.cloakTimer = 0.2f;
  updateShips();
  ASSERT_TRUE(ship.cloaked);
  EXPECT_GE(ship.cloakTimer, 200);
  EXPECT_LT(ship.cloakTimer, 500);
  ship.cloakTimer = 0.1f;
  updateShips();
  EXPECT_FALSE(ship.cloaked);
  EXPECT_GE(ship.cloakTimer, 100);
  EXPECT_LT(ship.cloakTimer, 400);
  Ship& other = place(1, 5, 1, 600, 600, 2);
  other.cloakTimer = 0.1f;
  updateShips();
  EXPECT_FALSE(other.cloaked);  // only class 2 cloaks by itself
}

TEST_F(ShipUpdateTest, BadlyDamagedShipsSmokeOutsideSurvival) {
  Ship& ship = place(0, 5, 1, 500, 500, 2);
  ship.hitPoints = 10;
  runFrames(3);
  const int campaignPuffs = gParticles.count;
  EXPECT_EQ(campaignPuffs, 3);

  clearParticles(gParticles);
  currentGame().survival = true;
  runFrames(3);
  EXPECT_EQ(gParticles.count, 0);
}

}  // namespace
