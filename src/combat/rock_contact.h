#pragma once
// The exact tests of the rock update: whether a rock touches a ship or a missile. Every way of
// searching the targets uses these and only these, so they find the same contacts.
#include <cmath>

#include "combat/missiles.h"
#include "combat/rocks.h"
#include "combat/ship.h"

inline constexpr float kRockMissileReach = 8.0f + 1.0f;
inline constexpr float kRockMissileRadius = 1.0f;

// Live ships other than flown asteroids, inside the square of both radii (no circle test).
inline bool rockTouchesShip(const Rock& rock, const Ship& ship) {
  if (freeSlot(ship) || ship.role == ShipRole::Asteroid) return false;
  const float reach = rockRadius(rock) + ship.hitRadius;
  return std::fabs(rock.position.x - ship.position.x) < reach && std::fabs(rock.position.y - ship.position.y) < reach;
}

inline bool rockTouchesMissile(const Rock& rock, const Missile& missile) {
  if (missileFree(missile)) return false;
  const float dx = rock.position.x - missile.position.x, dy = rock.position.y - missile.position.y;
  if (!(std::fabs(dx) < kRockMissileReach && std::fabs(dy) < kRockMissileReach)) return false;
  const float dz = rock.position.z - missile.position.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < kRockMissileRadius + rockRadius(rock);
}
