#include "combat/hit_test.h"

#include <cmath>

#include "combat/damage.h"
#include "combat/experience.h"
#include "combat/missiles.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/shot_broadphase.h"
#include "combat/shot_contact.h"
#include "combat/world.h"
#include "core/current_game.h"

namespace {

constexpr int kRockExperience = 2;
constexpr float kRockPush = 0.00008f;

// The lowest slot of each kind the shot touches, or -1.
struct TargetSearch {
  int (*rock)(const Particle& shot);
  int (*missile)(const Particle& shot);
  int (*ship)(const Particle& shot);
};

int firstRock(const Particle& shot) {
  for (int i = 0; i < kRockSlots; ++i)
    if (shotTouchesRock(shot, gRocks.rocks[std::size_t(i)])) return i;
  return -1;
}

int firstMissile(const Particle& shot) {
  for (int i = 0; i < kMissileSlots; ++i)
    if (shotTouchesMissile(shot, gMissiles.missiles[std::size_t(i)])) return i;
  return -1;
}

int firstShip(const Particle& shot) {
  for (int i = 0; i < kShipSlots; ++i)
    if (shotTouchesShip(shot, gShips.ships[std::size_t(i)])) return i;
  return -1;
}

constexpr TargetSearch kEverySlot{firstRock, firstMissile, firstShip};
constexpr TargetSearch kBroadphase{broadphaseRock, broadphaseMissile, broadphaseShip};

// A rock that survives is pushed along the shot's flight, the more the sizes differ.
void hitRock(int index, const Particle& shot) {
  Rock& rock = gRocks.rocks[std::size_t(index)];
  rock.hitPoints -= shot.damage;
  if (rock.hitPoints <= 0) {
    // Survival counts kills of ships only; a rock's experience would inflate the kill count.
    if (shot.hostile == 0 && !currentGame().survival) gainExperience(kRockExperience, rock.position);
    destroyRock(index);
  } else {
    pushRock(rock, shot.velocity, std::fabs(rock.size - shot.size) * kRockPush * float(shot.damage));
  }
}

// The shield takes the shot first; what breaks through it reaches the hull.
void hitShip(int slot, const Particle& shot) {
  Ship& ship = gShips.ships[std::size_t(slot)];
  ship.wasHit = true;
  int damage = shot.damage;
  if (ship.shield > 0 && !hitShipShield(ship, damage)) damage = int(-ship.shield);
  if (ship.shield > 0) return;
  ship.hullFlash = 280;
  armourHitSound(ship.position.x, ship.position.y);
  ship.hitPoints -= float(damage);
  if (ship.hitPoints > 0) return;
  explodeShip(ship.position.x, ship.position.y, ship.hitRadius, ship.role);
  if (shot.hostile != 0) return;
  CurrentGame& game = currentGame();
  if (game.survival) {
    game.score += 1;
  } else {
    gainExperience(ship.expValue, ship.position);
  }
}

// A shot that hit always ends with an impact: its own, or sparks of its side's colour.
void endShot(Particle& shot) {
  shot.damage = 0;
  if (shot.fade == 0 && shot.deathEffect == 0) shot.deathEffect = shot.hostile != 0 ? 1 : 3;
}

bool resolveShot(Particle& shot, const TargetSearch& search) {
  if (const int rock = search.rock(shot); rock >= 0) {
    hitRock(rock, shot);
  } else if (const int missile = search.missile(shot); missile >= 0) {
    detonateMissile(missile);
  } else if (shotReachesPlayer(shot, gPlayer)) {
    hurtPlayer(gPlayer, shot.damage, true);
  } else if (const int ship = search.ship(shot); ship >= 0) {
    hitShip(ship, shot);
  } else {
    return true;
  }
  endShot(shot);
  return false;
}

}  // namespace

bool hitTest(Particle& shot) { return resolveShot(shot, shotBroadphaseReady() ? kBroadphase : kEverySlot); }

bool hitTestEverySlot(Particle& shot) { return resolveShot(shot, kEverySlot); }

void updateParticlesWithHitTests(ParticleSystem& system, const ParticleStep& step) {
  buildShotBroadphase();
  updateParticles(system, step);
  dropShotBroadphase();
}
