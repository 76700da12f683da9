#pragma once
// The player's ship: one record, not a slot of the ship table.
#include <array>

#include "core/vec.h"

inline constexpr int kBonusWeaponSlots = 7;  // index 0 holds nothing

struct PlayerShip {
  // Flight.
  Vec3 position;
  Vec3 velocity;
  Vec3 direction;            // (-sin h, cos h) / 100 of the heading h
  float heading = 0;         // degrees 0..360, 0 along +y, 90 along -x
  float exhaustOffset = 80;  // hundredths of a unit behind the ship
  int dampingAccumulator = 0;
  int exhaustAccumulator = 0;
  int engineSound = -1;
  // The camera offset of the flight model is the world's camera lift (gWorld.clocks.cameraLift).
  int tickAccumulator = 0;  // the controller's shared tick: once per 10 step units
  bool tickFired = false;

  // Attribute levels 1..8.
  float armorLevel = 1, shieldLevel = 1, engineLevel = 1, weapon1Level = 1, weapon2Level = 1;

  // Hull and shield.
  float hitPoints = 0, maxHitPoints = 0;
  float shield = 0, maxShield = 0;
  float shieldDelay = 0;
  float shieldFlash = 0;
  float shieldSpin = 0;
  float shieldRadius = 2.0f;  // hit radius while the shield is up
  float hullRadius = 1.6f;    // and while it is down
  int hullFlash = 0;

  // Weapons and the side's ability.
  float primaryCooldown = 0;
  float primaryPeriod = 0;
  std::array<int, kBonusWeaponSlots> ammo{};
  int selectedBonus = 3;
  float bonusCooldown = 0;
  float abilityActive = 0;  // 0 or 1: turbo, cloak or flame
  float energy = 100;
  float rechargeRate = 0;
  float drainRate = 0;
  float rechargeDelay = 0;
  float abilityCooldown = 0;
  float cloakShimmer = 0;

  // Progression.
  int experience = 0;
  double nextThreshold = 0;
  int levelFloor = 0;
  int shipLevel = 0;
  int attributePoints = 0;
  bool levelUp = false;
  bool selfRegeneration = false;
};

// Sets the heading and the direction that goes with it (from the degree tables).
void setPlayerHeading(PlayerShip& player, float heading);

// The Black Faith cloak is the side's ability flag; the other sides never cloak.
bool playerCloaked(const PlayerShip& player, int race);
// The Earth turbo: the ability flag on the Earth side.
bool turboRunning(const PlayerShip& player, int race);
