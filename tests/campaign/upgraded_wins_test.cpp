// Missions that a fresh ship cannot win, won by the closed-loop pilot flying a ship carried
// through the campaign: the game is resumed as a saved game holds it, with the experience of
// the levels before and its points spent through the Ship Abilities operations.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign_support.h"
#include "combat/experience.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/mission.h"
#include "expect_won.h"
#include "pilot.h"

namespace {

using pilot::Controls;

// A campaign game at `level` (1-based) with `score` experience: the ladder grants its levels and
// points as the HUD would, and the points are spent one at a time in `spending` order, each
// attribute as far as it goes.
CurrentGame savedGame(Race race, int level, Difficulty difficulty, int score,
                      std::initializer_list<std::pair<Attribute, int>> spending) {
  CurrentGame& game = currentGame();
  game.race = race;
  game.difficulty = difficulty;
  game.survival = false;
  startNewGame(game);
  game.levelIndex = level - 1;
  game.score = score;
  PlayerShip scratch;
  for (int rung = 0; rung < 16; ++rung) checkLevelUp(scratch);
  for (const auto& [attribute, times] : spending)
    for (int k = 0; k < times; ++k) raiseAttribute(scratch, attribute);
  return game;
}

float distanceTo(const Vec3& at) { return length2d(at.x - gPlayer.position.x, at.y - gPlayer.position.y); }

// DestroyTarget: hostiles that come close are shot first; otherwise the ship circles the target
// (slot 0) just inside its guns' reach, leading it, and uses the side's ability when in range.
Controls destroyTarget() {
  Controls c;
  const Ship& target = gShips.ships[0];
  if (freeSlot(target)) return c;
  const int near = pilot::nearestHostile(gPlayer.position);
  if (near > 0 /* not the target */ && distanceTo(gShips.ships[std::size_t(near)].position) < 25.0f) {
    pilot::engageNearestHostile(c, gPlayer.position, pilot::primaryReach());
  }
  const float standoff = pilot::primaryReach() * 0.75f;
  Vec3 away = gPlayer.position - target.position;
  away.z = 0;
  if (length2d(away.x, away.y) < 1e-3f) away = Vec3(0, -1, 0);
  away = normalize(away);
  // A few degrees round the circle each frame keeps the ship moving under fire.
  const Vec3 round(away.x * 0.995f - away.y * 0.1f, away.y * 0.995f + away.x * 0.1f, 0);
  pilot::steerTo(c, target.position + normalize(round) * standoff, pilot::shipMotion(0));
  if (!c.aiming) {
    pilot::aimAhead(c, target.position, pilot::shipMotion(0));
    pilot::fireWithinReach(c, pilot::primaryReach());
  }
  c.ability = distanceTo(target.position) < pilot::primaryReach();
  return c;
}

// The ship of a player at ship level 5 (15000 experience, 20 points): weapon 1 at its top,
// armour and shield at 5, weapon 2 at 4, engine at 3.
CurrentGame carriedShip(Race race, int level) {
  return savedGame(
      race, level, Easy, 15000,
      {{Weapon1Attribute, 7}, {ArmourAttribute, 4}, {ShieldAttribute, 4}, {Weapon2Attribute, 3}, {EngineAttribute, 2}});
}

struct BossRow {
  Race race;
  int level;
};

class DestroyTargetWin : public testing::TestWithParam<BossRow> {};

TEST_P(DestroyTargetWin, TargetDestroyedAndNextLevelLoaded) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const BossRow row = GetParam();
  expectWon(pilot::flySavedGame(carriedShip(row.race, row.level), destroyTarget, 4000), DestroyTarget);
}

// The Vudariian mothership, the Lords' gravity engine and the Black Faith station.
INSTANTIATE_TEST_SUITE_P(Bosses, DestroyTargetWin,
                         testing::Values(BossRow{Vudariian, 6}, BossRow{LordsOfPolis, 7}, BossRow{BlackFaith, 7}));

// Escort: as in a defence, the ship keeps between the escorted ship and its nearest attacker and
// shoots it; with none about it flies beside the escorted ship, and once that ship nears the
// target it goes ahead into the arrival square.
Controls escort() {
  Controls c;
  const int slot = gMission.protectedShip;
  const Ship& ward = gShips.ships[std::size_t(slot)];
  if (freeSlot(ward)) return c;
  const Vec3 target(gMission.target.x, gMission.target.y, 0);
  const int hostile = pilot::nearestHostile(ward.position);
  if (hostile >= 0) {
    const Ship& ship = gShips.ships[std::size_t(hostile)];
    if (length2d(ship.position.x - ward.position.x, ship.position.y - ward.position.y) < 120) {
      const Vec3 towards = normalize(ship.position - ward.position);
      pilot::steerTo(c, ward.position + towards * 14.0f, pilot::shipMotion(slot));
      pilot::aimAhead(c, ship.position, pilot::shipMotion(hostile));
      pilot::fireWithinReach(c, pilot::primaryReach());
      c.ability = distanceTo(ship.position) < 20.0f;
      return c;
    }
  }
  const bool arriving = length2d(ward.position.x - target.x, ward.position.y - target.y) < 60.0f;
  pilot::steerTo(c, arriving ? target : ward.position + normalize(target - ward.position) * 14.0f,
                 arriving ? Vec3() : pilot::shipMotion(slot));
  if (!pilot::shootRockInPath(c)) pilot::engageNearestHostile(c, gPlayer.position, pilot::primaryReach());
  return c;
}

// "Protect the General": the general flies slowly to (1350, 200) under waves of Vudariian ships.
TEST(UpgradedPilotWin, EscortOnLordsOfPolisLevel5) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  expectWon(pilot::flySavedGame(carriedShip(LordsOfPolis, 5), escort, 4000), Escort);
}

}  // namespace
