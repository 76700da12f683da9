// Shields, hulls and what a hit costs; blasts, explosions, ramming and shield recharge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/damage.h"
#include "combat/world.h"
#include "combat_fixture.h"

namespace {

// One row of the table: shield and hull before the shot, its damage, and both values expected
// afterwards. hullHit stands for the hull flash, not for lost hull points, so a row can expect the
// flash while hullAfter equals hull.
struct ShipHitCase {
  float shield, hull;
  int damage;
  float shieldAfter, hullAfter;
  bool hullHit;
};

// The shield is not clamped when it breaks. In the first row 10 - 30 leaves the shield at -20, and
// the same 20 comes off the hull, 100 - 20 = 80. A shield already at 0 or below is left as it is,
// and the hull takes all 30.
TEST_F(CollisionsTest, ShotsTakeTheShieldFirstAndTheOverflowFromTheHull) {
  const ShipHitCase cases[] = {
      {10, 100, 30, -20, 80, true},   // the shield breaks, 20 gets through
      {50, 100, 30, 20, 100, false},  // the shield holds
      {30, 100, 30, 0, 100, true},    // broken exactly: nothing gets through, the hull still flashes
      {0, 100, 30, 0, 70, true},      // no shield
      {-5, 100, 30, -5, 70, true},    // a shield below 0 is down
      {0, 20, 30, 0, -10, true},      // destroyed
  };
  for (const ShipHitCase& c : cases) {
    // A fresh world for each row removes the ship hit before and puts the player back at (0, 200),
    // well away from the shot.
    resetCombatWorld();
    Ship& ship = placeTestShip(3, 0, 0, 2, c.shield, c.hull);
    Particle shot = testShot(0.5f, 0, c.damage, 0);
    // hitTest returns false when the shot was stopped and true when it flies on. A stopped shot
    // also has its damage set to 0, which keeps it from hurting a second target.
    EXPECT_FALSE(hitTest(shot));
    EXPECT_FLOAT_EQ(ship.shield, c.shieldAfter) << c.shield << " " << c.hull;
    EXPECT_FLOAT_EQ(ship.hitPoints, c.hullAfter) << c.shield << " " << c.hull;
    EXPECT_TRUE(ship.wasHit);
    EXPECT_EQ(ship.hullFlash, c.hullHit ? 280 : 0);
    // The recharge delay starts only if the shield was up before the hit. The rows that begin at 0
    // or -5 keep a delay of 0.
    EXPECT_FLOAT_EQ(ship.shieldDelay, c.shield > 0 ? 1000 : 0);
    EXPECT_EQ(shot.damage, 0);
    EXPECT_EQ(shot.deathEffect, 3);  // the player's side, no effect of its own
  }
}

// Unlike a ship, the player loses no hull to the overflow: 5 - 30 leaves the shield at -25 and the
// hull at its full 250. The negative value lasts until the next recharge call, which raises it to
// 0.
TEST_F(CollisionsTest, PlayerShieldTakesTheWholeHitAndComesBackAtZero) {
  gPlayer.position = Vec3(0, 0, 0);
  gPlayer.shield = 5;
  Particle shot = testShot(0.5f, 0, 30, 2);
  EXPECT_FALSE(hitTest(shot));
  EXPECT_FLOAT_EQ(gPlayer.shield, -25);
  EXPECT_FLOAT_EQ(gPlayer.hitPoints, 250);
  EXPECT_FLOAT_EQ(gPlayer.shieldDelay, 500);
  EXPECT_FLOAT_EQ(gPlayer.shieldFlash, 0.55f);
  EXPECT_EQ(shot.deathEffect, 1);

  // The next controller frame: the shield is 0 and waits for its delay to run out.
  rechargePlayerShield(gPlayer, 40);
  EXPECT_FLOAT_EQ(gPlayer.shield, 0);
  // A step of 40 takes 40 x 0.01 = 0.4 off the delay of 500, and the shield gains nothing while
  // any delay is left.
  EXPECT_FLOAT_EQ(gPlayer.shieldDelay, 499.6f);

  // A hit with the shield down goes to the hull.
  Particle second = testShot(0.5f, 0, 30, 2);
  EXPECT_FALSE(hitTest(second));
  // The shield is now 0, so all 30 points reach the hull: 250 - 30 = 220.
  EXPECT_FLOAT_EQ(gPlayer.hitPoints, 220);
  EXPECT_EQ(gPlayer.hullFlash, 600);
}

TEST_F(CollisionsTest, InvinciblePlayerStopsTheShotAndLosesNothing) {
  gPlayer.position = Vec3(0, 0, 0);
  gWorld.clocks.invincibilityTimer = 1;
  // Both paths are tried, shield up and shield down, since a hit would otherwise cost shield in
  // the first and hull in the second.
  for (float shield : {25.0f, 0.0f}) {
    gPlayer.shield = shield;
    Particle shot = testShot(0, 0.5f, 30, 1);
    shot.fade = 1;
    EXPECT_FALSE(hitTest(shot));
    EXPECT_EQ(shot.damage, 0);
    EXPECT_EQ(shot.deathEffect, 0);  // a fading shot keeps having none
    EXPECT_FLOAT_EQ(gPlayer.shield, shield);
    EXPECT_FLOAT_EQ(gPlayer.hitPoints, 250);
    EXPECT_EQ(gPlayer.hullFlash, 0);
  }
}

TEST_F(CollisionsTest, ShotsPassTheirOwnSideAndTheyMissOutsideTheRadius) {
  gPlayer.position = Vec3(0, 0, 0);
  placeTestShip(0, 20, 0, 1, 10, 100);
  Particle ownSide = testShot(0, 0, 10, 0);  // the player's shot does not hit the player
  EXPECT_TRUE(hitTest(ownSide));
  Particle teammate = testShot(20, 0, 10, 1);  // nor a ship its own team
  EXPECT_TRUE(hitTest(teammate));
  // Shield radius 2 + half the size 1: 2.9 away hits, 3.1 misses; the hull radius is tried too.
  Particle near = testShot(2.9f, 0, 1, 3);
  // testShot makes shots of size 2 by default, so the reach here is 2 + 1 = 3. Side 3 is neither
  // the player's nor the ship's, and the ship at x 20 is too far away to matter.
  EXPECT_FALSE(hitTest(near));
  Particle far = testShot(3.1f, 0, 1, 3);
  EXPECT_TRUE(hitTest(far));
  EXPECT_EQ(far.damage, 1);
}

// The rock reaches 8.2 x 0.3 = 2.46 from its centre and the ship 2.3, so the shot at x 0.2 lies
// inside both. Only the order of the tests decides which one is hit.
TEST_F(CollisionsTest, ShotOverlappingARockAndAShipHitsTheRockOnly) {
  Rock& rock = placeTestRock(7, 0, 0, 0.3f);
  Ship& ship = placeTestShip(0, 0.5f, 0, 2, 10, 100);
  Particle shot = testShot(0.2f, 0, 5, 0);
  EXPECT_FALSE(hitTest(shot));
  EXPECT_EQ(rock.hitPoints, 150 - 5);
  EXPECT_FLOAT_EQ(ship.shield, 10);
  EXPECT_FALSE(ship.wasHit);
  // The surviving rock is nudged along the shot: |0.3 - 2| x 0.00008 x 5 of its velocity.
  EXPECT_FLOAT_EQ(rock.velocity.y, 1.7f * 0.00008f * 5);
}

// Slot 9 is filled first and lies nearer to the shots than slot 4, so neither the order of placing
// nor the distance can explain why slot 4 is hit.
TEST_F(CollisionsTest, LowestSlotIsHitFirstAndMissilesBeforeThePlayerAndShips) {
  gPlayer.position = Vec3(0, 0, 0);
  Ship& high = placeTestShip(9, 0, 0, 2, 0, 100);
  Ship& low = placeTestShip(4, 0.3f, 0, 3, 0, 100);
  Particle first = testShot(0, 0, 5, 1);
  EXPECT_FALSE(hitTest(first));
  EXPECT_FLOAT_EQ(gPlayer.shield, 20);  // the player comes before any ship
  // With no hull left the player is passed over, so the next shot at the same point goes on to the
  // ships.
  gPlayer.hitPoints = 0;
  Particle second = testShot(0, 0, 5, 1);
  EXPECT_FALSE(hitTest(second));
  EXPECT_FLOAT_EQ(low.hitPoints, 95);
  EXPECT_FLOAT_EQ(high.hitPoints, 100);
  Missile& missile = placeTestMissile(12, 1, 1, 2, 0);
  Particle third = testShot(0, 0, 5, 1);
  EXPECT_FALSE(hitTest(third));
  EXPECT_TRUE(missileFree(missile));
  // Still 95 from the second shot: the missile used up the third one before any ship was tried.
  EXPECT_FLOAT_EQ(low.hitPoints, 95);
}

TEST_F(CollisionsTest, ShipKillsGiveExperienceInTheCampaignAndCountInSurvival) {
  for (bool survival : {false, true}) {
    resetCombatWorld();
    currentGame().survival = survival;
    // The damage of 10 equals the hull, so reaching exactly 0 destroys the ship. The experience of
    // 25 differs from the 1 that a survival kill adds, which keeps the two ways of scoring apart.
    placeTestShip(0, 0, 0, 2, 0, 10).expValue = 25;
    placeTestShip(1, 30, 0, 2, 0, 10).expValue = 25;
    Particle byPlayer = testShot(0, 0, 10, 0);
    EXPECT_FALSE(hitTest(byPlayer));
    EXPECT_EQ(currentGame().score, survival ? 1 : 25) << survival;
    Particle byAlly = testShot(30, 0, 10, 1);  // kills by other sides earn nothing
    EXPECT_FALSE(hitTest(byAlly));
    EXPECT_EQ(currentGame().score, survival ? 1 : 25) << survival;
    EXPECT_TRUE(freeSlot(gShips.ships[1]));
  }
}

// A blast is five particles of which only the first carries damage. That one is spent on the
// lowest slot it overlaps, so the ship in slot 5 keeps its full hull although it is also in reach.
TEST_F(CollisionsTest, BlastHurtsOnlyTheFirstTargetWithinItsReach) {
  Ship& first = placeTestShip(2, 0, 0, 2, 0, 100);
  Ship& second = placeTestShip(5, 0.5f, 0.5f, 3, 0, 100);
  Ship& outside = placeTestShip(6, 9, 0, 2, 0, 100);  // beyond half the size (<= 5.5) + 2.3
  blast(0, 0, 1, 20);
  ASSERT_EQ(gParticles.count, 5);
  EXPECT_EQ(gParticles.particles[0].damage, 20);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(gParticles.particles[i].damage, 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gParticles.particles[i].hostile, 1);
    EXPECT_LE(std::fabs(gParticles.particles[i].velocity.x), 0.05f);  // stationary but for the jitter
    EXPECT_EQ(gParticles.particles[i].fade, 1);
  }
  // Each update runs the hit tests again. Over forty frames the hull must drop only once, 100 - 20
  // = 80.
  for (int frame = 0; frame < 40; ++frame) updateParticles(gParticles, {40, 40, false, false});
  EXPECT_FLOAT_EQ(first.hitPoints, 80);
  EXPECT_FLOAT_EQ(second.hitPoints, 100);
  EXPECT_FLOAT_EQ(outside.hitPoints, 100);
}

TEST_F(CollisionsTest, AsteroidShipsBurstIntoOneHarmfulCloudOthersIntoSparksAndAFlash) {
  explodeShip(5, 5, 3.0f, ShipRole::Asteroid);
  ASSERT_EQ(gParticles.count, 1);
  const Particle& cloud = gParticles.particles[0];
  EXPECT_EQ(cloud.damage, 5);
  EXPECT_EQ(cloud.hostile, 20);  // a side no ship belongs to: it hurts everybody
  EXPECT_EQ(cloud.deathEffect, 0);
  EXPECT_FLOAT_EQ(gWorld.clocks.screenFlash, 0);

  // Without this the cloud from the first explosion would be counted among the sparks of the
  // second.
  clearParticles(gParticles);
  explodeShip(5, 5, 2.3f, ShipRole::Normal);
  // The number of sparks grows with the size passed in: 2.3 x 20 + 10 = 56.
  EXPECT_EQ(gParticles.count, int(2.3f * 20 + 10));
  for (int i = 0; i < gParticles.count; ++i) {
    const Particle& spark = gParticles.particles[i];
    EXPECT_EQ(spark.damage, 0);
    EXPECT_LE(std::abs(spark.position.x - 5), 28 / 20.0f + 0.06f);
  }
  EXPECT_FLOAT_EQ(gWorld.clocks.screenFlash, 0.4f);
}

TEST_F(CollisionsTest, ShipDeathMayDropABonusWhereTheShipWas) {
  int drops = 0;
  // A drop depends on the random sequence, so one explosion proves nothing. The fixture restarts
  // that sequence, which makes the forty attempts repeatable.
  for (int attempt = 0; attempt < 40; ++attempt) {
    // Emptying the table each time means that item 0, read below, can only come from this
    // explosion.
    clearBonusItems(gBonusItems);
    explodeShip(7, -3, 2.3f, ShipRole::Normal);
    if (liveBonusItemCount(gBonusItems) == 0) continue;
    ++drops;
    EXPECT_FLOAT_EQ(gBonusItems.items[0].position.x, 7);
    EXPECT_FLOAT_EQ(gBonusItems.items[0].position.y, -3);
  }
  // Without at least one drop the position checks above would never have run.
  EXPECT_GT(drops, 0);
}

TEST_F(CollisionsTest, PlayerExplosionIsAHarmlessGridOfDebrisAndAFlash) {
  explodePlayer(10, 20);
  ASSERT_EQ(gParticles.count, 121);
  float lowX = 1e9f, highX = -1e9f;
  for (int i = 0; i < gParticles.count; ++i) {
    const Particle& p = gParticles.particles[i];
    EXPECT_EQ(p.damage, 0);
    EXPECT_EQ(p.hostile, -1);
    lowX = std::min(lowX, p.position.x);
    highX = std::max(highX, p.position.x);
  }
  EXPECT_NEAR(lowX, 9, 0.06f);
  EXPECT_NEAR(highX, 11, 0.06f);
  EXPECT_FLOAT_EQ(gWorld.clocks.screenFlash, 0.4f);
}

// The first half rams the player, the second runs with the player dead so that the search goes on
// to the ships. In both the rammer is destroyed and whatever it met is slowed.
TEST_F(CollisionsTest, AsteroidRamsThePlayerOrTheFirstShipItMeets) {
  gPlayer.position = Vec3(0, 0, 0);
  gPlayer.velocity = Vec3(0.4f, 0, 0);
  Ship& asteroid = placeTestShip(8, 3, 0, 2, 0, 50);
  setShipRole(gShips, 8, ShipRole::Asteroid);
  asteroid.radius = 1.5f;  // 3 < shield radius 2 + 1.5
  ramWithShip(8);
  EXPECT_FLOAT_EQ(gPlayer.velocity.x, 0.1f);
  EXPECT_TRUE(freeSlot(asteroid));
  ASSERT_GE(gParticles.count, 5);
  // The ram leaves a blast of 15 on the rammer's own side, team 2. The count above is a minimum
  // because the asteroid's own explosion may add particles.
  EXPECT_EQ(gParticles.particles[0].damage, 15);
  EXPECT_EQ(gParticles.particles[0].hostile, 2);

  clearParticles(gParticles);
  gPlayer.hitPoints = 0;  // a dead player is not rammed
  // The first ram freed slot 8, so the rammer has to be built again.
  Ship& rammer = placeTestShip(8, 3, 0, 2, 0, 50);
  setShipRole(gShips, 8, ShipRole::Asteroid);
  Ship& later = placeTestShip(20, 4, 0, 3, 0, 100);
  Ship& earlier = placeTestShip(10, 2, 1, 3, 0, 100);
  // Slot 1 is the lowest and the nearest, yet it is passed over because it is an asteroid too.
  // Slot 10 is then met before slot 20, although it was placed later.
  Ship& otherRock = placeTestShip(1, 3, 0.5f, 3, 0, 100);
  setShipRole(gShips, 1, ShipRole::Asteroid);
  later.speed = earlier.speed = otherRock.speed = 0.2f;
  ramWithShip(8);
  EXPECT_TRUE(freeSlot(rammer));
  // The rammed ship keeps half its speed, 0.2 to 0.1. All three start equal, so the one that
  // changed is the one that was met.
  EXPECT_FLOAT_EQ(earlier.speed, 0.1f);
  EXPECT_FLOAT_EQ(later.speed, 0.2f);
  EXPECT_FLOAT_EQ(otherRock.speed, 0.2f);
}

// The boss touches within 12 + 2 = 14: at 14.5 nothing happens, at 13.5 the hull goes from 250
// straight to 0, whatever shield the player has.
TEST_F(CollisionsTest, BossTouchingThePlayerKillsAtOnce) {
  gPlayer.position = Vec3(0, 0, 0);
  Ship& boss = placeTestShip(0, 14.5f, 0, 2, 100, 1000);
  setShipRole(gShips, 0, ShipRole::Boss);
  boss.radius = 12;  // reaches the player within 12 + shield radius 2
  ramWithShip(0);
  EXPECT_FLOAT_EQ(gPlayer.hitPoints, 250);
  boss.position.x = 13.5f;
  ramWithShip(0);
  EXPECT_FLOAT_EQ(gPlayer.hitPoints, 0);
  EXPECT_FLOAT_EQ(boss.shieldFlash, 0.55f);
}

// Shared by the ship and player tests below. Each row is one recharge call with a step of 40.
struct RechargeCase {
  float shield, maxShield, delay;
  float shieldAfter, delayAfter;
};

TEST_F(CollisionsTest, ShipShieldsRechargeAfterTheirDelay) {
  const RechargeCase cases[] = {
      {10, 50, 0, 10.4f, 0},     // 0.01 per step unit
      {49.9f, 50, 0, 50, 0},     // capped at the maximum
      {-20, 50, 0, -19.6f, 0},   // a broken shield climbs back from below 0
      {10, 50, 100, 10, 99.6f},  // the delay runs out first
      {50, 50, 100, 50, 99.6f},  // a full shield still counts its delay down
  };
  for (const RechargeCase& c : cases) {
    Ship ship;
    ship.shield = c.shield;
    ship.maxShield = c.maxShield;
    ship.shieldDelay = c.delay;
    rechargeShipShield(ship, 40);
    EXPECT_FLOAT_EQ(ship.shield, c.shieldAfter) << c.shield << " " << c.delay;
    EXPECT_FLOAT_EQ(ship.shieldDelay, c.delayAfter) << c.shield << " " << c.delay;
  }
}

// The rate is 0.005 per step unit, so 40 units add 0.2. A negative shield is raised to 0 even
// while the delay still runs, as the last row shows, whereas a ship's shield climbs from where it
// was.
TEST_F(CollisionsTest, PlayerShieldRechargesAtHalfTheShipRate) {
  const RechargeCase cases[] = {
      {10, 25, 0, 10.2f, 0},
      {24.9f, 25, 0, 25, 0},
      {-25, 25, 0, 0.2f, 0},  // a negative shield becomes 0 first
      {-25, 25, 500, 0, 499.6f},
  };
  for (const RechargeCase& c : cases) {
    gPlayer.shield = c.shield;
    gPlayer.maxShield = c.maxShield;
    gPlayer.shieldDelay = c.delay;
    rechargePlayerShield(gPlayer, 40);
    EXPECT_FLOAT_EQ(gPlayer.shield, c.shieldAfter) << c.shield << " " << c.delay;
    EXPECT_FLOAT_EQ(gPlayer.shieldDelay, c.delayAfter) << c.shield << " " << c.delay;
  }
}

}  // namespace
