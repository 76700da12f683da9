#include "combat/rocks.h"

#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/bonus_items.h"
#include "combat/bounce.h"
#include "combat/damage.h"
#include "combat/debris_glow.h"
#include "combat/draw_list.h"
#include "combat/missiles.h"
#include "combat/rock_broadphase.h"
#include "combat/rock_contact.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/shot_broadphase.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/render_state.h"
#include "render/frustum.h"
#include "render/model_batch.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

// The field wraps round the camera over the arena's size.
constexpr float kArenaHalfWidth = 280.0f;
constexpr float kArenaHalfHeight = 250.0f;
constexpr float kPlayerReach = 8.0f;
constexpr float kMissilePush = 0.00008f;
constexpr float kSplitShrink = 0.2f;
constexpr float kSmallestSplitting = 0.1f;  // a rock splits while size - shrink is above this

// Quadrant signs of the split pieces: (-, +), (+, +), (+, -), (-, -).
constexpr float kQuadrantX[4] = {-1, 1, 1, -1};
constexpr float kQuadrantY[4] = {1, 1, -1, -1};

bool live(const Rock& rock) { return rock.alive != 0; }

float wrapped(float v, float centre, float half) {
  if (v < centre - half) return v + 2 * half;
  if (v > centre + half) return v - 2 * half;
  return v;
}

void wrapAroundCamera(Rock& rock) {
  rock.position.x = wrapped(rock.position.x, gPlayer.position.x, kArenaHalfWidth);
  rock.position.y = wrapped(rock.position.y, gPlayer.position.y, kArenaHalfHeight);
}

}  // namespace

bool rockInView(const Rock& rock) {
  return sphereVisible(gFrustum, rock.position.x, rock.position.y, rock.position.z, rock.size + 2);
}

void beginRockPass() {
  beginShipPass();
  bindTexture(gArt.rockModels[0].skin.name);
}

void drawRocks(const Rock* rocks, int count) {
  ModelBatch& batch = sharedModelBatch();
  for (int i = 0; i < count; ++i) {
    const Rock& rock = rocks[i];
    ModelTransform transform;
    translateBy(transform, rock.position.x, rock.position.y, rock.position.z);
    rotateBy(transform, rock.spinAngle, float(int(rock.spinAxis.x)), float(int(rock.spinAxis.y)),
             float(int(rock.spinAxis.z)));
    scaleBy(transform, rock.size, rock.size, rock.size);
    addMesh(batch, gArt.rockModels[std::size_t(rock.variant)].mesh, transform);
    drawModelBatchWhenFull(batch);
  }
  drawModelBatch(batch);
}

namespace {

bool withinSquare(const Vec3& a, const Vec3& b, float reach) {
  return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach;
}

bool rockTouchesPlayer(const Rock& rock) {
  if (!(gPlayer.hitPoints > 0) || !withinSquare(rock.position, gPlayer.position, kPlayerReach)) return false;
  const float bodyRadius = gPlayer.shield > 0 ? gPlayer.shieldRadius : gPlayer.hullRadius;
  return length(rock.position - gPlayer.position) < rockRadius(rock) + bodyRadius;
}

// The player pays a fifth of the rock's hit points (a fifteenth on Easy) unless invincible,
// bounces off and the rock breaks.
void collideWithPlayer(int index, Rock& rock) {
  const int share = currentGame().difficulty == Easy ? 15 : 5;
  hurtPlayer(gPlayer, rock.hitPoints / share, false);
  bounceVelocity(gPlayer.velocity, rock.velocity * 0.02f, gPlayer.position, rock.position);
  destroyRock(index);
}

// A ship pays a fifth of the rock's hit points; the rock breaks.
void collideWithShip(int index, Rock& rock, Ship& ship) {
  const int damage = rock.hitPoints / 5;
  if (ship.shield > 0) {
    hitShipShield(ship, damage);
  } else {
    armourHitSound(ship.position.x, ship.position.y);
    ship.hitPoints -= float(damage);
    if (ship.hitPoints <= 0) explodeShip(ship.position.x, ship.position.y, ship.hitRadius, ship.role);
  }
  rock.hitPoints = 0;
  destroyRock(index);
}

// What a rock meets: the lowest ship slot it touches (or -1) and every missile it touches.
struct RockSearch {
  void (*prepare)();
  int (*firstShip)(const Rock& rock);
  void (*missiles)(const Rock& rock, MissileContacts& contacts);
};

void nothingToPrepare() {}

int firstShipTouching(const Rock& rock) {
  for (int slot = 0; slot < kShipSlots; ++slot)
    if (rockTouchesShip(rock, gShips.ships[std::size_t(slot)])) return slot;
  return -1;
}

void missilesTouching(const Rock& rock, MissileContacts& contacts) {
  contacts.count = 0;
  for (int slot = 0; slot < kMissileSlots; ++slot)
    if (rockTouchesMissile(rock, gMissiles.missiles[std::size_t(slot)]))
      contacts.slots[std::size_t(contacts.count++)] = slot;
}

constexpr RockSearch kEverySlot{nothingToPrepare, firstShipTouching, missilesTouching};
constexpr RockSearch kBroadphase{buildRockBroadphase, broadphaseShipForRock, broadphaseMissilesForRock};

// Every missile the rock meets is spent on it and nudges it. Detonating one changes neither the
// rock's position nor another missile, so the contacts found beforehand are those a test made
// just before each detonation would find.
void collideWithMissiles(Rock& rock, const RockSearch& search) {
  static MissileContacts contacts;
  search.missiles(rock, contacts);
  for (int i = 0; i < contacts.count; ++i) {
    const Missile& missile = gMissiles.missiles[std::size_t(contacts.slots[std::size_t(i)])];
    pushRock(rock, missile.velocity, std::fabs(rock.size - 1.0f) * kMissilePush * float(missile.damage));
    detonateMissile(contacts.slots[std::size_t(i)]);
  }
}

// False when the rock broke: a broken rock meets nothing more and does not move.
bool collide(int index, Rock& rock, const RockSearch& search) {
  if (rockTouchesPlayer(rock)) {
    collideWithPlayer(index, rock);
    return false;
  }
  if (const int ship = search.firstShip(rock); ship >= 0) {
    collideWithShip(index, rock, gShips.ships[std::size_t(ship)]);
    return false;
  }
  collideWithMissiles(rock, search);
  return true;
}

void move(Rock& rock, double step) {
  rock.spinAngle += float(rock.spinRate * 0.01 * step);
  if (rock.spinAngle >= 360) rock.spinAngle -= 360;
  rock.position.x = float(rock.position.x + rock.velocity.x * 0.01 * step);
  rock.position.y = float(rock.position.y + rock.velocity.y * 0.01 * step);
  rock.position.z = float(rock.position.z + rock.velocity.z * 0.01 * step);
}

// A square of glowing debris over the rock, one particle per tenth of a unit.
void scatterDebris(const Rock& rock) {
  for (float dx = -rock.size; dx < rock.size; dx += 0.1f) {
    for (float dy = -rock.size; dy < rock.size; dy += 0.1f) {
      ParticleSpec debris = kDebrisGlow;
      debris.position = Vec3(rock.position.x + dx, rock.position.y + dy, 0);
      debris.size0 = 5;
      debris.alpha = 0.1f + float(gameRand() % 6) / 10.0f;
      emit(gParticles, debris);
    }
  }
}

int firstFreeRock() {
  for (int i = 0; i < kRockSlots; ++i)
    if (!live(gRocks.rocks[std::size_t(i)])) return i;
  return -1;
}

float pieceSpeed(float divisor) { return float(2 + gameRand() % 26) / divisor; }

// A piece keeps the parent's look and spin rate; an all-zero spin axis would leave the rotation
// undefined, so it turns about x like a freshly placed rock.
void placePiece(int slot, const Rock& parent, int quadrant) {
  Rock& piece = gRocks.rocks[std::size_t(slot)];
  const float size = parent.size - kSplitShrink + float(gameRand() % 9 - 4) / 200.0f;
  const float divisor = gMission.objective == Defend ? 300.0f : 400.0f;
  const float sx = kQuadrantX[quadrant];
  const float sy = kQuadrantY[quadrant];
  const float vx = sx * pieceSpeed(divisor);
  const float vy = sy * pieceSpeed(divisor);
  Vec3 axis;
  axis.x = float(gameRand() % 2);
  axis.y = float(gameRand() % 2);
  axis.z = float(gameRand() % 2);
  if (axis.x == 0 && axis.y == 0 && axis.z == 0) axis.x = 1;
  piece = parent;
  piece.alive = 1;
  piece.size = size;
  piece.hitPoints = int(size * 500);
  piece.position = Vec3(parent.position.x + sx * size, parent.position.y + sy * size, 0);
  piece.velocity = Vec3(vx, vy, 0);
  piece.spinAngle = 0;
  piece.spinAxis = axis;
  noteRockPlaced(slot);
}

// One to three pieces in consecutive quadrants; the parent split by 0.2 stays above 0.08, so a
// piece is never too small to keep.
void split(const Rock& parent) {
  const int count = 1 + gameRand() % 3;
  const int firstQuadrant = gameRand() % count;
  for (int k = 0; k < count; ++k) {
    const int slot = firstFreeRock();
    if (slot < 0) return;
    placePiece(slot, parent, (firstQuadrant + k) % 4);
  }
}

}  // namespace

void pushRock(Rock& rock, const Vec3& by, float share) {
  rock.velocity.x += by.x * share;
  rock.velocity.y += by.y * share;
}

int liveRockCount(const RockTable& table) {
  int count = 0;
  for (const Rock& rock : table.rocks) count += live(rock) ? 1 : 0;
  return count;
}

void clearRocks(RockTable& table) {
  for (Rock& rock : table.rocks) rock.alive = 0;
}

void destroyRock(int index) {
  // The pieces may reuse this very slot, so the parent is read from a copy.
  const Rock parent = gRocks.rocks[std::size_t(index)];
  audio::playPooled(audio::sounds.astExplosion, parent.position.x, parent.position.y, audio::SoundCurve::Far);
  gRocks.rocks[std::size_t(index)].alive = 0;
  scatterDebris(parent);
  rollBonusDrop(parent.position.x, parent.position.y);
  if (parent.size - kSplitShrink > kSmallestSplitting) split(parent);
}

namespace {

void walkRocks(const RockSearch& search) {
  const double step = gFrameClock.frameStep;
  const bool running = !briefingUp(gMission);
  if (running) search.prepare();
  gDrawList.rockCount = 0;
  for (int i = 0; i < kRockSlots; ++i) {
    Rock& rock = gRocks.rocks[std::size_t(i)];
    if (!live(rock)) continue;
    wrapAroundCamera(rock);
    if (rockInView(rock)) showRock(gDrawList, rock);
    if (running && collide(i, rock, search)) move(rock, step);
  }
}

}  // namespace

void updateRocks() { walkRocks(kBroadphase); }

void updateRocksEverySlot() { walkRocks(kEverySlot); }
