/*
 * Checks how ships enter the table and what the slot setters leave behind. spawnShip takes a
 * class, a level index and a side, fills the lowest free slot and returns its number, or -1 when
 * there is none. Its result also depends on the player's position, the Survival state and the
 * random generator, so the setup resets all three along with the table. The side passed in is one
 * higher than the team stored: 1 becomes team 0 and 3 becomes team 2.
 */
#include <gtest/gtest.h>

#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/random.h"

namespace {

class ShipTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clearShips(table);
    currentGame() = CurrentGame();
    gPlayer = PlayerShip();
    // Restarts the random sequence, so that a test draws the same positions whatever ran before
    // it.
    resetGameRand();
  }
  ShipTable table;
};

TEST_F(ShipTableTest, FullTableSpawnsNothingAndChangesNothing) {
  for (int slot = 0; slot < kShipSlots; ++slot) {
    setShipClass(table, slot, slot % 9);
    // Starts at 1 because 0 would mark the slot as free; a different value per slot also makes an
    // overwritten one show.
    setShipHitPoints(table, slot, 1 + slot);
  }
  const ShipTable before = table;
  EXPECT_EQ(spawnShip(3, 2, 2, table), -1);
  for (int slot = 0; slot < kShipSlots; ++slot) {
    EXPECT_EQ(table.ships[size_t(slot)].hitPoints, before.ships[size_t(slot)].hitPoints);
    EXPECT_EQ(table.ships[size_t(slot)].shipClass, before.ships[size_t(slot)].shipClass);
  }
}

TEST_F(ShipTableTest, SpawnTakesTheLowestFreeSlotAndZeroHitPointsCountAsFree) {
  setShipHitPoints(table, 0, 50);
  setShipHitPoints(table, 1, 0);  // exactly 0: free
  setShipHitPoints(table, 2, 50);
  EXPECT_EQ(spawnShip(0, 0, 2, table), 1);
  // Slot 1 is taken by the first spawn and slot 2 was live from the start, so the next free one is
  // 3.
  EXPECT_EQ(spawnShip(0, 0, 2, table), 3);
  EXPECT_EQ(liveShipCount(table), 4);
}

TEST_F(ShipTableTest, AllyArrivesWithoutShieldNearThePlayer) {
  gPlayer.position = Vec3(100, -50, 0);
  const int slot = spawnShip(4, 3, 1, table);
  // A failed spawn returns -1, which would become a huge index in the size_t cast.
  ASSERT_GE(slot, 0);
  const Ship& ship = table.ships[size_t(slot)];
  EXPECT_EQ(ship.team, 0);
  EXPECT_EQ(ship.shield, 0);
  EXPECT_EQ(ship.maxShield, 0);
  EXPECT_EQ(ship.hitPoints, 175);
  // The player is at (100, -50), so these are distances from the player on each axis.
  EXPECT_LE(std::abs(ship.position.x - 100), 30.0f);
  EXPECT_LE(std::abs(ship.position.y + 50), 30.0f);
}

// level is the index passed to spawnShip. The ship is built for index + 1, and the top speed is (4
// x that level + a class constant) x 0.005: class 0 at index 2 gives 104 x 0.005 = 0.52.
struct SpawnCase {
  int shipClass;
  float level;
  int hitPoints, shield, expValue, weapon;
  float maxSpeed;
};

TEST_F(ShipTableTest, SpawnStatisticsFollowTheLevel) {
  // level index 2 spawns at level 3
  const SpawnCase cases[] = {
      {0, 2, 100, 50, 30, 1, (4 * 3 + 92) * 0.005f},       {1, 2, 100, 50, 66, 4, (4 * 3 + 88) * 0.005f},
      {5, 2, 125, 50, 100, 1, (4 * 3 + 90) * 0.005f},      {6, 0, 50, 150, 6, 0, (4 * 1 + 102) * 0.005f},
      {7, 1.5f, 100, 50, 12, 2, (4 * 2.5f + 84) * 0.005f},  // 2.5 x 5 = 12.5 truncated
  };
  for (const SpawnCase& c : cases) {
    // Without this each case would land one slot further on, and the checks read slot 0.
    clearShips(table);
    const int slot = spawnShip(c.shipClass, c.level, 3, table);
    ASSERT_EQ(slot, 0);
    const Ship& ship = table.ships[0];
    EXPECT_EQ(ship.hitPoints, c.hitPoints) << c.shipClass;
    EXPECT_EQ(ship.shield, c.shield) << c.shipClass;
    EXPECT_EQ(ship.expValue, c.expValue) << c.shipClass;
    EXPECT_EQ(ship.weaponKind, c.weapon) << c.shipClass;
    EXPECT_FLOAT_EQ(ship.maxSpeed, c.maxSpeed) << c.shipClass;
    EXPECT_EQ(ship.team, 2);
    EXPECT_EQ(ship.sightRange, 1500);
    EXPECT_EQ(ship.role, ShipRole::Normal);
    EXPECT_EQ(ship.mode, ShipMode::Free);
  }
}

// Neither the level index, the side asked for nor the Survival clock may change class 8. At 400
// seconds the Survival rule would otherwise give level (400 / 40 + 1) x 4 = 44.
TEST_F(ShipTableTest, CarrierIsAlwaysTheSameHostileShip) {
  for (bool survival : {false, true}) {
    currentGame().survival = survival;
    currentGame().survivalSeconds = 400;
    clearShips(table);
    const int slot = spawnShip(8, 7, 1, table);  // asked for as an ally
    ASSERT_EQ(slot, 0);
    const Ship& ship = table.ships[0];
    EXPECT_EQ(ship.team, 1) << survival;
    EXPECT_EQ(ship.sightRange, 400);
    EXPECT_EQ(ship.hitPoints, 1000);
    EXPECT_EQ(ship.shield, 250);
    EXPECT_EQ(ship.expValue, 5000);
    EXPECT_FLOAT_EQ(ship.maxSpeed, 0.95f);
    EXPECT_EQ(ship.hitRadius, 8.3f);
  }
}

TEST_F(ShipTableTest, SurvivalEnemiesUseTheClockAndSpawnFarAway) {
  currentGame().survival = true;
  currentGame().survivalSeconds = 80;  // level (80 / 40 + 1) x 4 = 12
  const int slot = spawnShip(3, 0, 2, table);
  const Ship& ship = table.ships[size_t(slot)];
  EXPECT_EQ(ship.hitPoints, 15);
  EXPECT_EQ(ship.shield, 0);
  // Ten points per level for this class: 12 x 10 = 120. The top speed uses the same level: (48 +
  // 92) x 0.005 = 0.7.
  EXPECT_EQ(ship.expValue, 120);
  EXPECT_FLOAT_EQ(ship.maxSpeed, (4 * 12 + 92) * 0.005f);
  EXPECT_LE(std::abs(ship.position.x), 400.0f);
  // An ally in Survival keeps the campaign level and arrives close.
  const int ally = spawnShip(3, 0, 1, table);
  EXPECT_FLOAT_EQ(table.ships[size_t(ally)].maxSpeed, (4 * 1 + 92) * 0.005f);
  EXPECT_LE(std::abs(table.ships[size_t(ally)].position.x), 30.0f);
}

TEST_F(ShipTableTest, SpeedValueAndExperienceSetter) {
  setShipClass(table, 0, 2);
  setShipExpValue(table, 0, 10);
  EXPECT_FLOAT_EQ(table.ships[0].maxSpeed, 0.35f);
  // Replaces the top speed left by the calls before it: 80 x 0.005 = 0.4.
  setShipSpeed(table, 0, 80);
  EXPECT_FLOAT_EQ(table.ships[0].maxSpeed, 0.4f);
}

// The fields are first filled with values that differ from the preset, so one that the setter
// forgot would keep its old value and fail. The reference stays valid because the setter writes
// into the slot in place.
TEST_F(ShipTableTest, ClassSetterResetsTheSlotToThePreset) {
  Ship& ship = table.ships[7];
  ship.target = 12;
  ship.cloaked = true;
  ship.cloakTimer = 40;
  ship.speed = 0.3f;
  ship.heading = 123;
  ship.velocity = Vec3(1, 2, 3);
  ship.fireCooldown = 5;
  ship.shieldDelay = 100;
  ship.shieldSpin = 30;
  ship.shieldFlash = 0.5f;
  ship.evading = true;
  ship.evadeTurn = 90;
  ship.evadeTurned = 20;
  ship.wasHit = true;
  setShipClass(table, 7, 4);
  EXPECT_EQ(ship.shipClass, 4);
  EXPECT_EQ(ship.radius, 5.0f);
  EXPECT_EQ(ship.hitRadius, 3.0f);
  EXPECT_EQ(ship.exhaustOffset, 180.0f);
  EXPECT_EQ(ship.target, kNoTarget);
  EXPECT_FALSE(ship.cloaked);
  EXPECT_EQ(ship.cloakTimer, 0);
  EXPECT_EQ(ship.speed, 0);
  EXPECT_EQ(ship.heading, 0);
  EXPECT_EQ(length(ship.velocity), 0);
  EXPECT_EQ(ship.fireCooldown, 0);
  EXPECT_EQ(ship.shieldDelay, 0);
  EXPECT_EQ(ship.shieldSpin, 0);
  EXPECT_EQ(ship.shieldFlash, 0);
  EXPECT_FALSE(ship.evading);
  EXPECT_EQ(ship.evadeTurn, 0);
  EXPECT_EQ(ship.evadeTurned, 0);
  EXPECT_FALSE(ship.wasHit);
}

TEST_F(ShipTableTest, StartCloakedDrawsTheTimer) {
  setShipClass(table, 0, 2);
  // Reset after the class setter and again after the trial draw, so that startCloaked gets the
  // very number drawn here. The timer lies between 0 and 299.
  resetGameRand();
  const int expected = gameRand() % 300;
  resetGameRand();
  startCloaked(table, 0);
  EXPECT_TRUE(table.ships[0].cloaked);
  EXPECT_EQ(table.ships[0].cloakTimer, float(expected));
}

}  // namespace
