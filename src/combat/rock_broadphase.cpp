/*
 * Narrows down which ships and missiles a rock could touch, so the rock walk need not try every
 * slot. buildRockBroadphase fills two grids from the live tables, and the searches use them only
 * for candidates: the exact tests read the tables again and decide, so a target that ended after
 * the build is listed but rejected. The build must run again once targets have moved or appeared.
 */
#include "combat/rock_broadphase.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

#include "combat/cell_grid.h"
#include "combat/rock_contact.h"
#include "combat/ship.h"
#include "combat/world.h"

namespace {

constexpr float kShipCell = 6.0f;
constexpr float kMissileCell = 6.0f;

struct RockBroadphase {
  CellGrid ships, missiles;
  std::vector<int> unboundedShips;  // an infinite hit radius reaches every rock
  std::vector<GridItem> items;
};

RockBroadphase gRockBroadphase;

// A rock reaching r and a ship reaching h touch only when |dx| < r + h: the squares of
// half-sizes max(r, 0) and max(h, 0) then overlap.
void buildShipGrid() {
  std::vector<GridItem>& items = gRockBroadphase.items;
  items.clear();
  gRockBroadphase.unboundedShips.clear();
  for (int i = 0; i < kShipSlots; ++i) {
    const Ship& ship = gShips.ships[std::size_t(i)];
    if (freeSlot(ship) || ship.role == ShipRole::Asteroid) continue;
    if (std::isinf(ship.hitRadius) && ship.hitRadius > 0) gRockBroadphase.unboundedShips.push_back(i);
    else items.push_back({i, ship.position.x, ship.position.y, std::max(0.0f, ship.hitRadius)});
  }
  gRockBroadphase.ships.build(items, kShipCell);
}

void buildMissileGrid() {
  std::vector<GridItem>& items = gRockBroadphase.items;
  items.clear();
  for (int i = 0; i < kMissileSlots; ++i) {
    const Missile& missile = gMissiles.missiles[std::size_t(i)];
    if (!missileFree(missile)) items.push_back({i, missile.position.x, missile.position.y, 0.0f});
  }
  gRockBroadphase.missiles.build(items, kMissileCell);
}

}  // namespace

void buildRockBroadphase() {
  buildShipGrid();
  buildMissileGrid();
}

int broadphaseShipForRock(const Rock& rock) {
  const auto touches = [&rock](int i) { return rockTouchesShip(rock, gShips.ships[std::size_t(i)]); };
  // A result of kShipSlots stands for no match. If the grid gives 12, a touching unbounded slot 7
  // replaces it, while slot 20 is skipped untested.
  int found = gRockBroadphase.ships.lowestMatch(rock.position.x, rock.position.y, std::max(0.0f, rockRadius(rock)),
                                                kShipSlots, touches);
  for (int slot : gRockBroadphase.unboundedShips)
    if (slot < found && touches(slot)) found = slot;
  return found < kShipSlots ? found : -1;
}

void broadphaseMissilesForRock(const Rock& rock, MissileContacts& contacts) {
  contacts.count = 0;
  // A missile on a cell border is listed in both cells; it counts once.
  std::bitset<kMissileSlots> seen;
  // The exact test needs both offsets below 9 and the distance below 1 plus the radius, so the
  // smaller bound is enough: radius 3 searches 4 units, radius 20 stops at 9.
  const float reach = std::clamp(kRockMissileRadius + rockRadius(rock), 0.0f, kRockMissileReach);
  gRockBroadphase.missiles.visitAll(rock.position.x, rock.position.y, reach, [&](int i) {
    if (seen[std::size_t(i)] || !rockTouchesMissile(rock, gMissiles.missiles[std::size_t(i)])) return;
    seen[std::size_t(i)] = true;
    contacts.slots[std::size_t(contacts.count++)] = i;
  });
  // The visit follows the grid's cells, but the caller pushes the rock and detonates missiles in
  // list order.
  std::sort(contacts.slots.begin(), contacts.slots.begin() + contacts.count);
}
