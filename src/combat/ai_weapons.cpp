// The computer ships' weapons: shots by weapon kind, missile volleys and the boss's homing ring.
#include "audio/sound_catalogue.h"
#include "combat/missiles.h"
#include "combat/weapon_parts.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"

namespace {

constexpr int kCarrierClass = 8;  // fires twice the missiles, three times as often
constexpr float kFirstPairOffset = 0.8f;

// Hard alone gets the second value; every other difficulty uses the first.
int hardDamage(int normal, int hard) { return currentGame().difficulty == Hard ? hard : normal; }

// Weapon 0 (the wasp gun): one heavy shot that bursts into damaging fragments.
void waspShot(Ship& ship) {
  const Vec3& d = ship.direction;
  ParticleSpec shot;
  shot.at(ship.position + ship.velocity + d * 120, ship.velocity + d * 240);
  shot.colour = {1.0f, 0.9f, 0.6f, 0.2f, 0.2f, 0.0f};
  shot.sized(3, 3);
  shot.alpha = 1.1f;
  shot.life = 10;
  shot.deathEffect = DeathEffect::Fragments;
  shot.damage = hardDamage(1, 4);
  shot.hostile = ship.team;
  audio::playPooled(audio::sounds.waspShots, ship.position.x, ship.position.y, audio::SoundCurve::Near);
  emit(gParticles, shot);
  // reloadAndFire takes 0.01 off per unit of step, so 12 lasts 1200 units.
  ship.fireCooldown = 12;
}

// Weapon 1 (the angel gun): one wedge along the heading.
void angelShot(Ship& ship) {
  const Vec3& d = ship.direction;
  ParticleSpec shot;
  shot.at(ship.position + d * 150, ship.velocity + d * 200);
  shot.colour = {0.9f, 0.3f, 0.2f, 0.1f, 1.0f, 0.6f};
  shot.sized(1.6f, 1.6f);
  shot.life = 15;
  shot.damage = hardDamage(1, 4);
  shot.type = WedgeShot;
  shot.parameter = ship.heading;
  shot.hostile = ship.team;
  audio::playPooled(audio::sounds.angelShots, ship.position.x, ship.position.y, audio::SoundCurve::Near);
  emit(gParticles, shot);
  ship.fireCooldown = 10;
}

// Weapon 2 (the eagle gun): a line of fifteen small shots.
void eagleShots(Ship& ship) {
  const Vec3& d = ship.direction;
  ParticleSpec shot;
  shot.colour = {1.0f, 0.8f, 0.9f, 0.5f, 0.3f, 0.0f};
  shot.sized(1, 1.5f);
  shot.alpha = 0.6f;
  shot.life = 15;
  shot.damage = hardDamage(1, 3);
  shot.hostile = ship.team;
  audio::playPooled(audio::sounds.eagleShots, ship.position.x, ship.position.y, audio::SoundCurve::Near);
  for (int k = 15; k >= 1; --k) {
    // The multiples of the direction run from 45 down to 3, farthest shot first. All fifteen share
    // one velocity, so they set off as an evenly spaced line.
    shot.at(ship.position + d * float(3 * k), ship.velocity + d * 160);
    emit(gParticles, shot);
  }
  ship.fireCooldown = 25;
}

// Weapons 3 and 4: a volley by difficulty, doubled for the carrier.
void missileWeapon(Ship& ship) {
  // Difficulty value 1 gives 4 missiles, or 8 for the carrier.
  int count = 2 + 2 * currentGame().difficulty;
  if (ship.shipClass == kCarrierClass) count *= 2;
  // Missile kinds are numbered one below the weapons here: weapon 3 launches kind 2 and weapon 4
  // kind 3.
  launchMissileVolley(ship, ship.weaponKind - 1, count);
  if (ship.shipClass == kCarrierClass) ship.fireCooldown = 20;
  else ship.fireCooldown = ship.weaponKind == 4 ? 35 : 65;
}

Missile aiMissile(const Ship& ship, int kind) {
  Missile missile;
  missile.kind = kind;
  missile.side = ship.team;
  missile.age = 1;
  missile.scale = 1;
  // The cast drops the fraction, so damage grows by one every second level: index 3 gives 6.5 and
  // so 6, index 4 gives 7.
  missile.damage = int(currentGame().levelIndex * 0.5 + 5);
  return missile;
}

}  // namespace

void fireShip(int slot) {
  if (slot < 0 || slot >= kShipSlots) return;
  Ship& ship = gShips.ships[std::size_t(slot)];
  // The AI calls this in every frame that a target is in range, so this test sets the rate of
  // fire. Each weapon function must set fireCooldown again after its shot.
  if (freeSlot(ship) || ship.fireCooldown > 0) return;
  switch (ship.weaponKind) {
    case 0: return waspShot(ship);
    case 1: return angelShot(ship);
    case 2: return eagleShots(ship);
    case 3:
    case 4: return missileWeapon(ship);
    default: return;  // the boss's weapons belong to its phases
  }
}

// Plays one launch sound for the whole volley and leaves fireCooldown alone; missileWeapon sets
// that itself.
void launchMissileVolley(const Ship& ship, int kind, int count) {
  audio::playPooled(audio::sounds.missileLaunch, ship.position.x, ship.position.y, audio::SoundCurve::Near);
  const Vec3 across = perpendicularUnit(ship.direction);
  Missile missile = aiMissile(ship, kind);
  missile.velocity = ship.direction * 60;
  missile.heading = ship.heading;
  for (int i = 0; i < count; ++i) {
    // Integer division puts the missiles in pairs, one on each side of the ship: i = 0 and 1 sit
    // at +0.8 and -0.8, i = 2 and 3 at +1.8 and -1.8.
    const float offset = kFirstPairOffset + float(i / 2);
    missile.position = ship.position + across * (i % 2 == 0 ? offset : -offset);
    missile.position.z = 0;
    // A negative result ends the volley early; the missiles already launched fly on.
    if (launchMissile(missile) < 0) return;
  }
}

void launchHomingMissiles(int slot, float distance, float startAngle, int count) {
  if (slot < 0 || slot >= kShipSlots || count <= 0) return;
  const Ship& ship = gShips.ships[std::size_t(slot)];
  audio::playPooled(audio::sounds.missileLaunch, ship.position.x, ship.position.y, audio::SoundCurve::Near);
  Missile missile = aiMissile(ship, MissileKind::Tracking);
  missile.target = PlayerTarget;
  for (int i = 0; i < count; ++i) {
    // Spreads the ring evenly over the full circle: 8 missiles from a start angle of 30 leave at
    // 30, 75, 120 and so on.
    const float angle = startAngle + float(i) * 360.0f / float(count);
    const Vec3 outward = degreeDirection(degreeIndex(angle));
    missile.position = ship.position + outward * (100 * distance);
    missile.position.z = 0;
    missile.velocity = outward * 60;
    // Taken from the same degree index as outward, so that heading and flight direction agree.
    missile.heading = float(degreeIndex(angle));
    if (launchMissile(missile) < 0) return;
  }
}
