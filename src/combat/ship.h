#pragma once
// The ship table: every ship of a mission except the player's own (allies, enemies, flying
// asteroids and the boss). A slot is free exactly when its hit points are 0 or below.
#include <array>

#include "core/vec.h"

#include <cstddef>

namespace ShipRole {
inline constexpr int Normal = 0;
inline constexpr int Asteroid = 2;
inline constexpr int Stationary = 5;  // never moves by itself, still turns and fires
inline constexpr int Boss = 101;
}  // namespace ShipRole

// Any value other than Free and Escort leaves a ship idle (missions use 2 and 3).
namespace ShipMode {
inline constexpr int Free = 0;
inline constexpr int Escort = 1;
}  // namespace ShipMode

inline constexpr int kShipSlots = 400;
inline constexpr int kShipClasses = 10;
inline constexpr int kBossClass = 9;
// The player, wherever a ship refers to a target by slot index.
inline constexpr int PlayerTarget = kShipSlots;
inline constexpr int kNoTarget = -1;

struct Ship {
  float speed = 0;
  float maxSpeed = 0;
  int shipClass = 0;
  Vec3 position;
  Vec3 velocity;   // direction x speed, recomputed every frame
  Vec3 direction;  // (-sin heading, cos heading) / 100
  float heading = 0;
  float fireCooldown = 0;
  int weaponKind = 0;
  float hitPoints = 0;
  float maxHitPoints = 0;
  float shield = 0;
  float maxShield = 0;
  float shieldDelay = 0;
  float radius = 0;  // body: visibility, ramming, break-away distance
  float shieldSpin = 0;
  float shieldFlash = 0;
  float hitRadius = 0;  // against shots and missiles; size of the death explosion
  bool cloaked = false;
  float cloakTimer = 0;
  float exhaustOffset = 0;  // hundredths of a unit behind the ship
  int role = ShipRole::Normal;
  int mode = ShipMode::Free;
  int target = kNoTarget;
  int team = 0;  // 0 is the player's side; every other team is hostile to all others
  float sightRange = 0;
  int expValue = 0;
  bool wasHit = false;
  int hullFlash = 0;
  bool evading = false;
  float evadeTimer = 0;
  int evadeTurn = 0;
  float evadeTurned = 0;
  bool inView = false;
  int engineSound = -1;
  int exhaustTimer = 0;
  int smokeTimer = 0;
};

struct ShipTable {
  std::array<Ship, kShipSlots> ships;
};

struct ShipClassPreset {
  float hitRadius;
  float radius;
  float exhaustOffset;
};

const ShipClassPreset& shipClassPreset(int shipClass);

inline bool freeSlot(const Ship& ship) { return ship.hitPoints <= 0; }
int liveShipCount(const ShipTable& table);
// Every slot free (level start).
void clearShips(ShipTable& table);

// The setters a mission fills a slot with, in this order: class (which resets the per-slot
// state), role, mode, sight range, hit points, shield, experience value, position, team,
// weapon, speed. The experience setter also sets the default top speed, so it precedes speed.
void setShipClass(ShipTable& table, int slot, int shipClass);
void setShipRole(ShipTable& table, int slot, int role);
void setShipMode(ShipTable& table, int slot, int mode);
void setShipSightRange(ShipTable& table, int slot, float range);
void setShipHitPoints(ShipTable& table, int slot, int hitPoints);
void setShipShield(ShipTable& table, int slot, int shield);
void setShipExpValue(ShipTable& table, int slot, int expValue);
void setShipPosition(ShipTable& table, int slot, float x, float y);
void setShipPosition(ShipTable& table, int slot, float x, float y, float z);
void setShipVelocity(ShipTable& table, int slot, float x, float y, float z);
void setShipTeam(ShipTable& table, int slot, int team);
void setShipWeapon(ShipTable& table, int slot, int weaponKind);
// Top speed = value x 0.005.
void setShipSpeed(ShipTable& table, int slot, float value);
void startCloaked(ShipTable& table, int slot);

// Warps a ship of the class in near the player (far around it for Survival enemies) with the
// class's spawn statistics; side is the wanted team + 1. Returns the slot, or -1 when every
// slot is live (nothing changes then). The slot the mission's objective watches is never
// handed out, even when its ship is destroyed.
int spawnShip(int shipClass, float level, int side, ShipTable& table);
