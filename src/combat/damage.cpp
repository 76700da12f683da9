/*
 * Turns hits, rams and deaths into shield and hull loss, sounds and particles. Damage takes two
 * routes: hurtPlayer and hitShipShield subtract it at once, while blasts and asteroid debris emit
 * particles that carry a damage value and a side. ramWithShip tests one slot for contact, ending
 * an asteroid in a blast and letting a boss kill the player outright. A shield hit restarts a
 * delay that the recharge functions run down before the shield grows again.
 */
#include "combat/damage.h"

#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/bonus_items.h"
#include "combat/debris_glow.h"
#include "combat/world.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "render/particles.h"

namespace {

constexpr float kScreenFlash = 0.4f;
constexpr int kRamBlastDamage = 15;
// Centres 8 or more apart in x or y never count as asteroid contact, whatever the radii.
constexpr float kRamRange = 8.0f;
// Asteroid debris is itself a shot of a side no ship belongs to, so it hurts everybody.
constexpr int kDebrisDamage = 5;
constexpr int kDebrisSide = 20;

float distance(const Vec3& a, const Vec3& b) { return length(a - b); }

bool withinSquare(const Vec3& a, const Vec3& b, float bound) {
  return std::fabs(a.x - b.x) < bound && std::fabs(a.y - b.y) < bound;
}

// The asteroid's own blast; it leaves the slot free.
void burstAsteroid(Ship& asteroid) {
  // The 15 points travel in the blast's first cloud, so nothing is subtracted from the struck body
  // here.
  blast(asteroid.position.x, asteroid.position.y, asteroid.team, kRamBlastDamage);
  asteroid.hitPoints = 0;
}

void ramPlayerWithAsteroid(Ship& asteroid) {
  gPlayer.velocity *= 0.25f;
  burstAsteroid(asteroid);
}

// The first other live ship (lowest slot) the asteroid runs into slows down and takes the blast.
void ramShipsWithAsteroid(int slot, Ship& asteroid) {
  for (int other = 0; other < kShipSlots; ++other) {
    Ship& ship = gShips.ships[std::size_t(other)];
    if (other == slot || freeSlot(ship) || ship.role == ShipRole::Asteroid) continue;
    if (!withinSquare(asteroid.position, ship.position, kRamRange)) continue;
    if (!(distance(asteroid.position, ship.position) < asteroid.radius + ship.radius)) continue;
    ship.speed *= 0.5f;
    burstAsteroid(asteroid);
    return;
  }
}

// Measures to the player's shield radius even when the shield is down; a dead player is never
// touched.
bool asteroidTouchesPlayer(const Ship& asteroid) {
  return gPlayer.hitPoints > 0 && withinSquare(asteroid.position, gPlayer.position, kRamRange) &&
         distance(asteroid.position, gPlayer.position) < gPlayer.shieldRadius + asteroid.radius;
}

// A flown asteroid goes up with a pop and one stationary cloud of debris that hurts.
void asteroidExplosion(float x, float y) {
  audio::playPooled(audio::sounds.podExplosion, x, y, audio::SoundCurve::Near);
  emit(gParticles, {.position = Vec3(x, y, 0),
                    .colour = {0.8f, 0.5f, 0.8f, 0.7f, 0.8f, 1.0f},
                    .size0 = 8,
                    .size1 = 1.5f,
                    .life = 30,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true,
                    .damage = kDebrisDamage,
                    .hostile = kDebrisSide});
}

// The spread grows with the spark count: size 1.5 gives n = 40, so offsets run from -20/20 to
// 19/20, or -1 to 0.95. n must not be zero.
float sparkOffset(int n) { return float(gameRand() % n - n / 2) / 20.0f; }

void shipExplosion(float x, float y, float size) {
  audio::playPooled(audio::sounds.mainExplosion, x, y, audio::SoundCurve::Far);
  const int n = int(size * 20 + 10);
  for (int i = 0; i < n; ++i) {
    const float dx = sparkOffset(n);
    const float dy = sparkOffset(n);
    const float vx = randomStep(-0.8f, 0.8f, 0.01f);
    const float vy = randomStep(-0.8f, 0.8f, 0.01f);
    const float vz = randomStep(-0.8f, 0.8f, 0.01f);
    const float alpha = 0.5f + float(gameRand() % 6) / 10.0f;
    ParticleSpec spark = kDebrisGlow;
    spark.at(Vec3(x + dx, y + dy, 0), Vec3(vx, vy, vz)).size0 = 8;
    spark.alpha = alpha;
    emitSpark(gParticles, spark);
  }
  // Set rather than added, so explosions close together do not stack their flashes.
  gWorld.clocks.screenFlash = kScreenFlash;
}

float playerDebrisSpeed(int divisor) { return float(gameRand() % 101 - 50) / float(divisor); }

}  // namespace

void shieldHitSound(float x, float y) {
  audio::playPooled(audio::sounds.shieldHit, std::trunc(x), std::trunc(y), audio::SoundCurve::Near);
}

void armourHitSound(float x, float y) {
  audio::playPooled(audio::sounds.armourHit, std::trunc(x), std::trunc(y), audio::SoundCurve::Near);
}

void shieldDepoweredSound(float x, float y) { audio::playNear(audio::sounds.shieldDepowered, x, y); }

void blast(float x, float y, int side, int damage) {
  audio::playPooled(audio::sounds.missileExplosion, x, y, audio::SoundCurve::Far);
  const Vec3 at(x, y, 0);
  // Only the first cloud hurts; the other four are its glow.
  for (int i = 0; i < 5; ++i) {
    ParticleSpec cloud = kDebrisGlow;
    cloud.position = at;
    cloud.size0 = 10;
    cloud.alpha = randomStep(0.5f, 0.8f, 0.1f);
    cloud.life = 25;
    cloud.damage = i == 0 ? damage : 0;
    cloud.hostile = side;
    emit(gParticles, cloud);
  }
}

// Each call rolls for a drop, so call it once per destroyed ship.
void explodeShip(float x, float y, float size, int role) {
  rollBonusDrop(x, y);
  if (role == ShipRole::Asteroid) {
    asteroidExplosion(x, y);
  } else {
    shipExplosion(x, y, size);
  }
}

void explodePlayer(float x, float y) {
  audio::playNear(audio::sounds.playerExplosion, x, y);
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      const float vx = playerDebrisSpeed(200);
      const float vy = playerDebrisSpeed(250);
      const float vz = playerDebrisSpeed(200);
      const Vec3 at(x - 1 + 0.2f * float(i), y - 1 + 0.2f * float(j), 0);
      ParticleSpec debris = kDebrisGlow;
      debris.at(at, Vec3(vx, vy, vz)).sized(2, 5);
      debris.alpha = 0.8f;
      debris.life = 140;
      debris.hostile = -1;
      emit(gParticles, debris);
    }
  }
  gWorld.clocks.screenFlash = kScreenFlash;
}

// A hit lands on the shield or the hull, never both: 30 damage on a shield of 5 leaves the shield
// at -25 and the hull untouched.
void hurtPlayer(PlayerShip& player, int damage, bool shotImpact) {
  if (gWorld.clocks.invincibilityTimer >= 1) return;
  if (player.shield > 0) {
    if (shotImpact) shieldHitSound(player.position.x, player.position.y);
    player.shieldFlash = 0.55f;
    player.shield -= float(damage);
    // Runs down by 0.01 per step unit, so 500 lasts 50000 units unless another shield hit restarts
    // it.
    player.shieldDelay = 500;
    if (player.shield > 0) shieldHitSound(player.position.x, player.position.y);
    else shieldDepoweredSound(player.position.x, player.position.y);
  } else {
    player.hullFlash = 600;
    armourHitSound(player.position.x, player.position.y);
    player.hitPoints -= float(damage);
  }
}

// Returns true while the shield still holds. It neither touches the hull nor checks that a shield
// was up beforehand; excess damage stays as a negative shield.
bool hitShipShield(Ship& ship, int damage) {
  ship.shieldFlash = 0.55f;
  ship.shield -= float(damage);
  ship.shieldDelay = 1000;
  if (ship.shield > 0) {
    shieldHitSound(ship.position.x, ship.position.y);
    return true;
  }
  shieldDepoweredSound(ship.position.x, ship.position.y);
  return false;
}

// Waits out the delay, then adds 0.01 per step unit up to the maximum. A negative shield climbs
// from where it is: -20 needs 2000 units to reach 0.
void rechargeShipShield(Ship& ship, double step) {
  if (ship.shield < ship.maxShield && ship.shieldDelay <= 0) {
    // Truncation makes this true between -1 and 1, so the charging sound is requested on each
    // recharging call in that range.
    if (int(ship.shield) == 0)
      audio::playPooled(audio::sounds.shieldCharge, ship.position.x, ship.position.y, audio::SoundCurve::Near);
    ship.shield = std::fmin(ship.shield + float(0.01 * step), ship.maxShield);
  } else if (ship.shieldDelay > 0) {
    ship.shieldDelay -= float(0.01 * step);
  }
}

void rechargePlayerShield(PlayerShip& player, double step) {
  // Drops the last hit's overshoot, so regrowth starts from 0, at half a ship's rate.
  if (player.shield < 0) player.shield = 0;
  if (player.shield < player.maxShield && player.shieldDelay <= 0) {
    if (int(player.shield) == 0)
      audio::playPooled(audio::sounds.shieldCharge, player.position.x, player.position.y, audio::SoundCurve::Near);
    player.shield = std::fmin(player.shield + float(0.005 * step), player.maxShield);
  } else if (player.shieldDelay > 0) {
    player.shieldDelay -= float(0.01 * step);
  }
}

void ramWithShip(int slot) {
  Ship& ship = gShips.ships[std::size_t(slot)];
  if (freeSlot(ship)) return;
  if (ship.role == ShipRole::Asteroid) {
    // The player comes first: an asteroid that hits the player is spent before ships are tested.
    if (asteroidTouchesPlayer(ship)) return ramPlayerWithAsteroid(ship);
    ramShipsWithAsteroid(slot, ship);
  } else if (ship.role == ShipRole::Boss) {
    // No square test here, because a boss's radius can be as large as 36, well past that test's
    // bound of 8.
    if (distance(ship.position, gPlayer.position) < gPlayer.shieldRadius + ship.radius) {
      // Written directly instead of through hurtPlayer, so neither shield nor invincibility saves
      // the player.
      gPlayer.hitPoints = 0;
      if (ship.shield > 0) ship.shieldFlash = 0.55f;
    }
  }
}
