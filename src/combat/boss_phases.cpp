// The boss's phase machine: phases that take turns on the boss's phase clock, and the
// behaviour of each side's boss (the sinking station, the gravity engine, the flaring sun
// machine).
#include <algorithm>
#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/boss_state.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/mission.h"
#include "core/random.h"
#include "render/particles.h"

namespace {

constexpr int kPhaseLength = 40000;    // phase clock units before the turn passes
constexpr int kWeakTurnBelow = 20000;  // a badly hurt boss switches every frame below this
constexpr int kEffectPeriod = 5;       // boss effect clock units per effect
constexpr int kLateLevel = 11;

// The sinking station.
constexpr float kRisenRadius = 36;
constexpr float kSunkRadius = 12;
constexpr float kRiseRate = 0.02f;
constexpr float kSinkRate = 0.001f;
constexpr float kSunkHeight = -40;
constexpr float kShieldFlash = 0.55f;

// The gravity engine.
constexpr float kGravityRadius = 18;
constexpr float kPullReach = 75;
constexpr float kPull = 0.0004f;

// The sun machine.
constexpr float kFlaringRadius = 24;
constexpr int kBrightFlaresBelow = 38001;
constexpr int kFlareStorm = 40001;
constexpr int kFlareCycle = 64501;

enum class BossKind { Plain, Sinking, Gravity, Flaring };

BossKind bossKind(const CurrentGame& game) {
  const bool late = game.levelIndex >= kLateLevel;
  if (game.race == Vudariian || (game.race == BlackFaith && late)) return BossKind::Sinking;
  if (game.race == LordsOfPolis || game.race == BlackFaith) return BossKind::Gravity;
  if (game.race == Earth && late) return BossKind::Flaring;
  return BossKind::Plain;
}

bool badlyHurt(const Ship& boss) { return boss.hitPoints < boss.maxHitPoints / 4; }

// Phases first and first + 1 take turns every 40000 clock units; a badly hurt boss switches
// every frame while its clock is below 20000.
void alternatePhases(Ship& boss, int first, double step) {
  if (gBoss.phase != first && gBoss.phase != first + 1) return;
  boss.smokeTimer = int(boss.smokeTimer + step);
  if (boss.smokeTimer < kPhaseLength && !(badlyHurt(boss) && boss.smokeTimer < kWeakTurnBelow)) return;
  boss.smokeTimer = 0;
  gBoss.phase = gBoss.phase == first ? first + 1 : first;
}

// True at most once per frame, once 5 units have gathered on the boss's effect clock.
bool effectDue(Ship& boss, double step) {
  boss.exhaustTimer = int(boss.exhaustTimer + step);
  if (boss.exhaustTimer < kEffectPeriod) return false;
  boss.exhaustTimer %= kEffectPeriod;
  return true;
}

void setBody(Ship& boss, float radius) { boss.radius = boss.hitRadius = radius; }

Vec3 bossCentre(const Ship& boss) { return Vec3(boss.position.x, boss.position.y, gBoss.height); }

// Teal vapour streaming up from the sinking station.
void vapourPuff(const Ship& boss) {
  emitPuff(gParticles, {.position = bossCentre(boss),
                        .velocity = Vec3(0, 0, 0.35f),
                        .colour = {0.2f, 0.05f, 0.9f, 0.4f, 0.8f, 0.5f},
                        .size0 = 6,
                        .size1 = 18,
                        .alpha = 0.5f,
                        .life = 60,
                        .jitterSize = true,
                        .jitterColour = true});
}

void sinkingBoss(Ship& boss, double step) {
  if (gBoss.phase == 2) {
    setBody(boss, kRisenRadius);
    if (boss.shield <= 0) {
      gBoss.phase = 3;
      gMission.spawnTimer = gMission.spawnInterval;  // its guards warp in as it sinks
    } else {
      gBoss.height = std::min(0.0f, float(gBoss.height + kRiseRate * step));
    }
  } else if (gBoss.phase == 3) {
    setBody(boss, kSunkRadius);
    gBoss.height = float(gBoss.height - kSinkRate * step);
    if (gBoss.height <= kSunkHeight) {
      gBoss.height = kSunkHeight;
      boss.shield = boss.maxShield;
      boss.shieldFlash = kShieldFlash;
      gBoss.phase = 2;
    }
    if (effectDue(boss, step)) vapourPuff(boss);
  }
}

// A wisp from a random point near the engine, drawn into its core over its life: dark violet
// far out, glowing blue-white as it falls in.
void infallingPuff(const Ship& boss) {
  constexpr float kLife = 30;
  const float dx = randomStep(-kPullReach, kPullReach, 0.1f);
  const float dy = randomStep(-kPullReach, kPullReach, 0.1f);
  const Vec3 from(boss.position.x + dx, boss.position.y + dy, gBoss.height);
  emitPuff(gParticles, {.position = from,
                        .velocity = Vec3(-dx / kLife, -dy / kLife, 0),
                        .colour = {0.15f, 0.7f, 0.05f, 0.6f, 0.4f, 1.0f},
                        .size0 = 5,
                        .alpha = 0.7f,
                        .life = kLife,
                        .jitterSize = true});
}

void pullPlayer(const Ship& boss) {
  const Vec3 toBoss = normalize(Vec3(boss.position.x - gPlayer.position.x, boss.position.y - gPlayer.position.y, 0));
  gPlayer.velocity = gPlayer.velocity + toBoss * kPull;
}

void gravityBoss(Ship& boss, const CurrentGame& game, double step) {
  setBody(boss, kGravityRadius);
  if (game.levelIndex >= kLateLevel || game.race == BlackFaith) alternatePhases(boss, 5, step);
  if (gBoss.phase != 6) return;
  if (effectDue(boss, step)) {
    infallingPuff(boss);
    infallingPuff(boss);
    pullPlayer(boss);
  }
  if (!audio::isSoundPlaying(audio::sounds.gravity)) audio::playPlain(audio::sounds.gravity);
}

// A tongue of flame thrown off the rim of the sun machine in a random direction; bright while
// the machine builds up, dull red while it storms.
void flarePuff(const Ship& boss, bool bright) {
  const int angle = gameRand() % 360;
  const Vec3 outward(-gSinTable[angle], gCosTable[angle], 0);
  const Vec3 rim = bossCentre(boss) + outward * (boss.radius * 0.8f);
  if (bright)
    emitPuff(gParticles, {.position = rim,
                          .velocity = outward * 0.6f,
                          .colour = {1.0f, 1.0f, 0.9f, 0.3f, 0.4f, 0.0f},
                          .size0 = 10,
                          .size1 = 26,
                          .alpha = 0.6f,
                          .life = 35,
                          .jitterSize = true,
                          .jitterColour = true});
  else
    emitPuff(gParticles, {.position = rim,
                          .velocity = outward * 0.4f,
                          .colour = {0.8f, 0.3f, 0.25f, 0.05f, 0.1f, 0.0f},
                          .size0 = 8,
                          .size1 = 16,
                          .alpha = 0.45f,
                          .life = 35,
                          .jitterSize = true});
}

void flaringBoss(Ship& boss, double step) {
  setBody(boss, kFlaringRadius);
  boss.smokeTimer = int(boss.smokeTimer + step);
  if (effectDue(boss, step)) flarePuff(boss, boss.smokeTimer < kBrightFlaresBelow);
  if (boss.smokeTimer >= kFlareCycle) {
    boss.smokeTimer = 0;
    gBoss.phase = 7;
  } else if (boss.smokeTimer >= kFlareStorm) {
    gBoss.phase = 8;
  }
}

}  // namespace

void runBossPhases(int slot, double step) {
  Ship& boss = gShips.ships[std::size_t(slot)];
  const CurrentGame& game = currentGame();
  alternatePhases(boss, 0, step);
  switch (bossKind(game)) {
    case BossKind::Sinking: sinkingBoss(boss, step); break;
    case BossKind::Gravity: gravityBoss(boss, game, step); break;
    case BossKind::Flaring: flaringBoss(boss, step); break;
    case BossKind::Plain: break;
  }
}
