#include "frontend/ending_ships.h"

#include <cmath>

#include "combat/ship_drawing.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/random.h"
#include "core/render_state.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr int kEndingMode = 2;  // idle: the scene moves them, not the AI
constexpr float kSightRange = 10000;
constexpr int kHitPoints = 200;
constexpr int kShield = 100;
constexpr int kWeaponKind = 4;
constexpr float kSpeedValue = 5;
constexpr float kEarthSpeedValue = 2;
constexpr float kModelScale = 3.0f;  // ending ships are shown three times their arena size
constexpr double kMotionRate = 0.01;
constexpr int kExhaustPeriod = 40;
constexpr float kSwarmSpeed = 0.2f;

// Every ending ship is filled through the mission setters, in their order.
void placeShip(ShipTable& table, int slot, int shipClass, const Vec3& at, const Vec3& velocity, float speedValue) {
  setShipClass(table, slot, shipClass);
  setShipRole(table, slot, ShipRole::Normal);
  setShipMode(table, slot, kEndingMode);
  setShipSightRange(table, slot, kSightRange);
  setShipHitPoints(table, slot, kHitPoints);
  setShipShield(table, slot, kShield);
  setShipExpValue(table, slot, 0);
  setShipPosition(table, slot, at.x, at.y, at.z);
  setShipVelocity(table, slot, velocity.x, velocity.y, velocity.z);
  setShipTeam(table, slot, 0);
  setShipWeapon(table, slot, kWeaponKind);
  setShipSpeed(table, slot, speedValue);
}

// Four rows of ten, the last row the heavy class, all flying away from the viewer.
void placeLordsFleet(ShipTable& table) {
  for (int slot = 0; slot < kLordsFleetSize; ++slot) {
    const Vec3 at(16.0f * float(slot % 10) - 80.0f, 20.0f, 20.0f * float(slot / 10) + 30.0f);
    placeShip(table, slot, slot < 30 ? 3 : 4, at, Vec3(0, 0, -0.1f), kSpeedValue);
  }
}

// The swarm's four courses: away from the viewer, towards it, to the right, to the left.
Vec3 swarmCourse(int course) {
  switch (course) {
    case 0: return Vec3(0, 0, -kSwarmSpeed);
    case 1: return Vec3(0, 0, kSwarmSpeed);
    case 2: return Vec3(kSwarmSpeed, 0, 0);
    default: return Vec3(-kSwarmSpeed, 0, 0);
  }
}

// Slot 0 flies out of the station towards the viewer; the others are scattered through the box
// (the draws come in the order depth, height, side) on a random course.
void placeBlackFaithSwarm(ShipTable& table) {
  placeShip(table, 0, 2, Vec3(0, -2, -50), swarmCourse(1), kSpeedValue);
  for (int slot = 1; slot < kBlackFaithSwarmSize; ++slot) {
    const int a = gameRand() % 300;
    const int b = gameRand() % 60;
    const int c = gameRand() % 80;
    const Vec3 at(float(c - 40), float(b - 30), float(10 - a));
    placeShip(table, slot, 2, at, swarmCourse(gameRand() % 4), kSpeedValue);
  }
}

// A ship that left the box comes in again from one of its edges: the near or the far end, or
// the left or the right side.
void sendBackIntoBox(ShipTable& table, int slot) {
  const int course = gameRand() % 4;
  Vec3 at;
  if (course < 2) {
    at.x = float(gameRand() % 100 - 50);
    at.z = course == 0 ? 25.0f : -345.0f;
  } else {
    at.z = float(20 - gameRand() % 300);
    at.x = course == 2 ? -100.0f : 100.0f;
  }
  at.y = float(gameRand() % 60 - 30);
  placeShip(table, slot, 2, at, swarmCourse(course), kSpeedValue);
}

void trailExhaust(Ship& ship, double step) {
  ship.exhaustTimer = int(ship.exhaustTimer + step);
  if (ship.exhaustTimer < kExhaustPeriod) return;
  ship.exhaustTimer -= kExhaustPeriod;
  // At the tail of the enlarged hull, against its course.
  const Vec3 at = ship.position - normalize(ship.velocity) * (ship.radius * kModelScale);
  emitPuff(gParticles, {.position = at,
                        .colour = {0.3f, 0.1f, 0.6f, 0.2f, 1.0f, 0.3f},
                        .size0 = 4.0f,
                        .size1 = 0.6f,
                        .alpha = 0.7f,
                        .life = 14,
                        .jitterSize = true});
}

// Turns a model whose nose points along +y so that it flies along its course.
void faceCourse(const Vec3& velocity) {
  if (velocity.z < 0) rotate(-90, 1, 0, 0);
  else if (velocity.z > 0) rotate(90, 1, 0, 0);
  else if (velocity.x > 0) rotate(-90, 0, 0, 1);
  else if (velocity.x < 0) rotate(90, 0, 0, 1);
}

void drawEndingShip(const Ship& ship, int race) {
  pushMatrix();
  translate(ship.position.x, ship.position.y, ship.position.z);
  if (race == BlackFaith) {
    faceCourse(ship.velocity);
    rotate(ship.heading, 0, 0, 1);
  } else {
    rotate(-90, 1, 0, 0);  // the nose away from the viewer
  }
  scale(kModelScale, kModelScale, kModelScale);
  bindTexture(gShipClassSkins[ship.shipClass]);
  glCallList(gShipClassLists[ship.shipClass]);
  popMatrix();
}

}  // namespace

bool insideSwarmBox(const Vec3& position) {
  return std::fabs(position.x) <= kSwarmBox.halfWidth && position.z >= kSwarmBox.farZ && position.z <= kSwarmBox.nearZ;
}

void placeEndingShips(ShipTable& table, int race) {
  switch (race) {
    case LordsOfPolis: placeLordsFleet(table); break;
    case Earth: placeShip(table, 0, 0, Vec3(3, -2, 20), Vec3(0, 0, -0.01f), kEarthSpeedValue); break;
    case BlackFaith: placeBlackFaithSwarm(table); break;
    default: break;
  }
}

void flyEndingShips(ShipTable& table, int race, double frameStep) {
  beginShipPass();
  for (int slot = 0; slot < kShipSlots; ++slot) {
    Ship& ship = table.ships[std::size_t(slot)];
    if (freeSlot(ship)) continue;
    const Vec3 p = ship.position;
    ship.inView = sphereVisible(gFrustum, p.x, p.y, p.z, ship.radius * kModelScale);
    ship.position = p + ship.velocity * float(kMotionRate * frameStep);
    if (ship.shipClass == 0) trailExhaust(ship, frameStep);
    if (ship.inView) drawEndingShip(ship, race);
    if (race == BlackFaith && !insideSwarmBox(ship.position)) sendBackIntoBox(table, slot);
  }
}
