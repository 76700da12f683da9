/*
 * Fills and empties slots of the ship table. The setters each write one aspect of a slot, and
 * spawnShip runs them in sequence to bring in a ship from two constant tables, the class preset
 * and the spawn statistics. Hit points alone decide whether a slot is taken, so a slot becomes
 * live at setShipHitPoints and is given up by zeroing them.
 */
#include "combat/ship.h"

#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/mission.h"
#include "core/random.h"

namespace {

// Indexed by ship class without a range check, so callers must pass 0 to 9. Each row is hit
// radius, body radius, exhaust offset.
constexpr ShipClassPreset kClassPresets[kShipClasses] = {
    {2.3f, 3.0f, 80}, {2.1f, 3.0f, 40}, {2.3f, 3.0f, 80},  {2.4f, 3.3f, 80},   {3.0f, 5.0f, 180},
    {2.6f, 3.3f, 80}, {2.2f, 3.0f, 80}, {2.4f, 3.0f, 180}, {8.3f, 12.0f, 580}, {12.0f, 12.0f, 580},
};

constexpr float kDefaultMaxSpeed = 0.35f;
constexpr float kSpeedUnit = 0.005f;

// What a warped-in ship of each class gets. Products with the level are truncated.
struct SpawnStats {
  int hitPoints, shield;
  int survivalHitPoints, survivalShield;
  float expPerLevel;  // 0: the fixed value below
  int fixedExp;
  int weapon;
  float speedBase;  // speed value = 4 x level + base
};

// Rows exist for classes 0 to 8 only; the boss class 9 has none, so it cannot be brought in
// through spawnShip.
constexpr SpawnStats kSpawnStats[9] = {
    {100, 50, 10, 0, 10, 0, 1, 92}, {100, 50, 12, 0, 22, 0, 4, 88}, {100, 50, 5, 10, 16, 0, 4, 98},
    {100, 50, 15, 0, 10, 0, 4, 92}, {175, 75, 20, 0, 20, 0, 3, 88}, {125, 50, 15, 0, 0, 100, 1, 90},
    {50, 150, 5, 15, 6, 0, 0, 102}, {100, 50, 10, 5, 5, 0, 2, 84},  {1000, 250, 1000, 250, 0, 5000, 4, 0},
};

// The large flipper: a fixed ship whatever the level, mode or requested side.
constexpr int kCarrierClass = 8;
constexpr float kCarrierSpeed = 190;
constexpr float kCarrierSight = 400;
constexpr float kSpawnSight = 1500;

// The reserved slot is passed over even when free, so the table can count as full with that one
// slot empty.
int lowestFreeSlot(const ShipTable& table, int reservedSlot) {
  for (int slot = 0; slot < kShipSlots; ++slot)
    if (slot != reservedSlot && freeSlot(table.ships[std::size_t(slot)])) return slot;
  return -1;
}

Ship& at(ShipTable& table, int slot) { return table.ships[std::size_t(slot)]; }

}  // namespace

const ShipClassPreset& shipClassPreset(int shipClass) { return kClassPresets[shipClass]; }

int liveShipCount(const ShipTable& table) {
  int live = 0;
  for (const Ship& ship : table.ships) live += freeSlot(ship) ? 0 : 1;
  return live;
}

void clearShips(ShipTable& table) {
  // The other fields keep their old values; setShipClass and the setters after it overwrite them
  // when the slot is reused.
  for (Ship& ship : table.ships) ship.hitPoints = 0;
}

// Hit points are left alone, so a free slot stays free until setShipHitPoints. Cloak, velocity and
// target are reset here, so startCloaked, setShipVelocity or a chosen target must come afterwards.
void setShipClass(ShipTable& table, int slot, int shipClass) {
  Ship& ship = at(table, slot);
  const ShipClassPreset& preset = kClassPresets[shipClass];
  ship.shipClass = shipClass;
  ship.hitRadius = preset.hitRadius;
  ship.radius = preset.radius;
  ship.exhaustOffset = preset.exhaustOffset;
  ship.target = kNoTarget;
  ship.cloaked = false;
  ship.cloakTimer = 0;
  ship.speed = 0;
  ship.heading = 0;
  ship.velocity = Vec3();
  ship.fireCooldown = 0;
  ship.shieldDelay = 0;
  ship.shieldSpin = 0;
  ship.shieldFlash = 0;
  ship.evading = false;
  ship.evadeTurn = 0;
  ship.evadeTurned = 0;
  ship.wasHit = false;
}

void setShipRole(ShipTable& table, int slot, int role) { at(table, slot).role = role; }
void setShipMode(ShipTable& table, int slot, int mode) { at(table, slot).mode = mode; }
void setShipSightRange(ShipTable& table, int slot, float range) { at(table, slot).sightRange = range; }

void setShipHitPoints(ShipTable& table, int slot, int hitPoints) {
  Ship& ship = at(table, slot);
  // Current and maximum start equal, which makes the status bar begin at full length.
  ship.hitPoints = ship.maxHitPoints = float(hitPoints);
}

void setShipShield(ShipTable& table, int slot, int shield) {
  Ship& ship = at(table, slot);
  ship.shield = ship.maxShield = float(shield);
}

void setShipExpValue(ShipTable& table, int slot, int expValue) {
  Ship& ship = at(table, slot);
  ship.expValue = expValue;
  ship.maxSpeed = kDefaultMaxSpeed;
}

void setShipPosition(ShipTable& table, int slot, float x, float y) { at(table, slot).position = Vec3(x, y, 0); }
void setShipPosition(ShipTable& table, int slot, float x, float y, float z) {
  at(table, slot).position = Vec3(x, y, z);
}
void setShipVelocity(ShipTable& table, int slot, float x, float y, float z) {
  at(table, slot).velocity = Vec3(x, y, z);
}
void setShipTeam(ShipTable& table, int slot, int team) { at(table, slot).team = team; }
void setShipWeapon(ShipTable& table, int slot, int weaponKind) { at(table, slot).weaponKind = weaponKind; }
void setShipSpeed(ShipTable& table, int slot, float value) { at(table, slot).maxSpeed = value * kSpeedUnit; }

void startCloaked(ShipTable& table, int slot) {
  Ship& ship = at(table, slot);
  ship.cloaked = true;
  // The timer starts anywhere from 0 to 299, so ships cloaked together do not run in step.
  ship.cloakTimer = float(gameRand() % 300);
}

int spawnShip(int shipClass, float level, int side, ShipTable& table) {
  int slot = lowestFreeSlot(table, watchedShipSlot(gMission));
  if (slot < 0) return -1;
  // Side 1 becomes team 0, the player's own.
  int team = side - 1;
  level += 1;
  const CurrentGame& game = currentGame();
  const bool survivalEnemy = game.survival && team != 0;
  const float reach = survivalEnemy ? 400.0f : 30.0f;
  // Survival enemies ignore the level passed in and grow with time: 4 at the start, 12 after 80
  // seconds.
  if (survivalEnemy) level = (game.survivalSeconds / 40.0f + 1.0f) * 4.0f;
  // x is drawn before y.
  float dx = randomStep(-reach, reach, 0.1f);
  float dy = randomStep(-reach, reach, 0.1f);

  const SpawnStats& stats = kSpawnStats[shipClass];
  const bool carrier = shipClass == kCarrierClass;
  // This comes after the reach was chosen, so a carrier requested for side 1 uses the near reach
  // of 30 although it ends up hostile.
  if (carrier) team = 1;
  setShipClass(table, slot, shipClass);
  setShipRole(table, slot, ShipRole::Normal);
  setShipMode(table, slot, ShipMode::Free);
  setShipSightRange(table, slot, carrier ? kCarrierSight : kSpawnSight);
  setShipHitPoints(table, slot, game.survival ? stats.survivalHitPoints : stats.hitPoints);
  setShipShield(table, slot, game.survival ? stats.survivalShield : stats.shield);
  // At 45 survival seconds the level is 8.5, so class 7 with 5 per level is worth int(42.5) = 42.
  setShipExpValue(table, slot, stats.expPerLevel > 0 ? int(level * stats.expPerLevel) : stats.fixedExp);
  setShipPosition(table, slot, gPlayer.position.x + dx, gPlayer.position.y + dy);
  setShipTeam(table, slot, team);
  setShipWeapon(table, slot, stats.weapon);
  // Must follow setShipExpValue, which would put the top speed back to 0.35. Class 0 at level 1
  // gets 4 + 92 = 96, a top speed of 0.48.
  setShipSpeed(table, slot, carrier ? kCarrierSpeed : 4.0f * level + stats.speedBase);
  // Allies fight without a shield, so the value set from the statistics above is cleared again.
  if (team == 0) {
    Ship& ship = at(table, slot);
    ship.shield = ship.maxShield = 0;
  }
  return slot;
}
