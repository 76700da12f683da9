// Missions won by the closed-loop pilot, each ending with the next level loaded.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign_support.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/mission.h"
#include "expect_won.h"
#include "pilot.h"

namespace {

using pilot::Controls;

// Hostile ships within this distance of an item make it a late stop of the tour.
constexpr float kGuardedItem = 230.0f;

bool guarded(const Vec3& at) {
  const int hostile = pilot::nearestHostile(at);
  if (hostile < 0) return false;
  const Vec3& ship = gShips.ships[std::size_t(hostile)].position;
  return length2d(ship.x - at.x, ship.y - at.y) < kGuardedItem;
}

// The nearest item not yet taken to `from`, other than `skip`, unguarded items first, or -1.
int nearestItem(const Vec3& from, int skip) {
  int nearest = -1;
  float best = 1e9f;
  for (int item = 0; item < gMission.itemCount; ++item) {
    if (gMission.itemTaken[std::size_t(item)] || item == skip) continue;
    const Vec3 at(gMission.itemX[std::size_t(item)], gMission.itemY[std::size_t(item)], 0);
    const float d = length2d(at.x - from.x, at.y - from.y) + (guarded(at) ? 1000.0f : 0.0f);
    if (d < best) {
      best = d;
      nearest = item;
    }
  }
  return nearest;
}

Vec3 itemPosition(int item) { return Vec3(gMission.itemX[std::size_t(item)], gMission.itemY[std::size_t(item)], 0); }

constexpr float kGuardDistance = 12.0f;
constexpr float kFlameReach = 13.0f;    // the Lords flame at weapon 2 level 1
constexpr float kTailDistance = 70.0f;  // within the 50 to 100 band, nearer its front
constexpr float kTurboLeg = 70.0f;

// Collect: fly to the nearest item not yet taken (items near hostiles last) and through it
// towards the one after, so the ship keeps its speed; legs longer than kTurboLeg are flown on
// the Earth turbo. Whatever hostile comes within reach is shot on the way, and so is a rock
// about to hit.
Controls collect() {
  Controls c;
  const int next = nearestItem(gPlayer.position, -1);
  if (next >= 0) {
    const Vec3 at = itemPosition(next);
    const int after = nearestItem(at, next);
    // Carrying speed onwards only while it also closes on this item, so the two never cancel.
    Vec3 onwards = after >= 0 ? normalize(itemPosition(after) - at) * 0.7f : Vec3();
    if (dot(onwards, at - gPlayer.position) <= 0) onwards = Vec3();
    pilot::steerTo(c, at, onwards);
    // Far legs are flown on the turbo, facing the item.
    if (length2d(at.x - gPlayer.position.x, at.y - gPlayer.position.y) > kTurboLeg && gPlayer.energy > 0) {
      c.ability = true;
      c.aiming = true;
      c.aim = at;
      c.fire = pilot::nearestHostile(gPlayer.position) >= 0;
      return c;
    }
  }
  if (!pilot::engageNearestHostile(c, gPlayer.position, pilot::primaryReach())) pilot::shootRockInPath(c);
  return c;
}

TEST(PilotWin, CollectOnEarthLevel6) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  expectWon(pilot::fly("earth:6:easy", collect, 2400), Collect);
}

// Defend: keep between the protected ship and whatever threatens it most (the nearest hostile
// ship within 150 units of it, else the soonest rock on course for it) and shoot that threat,
// with the flame when it is close; with no threat, wait beside the protected ship.
Controls defend() {
  Controls c;
  const int slot = gMission.protectedShip;
  const Ship& ward = gShips.ships[std::size_t(slot)];
  if (freeSlot(ward)) return c;
  Vec3 threat, threatMotion;
  bool threatened = false;
  const int hostile = pilot::nearestHostile(ward.position);
  if (hostile >= 0) {
    const Ship& ship = gShips.ships[std::size_t(hostile)];
    if (length2d(ship.position.x - ward.position.x, ship.position.y - ward.position.y) < 150) {
      threat = ship.position;
      threatMotion = pilot::shipMotion(hostile);
      threatened = true;
    }
  }
  const int rock = threatened ? -1 : pilot::rockOnCollisionCourse(ward.position, pilot::shipMotion(slot), 3, 80);
  if (rock >= 0) {
    threat = gRocks.rocks[std::size_t(rock)].position;
    threatMotion = pilot::rockMotion(rock);
    threatened = true;
  }
  if (!threatened) {
    pilot::steerTo(c, ward.position + Vec3(0, -kGuardDistance, 0), Vec3());
    pilot::shootRockInPath(c);
    return c;
  }
  const Vec3 towards = normalize(threat - ward.position);
  pilot::steerTo(c, ward.position + towards * kGuardDistance, Vec3());
  pilot::aimAhead(c, threat, threatMotion);
  pilot::fireWithinReach(c, pilot::primaryReach());
  c.ability = length2d(threat.x - gPlayer.position.x, threat.y - gPlayer.position.y) < kFlameReach;
  return c;
}

TEST(PilotWin, DefendOnLordsOfPolisLevel2) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  expectWon(pilot::fly("lords:2:easy", defend, 4000), Defend);
}

// Tail: hold a point inside the distance band behind the tailed ship (slot 0), matching its
// motion; rocks and asteroids about to hit are shot, hostiles within reach too.
Controls tail() {
  Controls c;
  const Ship& tailed = gShips.ships[0];
  if (freeSlot(tailed)) return c;
  const Vec3 course = normalize(gMission.target - tailed.position);
  pilot::steerTo(c, tailed.position - course * kTailDistance, pilot::shipMotion(0), 1.8f);
  if (!pilot::shootRockInPath(c)) pilot::engageNearestHostile(c, gPlayer.position, pilot::primaryReach());
  return c;
}

// "Sneak": the courier flies diagonally to (-1800, -1200), so the ship can match its speed on
// both axes (the Lords of Polis chase runs almost along one axis, where the tailed ship is as
// fast as the player's top speed on it).
TEST(PilotWin, TailOnEarthLevel4) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  expectWon(pilot::fly("earth:4:easy", tail, 2200), Tail);
}

}  // namespace
