#include "combat/ai.h"

#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/boss_state.h"
#include "combat/damage.h"
#include "combat/flight.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "render/frustum.h"
#include "render/particles.h"

namespace {

constexpr int kCloakingClass = 2;
constexpr float kNoTargetDistance = 20000;
constexpr float kCloseInDistance = 15;
constexpr float kBreakAwayMargin = 5;
constexpr int kBossWeapon = 10;
constexpr float kSmokingHull = 15;
constexpr int kSmokePeriod = 40;

Ship& shipAt(int slot) { return gShips.ships[std::size_t(slot)]; }

// A Black Faith player hides under the cloak until a weapon fires; the shot gives the ship away
// until both weapons have reloaded.
bool playerVisible() {
  return !(playerCloaked(gPlayer, currentGame().race) && gPlayer.primaryCooldown <= 0 && gPlayer.bonusCooldown <= 0);
}

bool targetable(const Ship& ship) { return !freeSlot(ship) && !ship.cloaked; }

Vec3 targetPosition(int target) { return target == PlayerTarget ? gPlayer.position : shipAt(target).position; }

float distanceTo(const Ship& ship, const Vec3& at) { return length2d(at.x - ship.position.x, at.y - ship.position.y); }

bool withinSquare(const Ship& ship, const Vec3& at, float half) {
  return std::fabs(at.x - ship.position.x) < half && std::fabs(at.y - ship.position.y) < half;
}

// Class 2 ships slip in and out of their cloak on their own clock.
void cloakCycle(Ship& ship, double step) {
  if (ship.shipClass != kCloakingClass) return;
  ship.cloakTimer -= float(0.01 * step);
  if (ship.cloakTimer > 0) return;
  ship.cloaked = !ship.cloaked;
  if (ship.cloaked) {
    ship.cloakTimer = float(200 + gameRand() % 300);
    audio::playNear(audio::sounds.decloak, ship.position.x, ship.position.y);
  } else {
    ship.cloakTimer = float(100 + gameRand() % 300);
    audio::playNear(audio::sounds.cloak, ship.position.x, ship.position.y);
  }
}

// The current target is kept unless it has gone (dead, cloaked, an unseen player) or the ship
// loses interest: 1 in 100 each frame, 5 in 6 after it was hit.
void keepOrDropTarget(Ship& ship) {
  if (ship.target != kNoTarget) {
    const int interest = ship.wasHit ? gameRand() % 6 : 1;
    bool keep = false;
    if (interest != 0 && gameRand() % 100 != 0)
      keep = ship.target == PlayerTarget ? playerVisible() : targetable(shipAt(ship.target));
    if (!keep) ship.target = kNoTarget;
  }
  ship.wasHit = false;
}

// The nearest enemy in sight; the player wins ties, then the lower slot.
int nearestEnemy(const Ship& ship) {
  float best = kNoTargetDistance;
  int choice = kNoTarget;
  if (ship.team != 0 && gPlayer.hitPoints > 0 && withinSquare(ship, gPlayer.position, ship.sightRange) &&
      playerVisible()) {
    best = distanceTo(ship, gPlayer.position);
    choice = PlayerTarget;
  }
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const Ship& other = shipAt(slot);
    if (freeSlot(other) || other.team == ship.team || other.cloaked || other.role == ShipRole::Asteroid) continue;
    if (!withinSquare(ship, other.position, ship.sightRange)) continue;
    const float distance = distanceTo(ship, other.position);
    if (distance < best) {
      best = distance;
      choice = slot;
    }
  }
  return choice;
}

void controlSpeed(Ship& ship, float distance, double step) {
  const float half = ship.maxSpeed / 2;
  if (half - 2 > ship.speed) accelerateShip(ship, step);
  else if (ship.speed < ship.maxSpeed && distance > kCloseInDistance) accelerateShip(ship, step);
  else if (half + 2 < ship.speed) decelerateShip(ship, step);
}

void startBreakAway(Ship& ship) {
  const bool fromPlayer = ship.target == PlayerTarget;
  constexpr int kTurns[8] = {45, -45, 90, -90, 135, -135, 180, -180};
  ship.evading = true;
  ship.target = kNoTarget;
  ship.evadeTimer = float((fromPlayer ? 45 : 70) + gameRand() % 151);
  ship.evadeTurned = 0;
  ship.evadeTurn = kTurns[gameRand() % 8];
}

// Points straight at the target, or turns away once too close to it.
void aimOrBreakAway(Ship& ship, const Vec3& at, float distance) {
  const float targetRadius = ship.target == PlayerTarget ? gPlayer.shieldRadius : shipAt(ship.target).radius;
  if (distance > targetRadius + ship.radius + kBreakAwayMargin)
    ship.heading = aimingAngle(ship.position.x, ship.position.y, at.x, at.y);
  else if (ship.role != ShipRole::Asteroid) startBreakAway(ship);
}

float weaponRange(int weaponKind) {
  switch (weaponKind) {
    case 0:
    case 1:
    case 2: return 30;
    case 3: return 55;
    case 4: return 72;
    case kBossWeapon: return 200;
    default: return 0;
  }
}

// Reloading, then firing at a target inside the weapon's range square.
void reloadAndFire(int slot, Ship& ship, double step) {
  if (ship.fireCooldown > 0) ship.fireCooldown -= float(0.01 * step);
  if (ship.target == kNoTarget || !withinSquare(ship, targetPosition(ship.target), weaponRange(ship.weaponKind)))
    return;
  if (ship.weaponKind == kBossWeapon) fireBossWeapon(slot);
  else fireShip(slot);
}

// A free ship: keep, drop or find a target, close in and aim, then reload and fire. A ship that
// is breaking away does nothing else until the break-away ends.
void freeFlight(int slot, Ship& ship, double step) {
  if (ship.evading) {
    breakAwayFlight(ship, slot, step);
    return;
  }
  keepOrDropTarget(ship);
  if (ship.target == kNoTarget) ship.target = nearestEnemy(ship);
  if (ship.target == kNoTarget) {
    coastShip(ship);
  } else {
    const Vec3 at = targetPosition(ship.target);
    const float distance = distanceTo(ship, at);
    controlSpeed(ship, distance, step);
    aimOrBreakAway(ship, at, distance);
  }
  moveShip(ship, slot, step);
  reloadAndFire(slot, ship, step);
}

void damageSmoke(Ship& ship, double step) {
  if (!(ship.hitPoints < kSmokingHull) || ship.role == ShipRole::Asteroid || ship.role == ShipRole::Boss ||
      currentGame().survival)
    return;
  ship.smokeTimer = int(ship.smokeTimer + step);
  if (ship.smokeTimer < kSmokePeriod) return;
  ship.smokeTimer -= kSmokePeriod;
  // A dim, ember-tinted haze rising off the damaged hull and fading to nothing.
  emitPuff(gParticles, {.position = Vec3(ship.position.x, ship.position.y, 1),
                        .velocity = Vec3(0, 0, 0.4f),
                        .colour = {0.45f, 0.08f, 0.3f, 0.08f, 0.2f, 0.08f},
                        .size0 = 1.5f,
                        .size1 = 5,
                        .alpha = 0.8f,
                        .life = 22,
                        .jitterSize = true,
                        .jitterColour = true});
}

// Everything a live ship does in a running frame except drawing.
void runShip(int slot, Ship& ship) {
  const double step = shipStep(ship);
  cloakCycle(ship, step);
  if (ship.role == ShipRole::Boss || ship.role == ShipRole::Asteroid) {
    ramWithShip(slot);
    if (freeSlot(ship)) return;
  }
  if (ship.role == ShipRole::Boss || ship.role == ShipRole::Stationary) ship.evading = false;
  if (ship.mode == ShipMode::Free) freeFlight(slot, ship, step);
  else if (ship.mode == ShipMode::Escort) escortFlight(ship, slot, step, gMission, gShips);
  damageSmoke(ship, step);
  if (ship.role == ShipRole::Boss) runBossPhases(slot, step);
}

bool countsAsHostile(const Ship& ship) {
  return ship.team != 0 && gMission.objective == DestroyAll && ship.role != ShipRole::Asteroid;
}

// DestroyAll: a clear field brings the next wave at once, or wins once every wave has come.
// DestroyTarget: won when the ship in slot 0 is gone.
void judgeObjectives(int hostiles) {
  if (gMission.objective == DestroyAll && hostiles == 0) {
    if (gMission.spawnedCount != gMission.spawnLimit) gMission.spawnTimer = gMission.spawnInterval;
    else gMission.complete = true;
  }
  if (gMission.objective == DestroyTarget && freeSlot(shipAt(0))) gMission.complete = true;
}

}  // namespace

void updateShips() {
  // While the briefing is up ships are only shown, and the field is never judged clear (not even
  // an empty one).
  const bool frozen = briefingUp(gMission);
  int hostiles = 0;
  gDrawList.shipCount = 0;
  for (int slot = 0; slot < kShipSlots; ++slot) {
    Ship& ship = shipAt(slot);
    if (freeSlot(ship)) continue;
    ship.inView = shipInView(ship);
    if (countsAsHostile(ship)) ++hostiles;
    if (!frozen) runShip(slot, ship);
    if (!freeSlot(ship) && ship.inView) showShipAndFadeFlash(gDrawList, ship);
  }
  if (frozen) hostiles = 1;
  judgeObjectives(hostiles);
}
