/*
 * Checks the ships that setupLevel puts into the ship table for each side, level and difficulty.
 * setUpRow begins every case with an empty table and a new Mission, while the random sequence is
 * restarted by the fixture only before each test. Placed ships are reduced to a Signature and
 * compared with signatures built from kExpectedGroups. Positions are checked apart: exact ones for
 * objective ships and two fixed layouts, minimum distances for every row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "combat/ship.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/random.h"
#include "missions/expected_ships.h"
#include "missions/mission_table.h"

namespace {

// Everything a set-up gives a ship except its place.
using Signature = std::tuple<int, int, int, int, int, int, int, float, int, float, bool>;

// The order of the fields must match the overload for ExpectedGroup. Most of them are ints, so two
// swapped fields would still compile and only the comparisons would go wrong. The casts drop any
// fraction of hit points and shield, as the expected values are whole numbers.
Signature signatureOf(const Ship& ship) {
  return {ship.team,     ship.shipClass, ship.role,       ship.mode,       int(ship.hitPoints), int(ship.shield),
          ship.expValue, ship.maxSpeed,  ship.weaponKind, ship.sightRange, ship.cloaked};
}

// The table stores speed in steps of 0.005, so 80 means 0.4. Tuples compare floats exactly,
// without a tolerance, so this product has to give the very same float as the set-up does.
Signature signatureOf(const ExpectedGroup& group, int difficulty) {
  return {group.team,
          group.shipClass,
          group.role,
          group.mode,
          group.hitPoints[std::size_t(difficulty)],
          group.shield[std::size_t(difficulty)],
          group.expValue,
          group.speed * 0.005f,
          group.weaponKind,
          group.sightRange,
          group.cloaked};
}

std::string rowName(int side, int level, int difficulty) {
  return "side " + std::to_string(side) + " level " + std::to_string(level) + " difficulty " +
         std::to_string(difficulty);
}

class StartingShipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildDegreeTables();
    resetGameRand();
  }

  void setUpRow(int side, int shownLevel, int difficulty) {
    CurrentGame game;
    game.race = game.campaignRace = Race(side);
    game.levelIndex = shownLevel - 1;
    game.difficulty = difficulty;
    mission = Mission();
    clearShips(ships);
    setupLevel(game, ships, mission);
  }

  const Ship& ship(int slot) const { return ships.ships[std::size_t(slot)]; }

  int countLive(int team, int shipClass) const {
    int count = 0;
    for (const Ship& s : ships.ships) count += !freeSlot(s) && s.team == team && s.shipClass == shipClass;
    return count;
  }

  ShipTable ships;
  Mission mission;
};

TEST_F(StartingShipsTest, EveryRowPlacesItsGroupsAtEveryDifficulty) {
  for (int side = 0; side < 4; ++side) {
    for (int level = 2; level <= 14; ++level) {
      for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
        SCOPED_TRACE(rowName(side, level, difficulty));
        setUpRow(side, level, difficulty);
        // Counting ships per signature makes the comparison independent of slot order, and groups
        // that share a signature add up: groups of 3 and 4 alike ships expect one entry of 7. A
        // missing, extra or altered ship makes the maps differ.
        std::map<Signature, int> expected, placed;
        for (const ExpectedGroup& group : kExpectedGroups) {
          const int count = group.count[std::size_t(difficulty)];
          // Groups absent at this difficulty must be left out, because an entry with count 0 would
          // never have a counterpart in placed and the maps would differ.
          if (group.side == side && group.level == level && count > 0)
            expected[signatureOf(group, difficulty)] += count;
        }
        for (const Ship& s : ships.ships) {
          if (freeSlot(s)) continue;
          placed[signatureOf(s)] += 1;
          EXPECT_EQ(s.hitPoints, s.maxHitPoints);
          EXPECT_EQ(s.shield, s.maxShield);
          EXPECT_EQ(s.position.z, 0);
          EXPECT_EQ(s.velocity.x, 0);
          EXPECT_EQ(s.velocity.y, 0);
        }
        EXPECT_EQ(placed, expected);
      }
    }
  }
}

TEST_F(StartingShipsTest, DifficultyExamples) {
  struct Case {
    int side, level, team, shipClass;
    int easy, medium, hard;
    enum { Count, HitPoints, Shield } what;
  };
  const Case cases[] = {
      // A 125F ship: 62, 125 and 250 hit points.
      {Vudariian, 2, 1, 5, 62, 125, 250, Case::HitPoints},
      // A boss of 16000F at most 20000.
      {Earth, 7, 1, 9, 8000, 16000, 20000, Case::HitPoints},
      // One, two and three class-8 allies.
      {Vudariian, 11, 0, 8, 1, 2, 3, Case::Count},
      // Two class-7 allies fewer on Hard.
      {Vudariian, 7, 0, 7, 2, 2, 0, Case::Count},
      // The allies' shield the same on Easy and Medium, twice that on Hard.
      {LordsOfPolis, 12, 0, 4, 350, 350, 700, Case::Shield},
  };
  for (const Case& c : cases) {
    const int expected[3] = {c.easy, c.medium, c.hard};
    for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
      SCOPED_TRACE(rowName(c.side, c.level, difficulty));
      setUpRow(c.side, c.level, difficulty);
      const int count = countLive(c.team, c.shipClass);
      if (c.what == Case::Count) {
        EXPECT_EQ(count, expected[difficulty]);
        continue;
      }
      // Without a matching ship the loop below would check nothing and pass. Count cases have
      // already moved on, since 0 is a valid count there.
      ASSERT_GT(count, 0);
      for (const Ship& s : ships.ships) {
        if (freeSlot(s) || s.team != c.team || s.shipClass != c.shipClass) continue;
        EXPECT_EQ(int(c.what == Case::HitPoints ? s.hitPoints : s.shield), expected[difficulty]);
      }
    }
  }
}

TEST_F(StartingShipsTest, ObjectiveShipsStartInTheirSlotAndPlace) {
  struct Case {
    int side, level, slot;
    float x, y;
  };
  const Case cases[] = {
      {Earth, 4, 0, -50, 50},        {Earth, 7, 0, -100, -100},     {Earth, 14, 0, -700, 200},
      {Vudariian, 2, 0, 8, 8},       {Vudariian, 3, 0, 8, 8},       {Vudariian, 6, 0, 100, 100},
      {Vudariian, 14, 0, 100, 100},  {Vudariian, 7, 4, -70, -110},  {BlackFaith, 7, 0, 0, 300},
      {BlackFaith, 14, 0, 100, 100}, {LordsOfPolis, 2, 0, -52, 52}, {LordsOfPolis, 3, 0, 0, 60},
      {LordsOfPolis, 5, 0, 2, 8},    {LordsOfPolis, 7, 0, 110, 34}, {LordsOfPolis, 14, 0, 110, -64},
  };
  for (const Case& c : cases) {
    // A slot of 0 or more marks a group with a fixed slot; the others are passed over. If several
    // matched, the last would be used. The assertion below stops the test before a null objective
    // is dereferenced.
    const ExpectedGroup* objective = nullptr;
    for (const ExpectedGroup& group : kExpectedGroups)
      if (group.side == c.side && group.level == c.level && group.slot >= 0) objective = &group;
    for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
      SCOPED_TRACE(rowName(c.side, c.level, difficulty));
      setUpRow(c.side, c.level, difficulty);
      ASSERT_NE(objective, nullptr);
      EXPECT_EQ(objective->slot, c.slot);
      const Ship& s = ship(c.slot);
      ASSERT_FALSE(freeSlot(s));
      EXPECT_EQ(signatureOf(s), signatureOf(*objective, difficulty));
      EXPECT_FLOAT_EQ(s.position.x, c.x);
      EXPECT_FLOAT_EQ(s.position.y, c.y);
      if (mission.objective == Defend || mission.objective == Escort) {
        EXPECT_EQ(mission.protectedShip, c.slot);
      }
    }
  }
}

TEST_F(StartingShipsTest, TutorialSpiral) {
  setUpRow(BlackFaith, 1, Hard);
  EXPECT_EQ(liveShipCount(ships), 20);
  for (int k = 0; k < 20; ++k) {
    const Ship& s = ship(k);
    // Ships turn by 45 degrees each, starting on +y and moving towards -x, while the radius grows
    // by 25. Ship 0 stands at (0, 50), ship 2 at (-100, 0), and ship 8 is back on +y at (0, 250).
    const double angle = (45 * k % 360) * 3.14159265358979 / 180;
    const double radius = 50 + 25 * k;
    EXPECT_NEAR(s.position.x, -std::sin(angle) * radius, 1e-3) << k;
    EXPECT_NEAR(s.position.y, std::cos(angle) * radius, 1e-3) << k;
    EXPECT_EQ(signatureOf(s), Signature(2, 5, ShipRole::Normal, 0, 10, 0, 8, 80 * 0.005f, 1, 1500, false));
  }
}

TEST_F(StartingShipsTest, OnTheRunPlacesEveryShipAsBriefed) {
  struct Place {
    float x, y, sight;
  };
  // Indexed by slot, so unlike the signature comparison this test also fixes which slot each ship
  // takes.
  const Place places[] = {{3, 3, 500},        {60, 60, 100000},   {80, 80, 10000},    {400, 400, 1000},
                          {900, 900, 1000},   {1400, 1400, 1000}, {1900, 1900, 1000}, {2400, 2400, 1000},
                          {2900, 2900, 1000}, {3300, 3300, 1000}, {-80, -80, 10000},  {0, 100, 10000},
                          {100, 0, 10000}};
  setUpRow(LordsOfPolis, 6, Medium);
  EXPECT_EQ(liveShipCount(ships), 13);
  for (int slot = 0; slot < 13; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_FLOAT_EQ(ship(slot).position.x, places[slot].x);
    EXPECT_FLOAT_EQ(ship(slot).position.y, places[slot].y);
    EXPECT_FLOAT_EQ(ship(slot).sightRange, places[slot].sight);
  }
  EXPECT_EQ(ship(0).shipClass, 4);
  EXPECT_EQ(ship(1).shipClass, 8);
  for (int slot = 2; slot < 13; ++slot) EXPECT_EQ(ship(slot).shipClass, 7);
}

// Formations are level content: ships stand apart, none on the player's start, and enemies
// begin out of immediate reach.
TEST_F(StartingShipsTest, FormationsKeepShipsApart) {
  const float startX = -1, startY = 0;
  for (int side = 0; side < 4; ++side) {
    for (int level = 1; level <= 14; ++level) {
      for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
        SCOPED_TRACE(rowName(side, level, difficulty));
        setUpRow(side, level, difficulty);
        int tooClose = 0;
        std::string firstPair;
        for (int i = 0; i < kShipSlots; ++i) {
          const Ship& a = ship(i);
          if (freeSlot(a)) continue;
          const float fromStart = std::hypot(a.position.x - startX, a.position.y - startY);
          // Team 0 may begin close to the player, beyond 4 units; any other team must be more than
          // 50 away.
          EXPECT_GT(fromStart, a.team == 0 ? 4.0f : 50.0f) << "slot " << i;
          for (int j = 0; j < i; ++j) {
            const Ship& b = ship(j);
            // The larger radius alone is the limit, not the sum: ships of radius 3 and 5 must be
            // more than 5 apart, and exactly 5 counts as too close.
            if (freeSlot(b) ||
                std::hypot(a.position.x - b.position.x, a.position.y - b.position.y) > std::max(a.radius, b.radius))
              continue;
            // Every close pair is counted but only the first is named, so a crowded formation
            // gives one failure per set-up instead of one per pair.
            if (tooClose++ == 0) firstPair = std::to_string(j) + " and " + std::to_string(i);
          }
        }
        EXPECT_EQ(tooClose, 0) << "first: slots " << firstPair;
      }
    }
  }
}

}  // namespace
