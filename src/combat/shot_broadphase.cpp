#include "combat/shot_broadphase.h"

#include <algorithm>
#include <vector>

#include "combat/cell_grid.h"
#include "combat/missiles.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/shot_contact.h"
#include "combat/world.h"

namespace {

// Cell sides near the reach of each kind's test: rocks are few and far apart, ships and
// missiles crowd.
constexpr float kRockCell = 8.0f;
constexpr float kMissileCell = 4.0f;
constexpr float kShipCell = 4.0f;
// Split pieces are searched one by one until this many have come, then the rock grid is rebuilt.
constexpr std::size_t kLooseRockLimit = 8;

struct ShotBroadphase {
  bool ready = false;
  CellGrid rocks, missiles, ships;
  std::vector<int> looseRocks;  // placed since the rock grid was built
  std::vector<int> bosses;      // searched everywhere, so kept out of the grid
  std::vector<GridItem> items;  // scratch of the builds
};

ShotBroadphase gBroadphase;

// The test squares of a target and of a shot overlap whenever the test can pass: a target
// reaching r and a shot reaching q touch only when |dx| < min(bound, r + q), which the squares
// of half-sizes clamp(r, 0, bound) and clamp(q, 0, bound) cover.
float clampedReach(float reach, float bound) { return std::clamp(reach, 0.0f, bound); }

void buildRockGrid() {
  std::vector<GridItem>& items = gBroadphase.items;
  items.clear();
  for (int i = 0; i < kRockSlots; ++i) {
    const Rock& rock = gRocks.rocks[std::size_t(i)];
    if (rock.alive == 0) continue;
    items.push_back({i, rock.position.x, rock.position.y, clampedReach(rockRadius(rock), kShotRockReach)});
  }
  gBroadphase.rocks.build(items, kRockCell);
  gBroadphase.looseRocks.clear();
}

void buildMissileGrid() {
  std::vector<GridItem>& items = gBroadphase.items;
  items.clear();
  for (int i = 0; i < kMissileSlots; ++i) {
    const Missile& missile = gMissiles.missiles[std::size_t(i)];
    if (!missileFree(missile)) items.push_back({i, missile.position.x, missile.position.y, 0.0f});
  }
  gBroadphase.missiles.build(items, kMissileCell);
}

void buildShipGrid() {
  std::vector<GridItem>& items = gBroadphase.items;
  items.clear();
  gBroadphase.bosses.clear();
  for (int i = 0; i < kShipSlots; ++i) {
    const Ship& ship = gShips.ships[std::size_t(i)];
    if (freeSlot(ship)) continue;
    if (ship.role == ShipRole::Boss) {
      gBroadphase.bosses.push_back(i);
    } else {
      items.push_back({i, ship.position.x, ship.position.y, clampedReach(ship.hitRadius, kShotShipReach)});
    }
  }
  gBroadphase.ships.build(items, kShipCell);
}

// The lowest of the listed slots below limit that passes the test.
template <class Test>
int lowestListed(const std::vector<int>& slots, int limit, Test&& test) {
  for (int slot : slots)
    if (slot < limit && test(slot)) limit = slot;
  return limit;
}

int foundOrNone(int found, int limit) { return found < limit ? found : -1; }

}  // namespace

void buildShotBroadphase() {
  buildRockGrid();
  buildMissileGrid();
  buildShipGrid();
  gBroadphase.ready = true;
}

void dropShotBroadphase() { gBroadphase.ready = false; }

bool shotBroadphaseReady() { return gBroadphase.ready; }

void noteRockPlaced(int slot) {
  if (!gBroadphase.ready) return;
  gBroadphase.looseRocks.push_back(slot);
  if (gBroadphase.looseRocks.size() > kLooseRockLimit) buildRockGrid();
}

int broadphaseRock(const Particle& shot) {
  const auto touches = [&shot](int i) { return shotTouchesRock(shot, gRocks.rocks[std::size_t(i)]); };
  int found = gBroadphase.rocks.lowestMatch(shot.position.x, shot.position.y,
                                            clampedReach(shotRadius(shot), kShotRockReach), kRockSlots, touches);
  found = lowestListed(gBroadphase.looseRocks, found, touches);
  return foundOrNone(found, kRockSlots);
}

int broadphaseMissile(const Particle& shot) {
  const auto touches = [&shot](int i) { return shotTouchesMissile(shot, gMissiles.missiles[std::size_t(i)]); };
  const float reach = std::max(0.0f, shotMissileReach(shot));
  return foundOrNone(gBroadphase.missiles.lowestMatch(shot.position.x, shot.position.y, reach, kMissileSlots, touches),
                     kMissileSlots);
}

int broadphaseShip(const Particle& shot) {
  const auto touches = [&shot](int i) { return shotTouchesShip(shot, gShips.ships[std::size_t(i)]); };
  int found = gBroadphase.ships.lowestMatch(shot.position.x, shot.position.y,
                                            clampedReach(shotRadius(shot), kShotShipReach), kShipSlots, touches);
  found = lowestListed(gBroadphase.bosses, found, touches);
  return foundOrNone(found, kShipSlots);
}
