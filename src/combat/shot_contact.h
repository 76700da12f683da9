#pragma once
// The exact tests of the shot hit test: whether a shot touches a rock, a missile, the player or
// a ship. Every way of searching the targets uses these and only these, so they find the same
// first hit.
#include <cmath>

#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "render/particles.h"

// Half-sizes of the square pre-tests.
inline constexpr float kShotRockReach = 6.0f;
inline constexpr float kShotPlayerReach = 8.0f;
inline constexpr float kShotShipReach = 12.0f;

// Half the shot's size: what it adds to a target's radius.
inline float shotRadius(const Particle& shot) { return 0.5f * shot.size; }
// The square within which a shot touches a missile.
inline float shotMissileReach(const Particle& shot) { return shot.size * 0.7f + 1.0f; }

namespace shot_contact {

inline bool withinSquare(const Vec3& a, const Vec3& b, float reach) {
  return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach;
}

inline float distance(const Vec3& a, const Vec3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace shot_contact

inline bool shotTouchesRock(const Particle& shot, const Rock& rock) {
  return rock.alive != 0 && shot_contact::withinSquare(rock.position, shot.position, kShotRockReach) &&
         shot_contact::distance(rock.position, shot.position) < rockRadius(rock) + shotRadius(shot);
}

inline bool shotTouchesMissile(const Particle& shot, const Missile& missile) {
  return !missileFree(missile) && missile.side != shot.hostile &&
         shot_contact::withinSquare(missile.position, shot.position, shotMissileReach(shot));
}

// With the shield up the bubble is tried first, then the hull.
inline bool shotReachesPlayer(const Particle& shot, const PlayerShip& player) {
  if (shot.hostile == 0 || !(player.hitPoints > 0)) return false;
  if (!shot_contact::withinSquare(player.position, shot.position, kShotPlayerReach)) return false;
  const float distance = shot_contact::distance(player.position, shot.position);
  return (player.shield > 0 && distance < shotRadius(shot) + player.shieldRadius) ||
         distance < shotRadius(shot) + player.hullRadius;
}

// A boss is found wherever it is; other ships only inside the square pre-test.
inline bool shotTouchesShip(const Particle& shot, const Ship& ship) {
  if (freeSlot(ship) || ship.team == shot.hostile) return false;
  if (ship.role != ShipRole::Boss && !shot_contact::withinSquare(ship.position, shot.position, kShotShipReach))
    return false;
  return shot_contact::distance(ship.position, shot.position) < shotRadius(shot) + ship.hitRadius;
}
