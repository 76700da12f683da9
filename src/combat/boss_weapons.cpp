// The boss's weapons (weaponKind 10), one set per phase. Badly hurt bosses fire faster and
// harder.
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_pools.h"
#include "combat/boss_state.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "render/particles.h"

namespace {

constexpr float kBoltScatter = 15;
constexpr int kHomingBoltSide = 1;
constexpr float kHomingMissileDistance = 32;
constexpr int kFasterReinforcements = 18000;

constexpr ColourRamp kIonBolt{0.6f, 0.2f, 0.8f, 0.4f, 1.0f, 1.0f};
constexpr ColourRamp kCrossShot{1.0f, 0.8f, 0.4f, 0.1f, 1.0f, 0.9f};
constexpr ColourRamp kHomingBolt{1.0f, 1.0f, 0.5f, 0.1f, 0.2f, 0.0f};
constexpr ColourRamp kRingShot{1.0f, 1.0f, 0.9f, 0.5f, 0.3f, 0.0f};
constexpr ColourRamp kStormBolt{1.0f, 1.0f, 1.0f, 0.7f, 0.6f, 0.1f};

// "At most a quarter" of the hull counts as low health; the rising station uses "below".
bool lowHealth(const Ship& boss) { return boss.hitPoints <= boss.maxHitPoints / 4; }
bool belowQuarter(const Ship& boss) { return boss.hitPoints < boss.maxHitPoints / 4; }

// Homing missiles launched at once: 1, 2 or 4 by difficulty.
int homingVolley(int difficulty) {
  constexpr int kVolley[3] = {1, 2, 4};
  return kVolley[difficulty];
}

// The missile volley of AI weapon 3: 2, 4 or 6 by difficulty.
int aiMissileVolley(int difficulty) { return 2 + 2 * difficulty; }

Vec3 headingDirection(float angle) {
  const int index = degreeIndex(angle);
  return Vec3(-gSinTable[index] / 100.0f, gCosTable[index] / 100.0f, 0);
}

// Four bolts at the player from below the arena: phase 0 scattered around the boss deep down,
// phase 8 all from the core.
void ionVolley(const Ship& boss, bool scattered, float depth, float speed, int damage, const ColourRamp& look,
               float life) {
  audio::playPlain(audio::sounds.ionCannon);
  for (int bolt = 0; bolt < 4; ++bolt) {
    Vec3 from(boss.position.x, boss.position.y, depth);
    if (scattered) {
      from.x += randomStep(-kBoltScatter, kBoltScatter, 0.1f);
      from.y += randomStep(-kBoltScatter, kBoltScatter, 0.1f);
    }
    // Bolts from the core are jittered a little so that they do not lie exactly on one another.
    const bool spread = !scattered;
    const Vec3 velocity = normalize(gPlayer.position - from) * speed;
    emit(gParticles, {.position = from,
                      .velocity = velocity,
                      .colour = look,
                      .size0 = 8,
                      .size1 = 8,
                      .life = life,
                      .jitterPosition = spread,
                      .jitterVelocity = spread,
                      .damage = damage,
                      .hostile = boss.team,
                      .type = SparkTrail});
  }
}

// A cross of four wedges turning with a spin clock.
void rotatingCross(const Ship& boss, float spin, int damage) {
  audio::playPooled(audio::sounds.angelShots, boss.position.x, boss.position.y, audio::SoundCurve::Near);
  for (float offset : {0.0f, 180.0f, 90.0f, 270.0f}) {
    const float angle = spin + offset;
    const Vec3 along = headingDirection(angle);
    emit(gParticles, {.position = boss.position + along * 150,
                      .velocity = along * 240,
                      .colour = kCrossShot,
                      .size0 = 1.6f,
                      .size1 = 1.6f,
                      .life = 40,
                      .damage = damage,
                      .hostile = boss.team,
                      .type = WedgeShot,
                      .parameter = angle});
  }
}

// Eight wedges out of the core, every 45 degrees from the medium spin.
void wedgeRing(const Ship& boss, int damage) {
  audio::playPooled(audio::sounds.angelShots, boss.position.x, boss.position.y, audio::SoundCurve::Near);
  for (int k = 0; k < 8; ++k) {
    const float angle = gWorld.clocks.mediumSpin + 45.0f * k;
    emit(gParticles, {.position = boss.position,
                      .velocity = headingDirection(angle) * 240,
                      .colour = kRingShot,
                      .size0 = 1.6f,
                      .size1 = 1.6f,
                      .life = 40,
                      .fade = true,
                      .deathEffect = DeathEffect::YellowSparks,
                      .damage = damage,
                      .hostile = boss.team,
                      .type = WedgeShot,
                      .parameter = angle});
  }
}

// A heavy bolt that climbs out of the boss and then hunts the player.
void homingBolt(const Vec3& from) {
  audio::playPlain(audio::sounds.ionCannon);
  emit(gParticles, {.position = from,
                    .velocity = Vec3(0, 0, 10),
                    .colour = kHomingBolt,
                    .size0 = 8,
                    .size1 = 8,
                    .life = 100,
                    .fade = true,
                    .deathEffect = HomingDeathEffect,
                    .damage = 50,
                    .hostile = kHomingBoltSide,
                    .type = HomingOnPlayer});
}

// Phases 5 and 6 of the gravity engine: the optional ring, then missiles.
void engineBarrage(Ship& boss, bool ring, int difficulty) {
  if (ring) wedgeRing(boss, 8 * difficulty + 8);
  launchMissileVolley(boss, MissileKind::Power, aiMissileVolley(difficulty));
  if (lowHealth(boss)) {
    boss.fireCooldown = 8;
    gMission.spawnInterval = kFasterReinforcements;
  } else {
    boss.fireCooldown = difficulty > 0 ? 20.0f : 30.0f;
  }
}

}  // namespace

void fireBossWeapon(int slot) {
  Ship& boss = gShips.ships[std::size_t(slot)];
  if (boss.fireCooldown > 0) return;
  const CurrentGame& game = currentGame();
  const int d = game.difficulty;
  const bool low = lowHealth(boss);
  switch (gBoss.phase) {
    case 0:
      ionVolley(boss, true, -40, low ? 3.0f : 1.5f, 10 * d + 10, kIonBolt, 120);
      boss.fireCooldown = 50;
      break;
    case 1:
      rotatingCross(boss, low ? gWorld.clocks.fastSpin : gWorld.clocks.slowSpin, 4 * d + 4);
      boss.fireCooldown = 5;
      break;
    case 2:
      // The Black Faith player's station launches nothing while it rises.
      if (game.race == BlackFaith) break;
      launchHomingMissiles(slot, kHomingMissileDistance, gWorld.clocks.slowSpin, homingVolley(d));
      boss.fireCooldown = belowQuarter(boss) ? 14.0f : d > 0 ? 20.0f : 26.0f;
      break;
    case 3:
      boss.shieldDelay = 100;
      homingBolt(Vec3(boss.position.x, boss.position.y + 8, gBoss.height + 20));
      boss.fireCooldown = low ? 16.0f : 24.0f;
      break;
    case 5: engineBarrage(boss, true, d); break;
    case 6: engineBarrage(boss, false, d); break;
    case 7:
      homingBolt(Vec3(boss.position.x, boss.position.y, gBoss.height));
      launchHomingMissiles(slot, kHomingMissileDistance, gWorld.clocks.slowSpin, homingVolley(d));
      boss.fireCooldown = low ? 16.0f : 24.0f;
      break;
    case 8:
      ionVolley(boss, false, -20, low ? 9.0f : 6.0f, 8 * d + 8, kStormBolt, 100);
      boss.fireCooldown = 4;
      break;
    default: break;
  }
}
