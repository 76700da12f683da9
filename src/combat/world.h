#pragma once
// The world of a mission: every table the simulation runs on, the player's ship, the mission
// record and the clocks that move with the simulation. The game keeps exactly one (gWorld); the
// short names below (gRocks, gShips, ...) are views into it.
#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "core/mission.h"
#include "render/particles.h"

// The clocks and timers that advance with the simulation and stop with it.
struct WorldClocks {
  // Added to the camera height of 80: -60 when a level loads, drawn back into -1..1 while the
  // mission runs, rising while a finished mission fades out.
  float cameraLift = 0.0f;
  // Shared rotation clocks in degrees, advanced at 0.3, 0.05, 0.004 and 0.01 per step unit.
  float rapidSpin = 0.0f;
  float fastSpin = 0.0f;
  float slowSpin = 0.0f;
  float mediumSpin = 0.0f;
  int smokeAccumulator = 0;  // damage smoke of the player's ship
  float deathTimer = 0.0f;   // grows from the moment the player's hull reaches 0
  int invincibilityTimer = 0;
  int timeDistortionTimer = 0;  // the whole simulation runs at a tenth while above 0
  float screenFlash = 0.0f;     // set to 0.4 by explosions; the HUD fades it out
};

struct World {
  RockTable rocks;
  ShipTable ships;
  MissileTable missiles;
  BonusItemTable bonusItems;
  ParticleSystem particles;  // also the sparkles of the menus and the ending between missions
  PlayerShip player;
  Mission mission;
  WorldClocks clocks;
};

extern World gWorld;

inline constexpr RockTable& gRocks = gWorld.rocks;
inline constexpr ShipTable& gShips = gWorld.ships;
inline constexpr MissileTable& gMissiles = gWorld.missiles;
inline constexpr BonusItemTable& gBonusItems = gWorld.bonusItems;
inline constexpr ParticleSystem& gParticles = gWorld.particles;
inline constexpr PlayerShip& gPlayer = gWorld.player;
inline constexpr Mission& gMission = gWorld.mission;

inline bool timeDistortionActive() { return gWorld.clocks.timeDistortionTimer > 0; }

// What survives a reset: a new screen or the next level of a campaign keeps the player's ship
// (attributes, progression, the side's radii, its engine sound), the mission's set-up and attempt
// count, the shared rotation clocks (boss weapons aim by them) and the camera lift; a fresh world
// (tests, benchmarks, timedemos) keeps nothing.
enum class WorldReset { KeepCampaign, Fresh };

// Empties every table, restarts the timers, stops the player's ship at the origin with its flight
// accumulators at 0 and clears the mission's reinforcement counters; Fresh also gives a default
// player and mission.
void resetWorld(World& world, WorldReset reset);
