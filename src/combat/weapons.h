#pragma once
// Everything that is fired: the player's primary weapon, bonus weapons and the side's ability
// with its energy, the AI ships' weapons, the boss's homing missiles, homing shots and the
// death effects of shots.
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "render/particles.h"

// Bonus weapon indices of PlayerShip::ammo (0 holds nothing).
namespace BonusWeapon {
inline constexpr int Spread = 1;
inline constexpr int PowerMissiles = 2;
inline constexpr int RapidMissiles = 3;
inline constexpr int IonCannon = 4;
inline constexpr int ReverseMissiles = 5;
inline constexpr int TrackingMissiles = 6;
}  // namespace BonusWeapon

// The death effects of shots (the burst a dying shot leaves).
namespace DeathEffect {
inline constexpr int RedSparks = 1;
inline constexpr int YellowSparks = 3;
inline constexpr int Fragments = 4;          // damaging, the AI's wasp shot
inline constexpr int HarmlessFragments = 5;  // also marks a type-6 shot as homing on a ship
inline constexpr int ChainBolts = 6;         // the Vudariian orb
inline constexpr int FlameBurst = 7;         // the Lords of Polis primary
}  // namespace DeathEffect

// Rates, periods, energy, cooldowns and the ability flag of the side's weapons (a level
// starting). Reads the player's weapon levels, so they must be set first. Leaves the bonus
// ammunition and selection alone (the level set-up fills those).
void preparePlayerWeapons(PlayerShip& player, int race);

// The fire half of the player controller: primary, bonus weapon and its changing, the ability
// and the energy. Runs under the controller's own conditions (briefing closed, alive).
void firePlayerWeapons(PlayerShip& player);

// The parts of firePlayerWeapons, each for one frame of step s.
// The side's primary weapon when its cooldown allows (the Black Faith cloak may forbid it).
void firePrimary(PlayerShip& player, int race, double step);
// The selected bonus weapon when it has ammunition and its cooldown allows.
void fireBonusWeapon(PlayerShip& player);
// An empty selected bonus weapon gives way to the highest one with ammunition.
void reselectEmptyBonus(PlayerShip& player);
// The next bonus weapon after the selected one that has ammunition (with its sound).
void cycleBonusWeapon(PlayerShip& player);
// The side's ability while its control is held or released.
void useAbility(PlayerShip& player, int race, bool held, double step);
// Energy recharge and drain of the ability, and its countdowns.
void runAbilityEnergy(PlayerShip& player, int race, double step);

// An AI ship's weapon (weaponKind 0..4); does nothing while its cooldown is above 0.
void fireShip(int slot);
// A volley of count missiles of the kind to either side of the ship, alternately, the first pair
// 0.8 from its centre and each further pair 1 farther out (AI weapons 3 and 4, the boss).
void launchMissileVolley(const Ship& ship, int kind, int count);
// The boss's ring of homing missiles: count missiles at distance from the ship, the first at
// startAngle, spread evenly round the circle.
void launchHomingMissiles(int slot, float distance, float startAngle, int count);

// Pulls a projectile's velocity toward a point with the given weight; a heading, when given,
// turns to face it.
void steerToward(Vec3& velocity, const Vec3& from, const Vec3& to, float weight, float* heading);

// The burst a dying shot leaves by its death effect 1..7.
void spawnDeathEffect(ParticleSystem& system, const Particle& dying);

// Homing of shots: a type-6 shot on the ship of its parameter (false when that ship is dead or
// not a ship slot) and a type-7 shot on the player.
bool homeOnShip(Particle& shot);
void homeOnPlayer(Particle& shot);
