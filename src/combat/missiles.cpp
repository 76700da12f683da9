/*
 * Flies the missiles in the global table, detonates them and draws them. updateMissiles is the
 * frame's pass: for each live slot it records a copy for drawing, may leave smoke, then calls
 * flyMissile, which moves the missile and ends it by age, a dead target or contact. A detonation
 * frees the slot and leaves the harm to a blast. Ship contacts go through a grid built for the
 * pass and dropped at its end. Drawing works later from the recorded copies, one material at a
 * time.
 */
#include "combat/missiles.h"

#include <cmath>
#include <vector>

#include "combat/cell_grid.h"
#include "combat/damage.h"
#include "combat/draw_list.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/frustum.h"
#include "render/materials.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr float kSpeedCap = 0.018f;
constexpr float kFastSpeedCap = 0.022f;  // rapid and tracking missiles
constexpr float kAcceleration = 1.2f;
constexpr float kTrackingWeight = 0.24f;
constexpr float kPlayerPush = 0.1f;  // share of a missile's velocity given to the player it strikes
constexpr float kContactMargin = 1.0f;
constexpr int kEarthMainSkinClass = 0;
constexpr float kShipCell = 4.0f;

int blastDamage(int kind) {
  switch (kind) {
    case MissileKind::Power:
    case MissileKind::Reverse: return 20;
    case MissileKind::Rapid: return 12;
    case MissileKind::Tracking: return 15;
    // An unlisted kind does no damage, so detonateMissile frees its slot without a blast.
    default: return 0;
  }
}

float speedCap(int kind) {
  return kind == MissileKind::Rapid || kind == MissileKind::Tracking ? kFastSpeedCap : kSpeedCap;
}

bool validShipSlot(int slot) { return slot >= 0 && slot < kShipSlots; }

// Where a homing missile flies: the player or a ship slot. False for no valid target.
bool targetPosition(int target, Vec3& at) {
  if (target == PlayerTarget) {
    at = gPlayer.position;
    return true;
  }
  if (!validShipSlot(target)) return false;
  at = gShips.ships[std::size_t(target)].position;
  return true;
}

bool targetDead(int target) {
  if (target == PlayerTarget) return gPlayer.hitPoints <= 0;
  // An out-of-range slot does not count as dead, so a tracking missile without a valid target
  // flies on until its lifetime ends.
  return validShipSlot(target) && freeSlot(gShips.ships[std::size_t(target)]);
}

bool expired(const Missile& missile) {
  // The dead-target rule applies to tracking missiles alone; the other kinds do not depend on
  // their target field here.
  return missile.age >= kMissileLifetime || (missile.kind == MissileKind::Tracking && targetDead(missile.target));
}

void capSpeed(Missile& missile) {
  const float cap = speedCap(missile.kind);
  const float speed = length(missile.velocity);
  if (speed > cap) missile.velocity = missile.velocity * (cap / speed);
}

void steerOrLevel(Missile& missile) {
  Vec3 at;
  // A tracking missile whose target is no valid slot falls through to the levelling branch like
  // the other kinds.
  if (missile.kind == MissileKind::Tracking && targetPosition(missile.target, at)) {
    steerToward(missile.velocity, missile.position, at, kTrackingWeight, &missile.heading);
  } else if (missile.position.z > 0) {
    // Launched from below the play plane, a missile flies level once it has risen through it.
    missile.velocity.z = 0;
  }
}

bool within(const Vec3& a, const Vec3& b, float reach) {
  // A square test that ignores z: with a reach of 3, an offset of (2.9, 2.9) counts as contact
  // although the distance is about 4.1.
  return std::fabs(a.x - b.x) < reach && std::fabs(a.y - b.y) < reach;
}

bool strikesPlayer(const Missile& missile) {
  // Side 0 is the player's own, so its missiles pass through the player. The hull test keeps a
  // dying player from stopping missiles.
  return missile.side != 0 && gPlayer.hitPoints > 0 &&
         within(gPlayer.position, missile.position, gPlayer.hullRadius + kContactMargin);
}

bool strikesShip(const Missile& missile, const Ship& ship) {
  return !freeSlot(ship) && ship.team != missile.side &&
         within(ship.position, missile.position, ship.hitRadius + kContactMargin);
}

// The live ships of one missile pass: nothing there moves or ends a ship (a blast only hurts in
// the next particle update), so one grid serves every missile of the pass.
struct ShipGrid {
  // True just between build and drop. Outside that span the grid may describe ships that have
  // moved, so shipStruckBy must not use it.
  bool ready = false;
  CellGrid grid;
  // Kept between passes so that clearing it reuses the memory instead of allocating each frame.
  std::vector<GridItem> items;
};

ShipGrid gShipGrid;

// Each value returned here must also stand in kMissileMaterials, or drawMissiles skips the missile
// in every sweep.
int missileMaterial(int kind) {
  switch (kind) {
    case MissileKind::Rapid: return 7;
    case MissileKind::Power: return 10;
    case MissileKind::Tracking: return 13;
    case MissileKind::Reverse: return 17;
    default: return 0;
  }
}

// On the controller's shared tick, every other time, a puff of smoke behind the missile.
void trailPuff(const Missile& missile) {
  if (!gPlayer.tickFired || gameRand() % 2 != 0) return;
  emitPuff(gParticles, {.position = missile.position,
                        .colour = {0.8f, 0.3f, 0.8f, 0.3f, 0.8f, 0.35f},
                        .size0 = 1.2f,
                        .size1 = 0.2f,
                        .alpha = 0.6f,
                        .life = 12,
                        .jitterSize = true});
}

}  // namespace

int liveMissileCount(const MissileTable& table) {
  int count = 0;
  for (const Missile& missile : table.missiles)
    if (!missileFree(missile)) ++count;
  return count;
}

void clearMissiles(MissileTable& table) {
  // Age 0 marks a slot free; the other fields keep their old values until the next launch
  // overwrites them.
  for (Missile& missile : table.missiles) missile.age = 0;
}

int freeMissileSlot(const MissileTable& table) {
  for (int slot = 0; slot < kMissileSlots; ++slot)
    if (missileFree(table.missiles[std::size_t(slot)])) return slot;
  return -1;
}

// With a full table the missile is dropped and -1 returned. The caller must set an age that does
// not read as free, or the next launch may take the same slot.
int launchMissile(const Missile& missile) {
  const int slot = freeMissileSlot(gMissiles);
  if (slot >= 0) gMissiles.missiles[std::size_t(slot)] = missile;
  return slot;
}

void detonateMissile(int slot) {
  // Accepts the -1 of a failed launch or search and does nothing.
  if (slot < 0 || slot >= kMissileSlots) return;
  Missile& missile = gMissiles.missiles[std::size_t(slot)];
  const int damage = blastDamage(missile.kind);
  // Freed first: the blast's own hit test may reach this slot again.
  missile.age = 0;
  // Position and side can still be read after the slot is freed, since freeing changes just the
  // age.
  if (damage > 0) blast(missile.position.x, missile.position.y, missile.side, damage);
}

// Time Distortion slows the other sides while missiles of side 0 keep the full step, the same rule
// as shipStep for ships.
double missileStep(const Missile& missile) {
  return missile.side == 0 && timeDistortionActive() ? gPlay.unscaledStep : gFrameClock.frameStep;
}

void flyMissile(int slot, double step) {
  Missile& missile = gMissiles.missiles[std::size_t(slot)];
  // 100 step units add 1 to the age, the scale kMissileLifetime is compared in.
  missile.age += float(0.01 * step);
  // Capped before the move and accelerated after it, so the missile never travels faster than its
  // cap although the stored velocity may exceed it: 0.018 grows to 0.0216 and is cut back next
  // frame.
  capSpeed(missile);
  missile.position = missile.position + missile.velocity * float(step);
  missile.velocity = missile.velocity * kAcceleration;
  steerOrLevel(missile);
  // Expiry, player and ships are tested in this order, and each hit returns, so a missile
  // detonates at most once per call.
  if (expired(missile)) return detonateMissile(slot);
  if (strikesPlayer(missile)) {
    // Uses the velocity after acceleration, and must precede the detonation, which ends the
    // missile.
    gPlayer.velocity = gPlayer.velocity + missile.velocity * kPlayerPush;
    return detonateMissile(slot);
  }
  if (shipStruckBy(missile) >= 0) detonateMissile(slot);
}

int shipStruckBy(const Missile& missile) {
  const auto strikes = [&missile](int slot) { return strikesShip(missile, gShips.ships[std::size_t(slot)]); };
  if (gShipGrid.ready) {
    // The grid just narrows the candidates; strikesShip decides on the live table. Taking the
    // lowest matching slot gives the same answer as the walk below, and kShipSlots as the result
    // means no match.
    const int found = gShipGrid.grid.lowestMatch(missile.position.x, missile.position.y, 0, kShipSlots, strikes);
    return found < kShipSlots ? found : -1;
  }
  for (int slot = 0; slot < kShipSlots; ++slot)
    if (strikes(slot)) return slot;
  return -1;
}

void buildMissileShipGrid() {
  std::vector<GridItem>& items = gShipGrid.items;
  items.clear();
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const Ship& ship = gShips.ships[std::size_t(slot)];
    // The radius must equal the reach used in strikesShip. A smaller one would let the grid miss
    // ships that the plain walk finds.
    if (!freeSlot(ship)) items.push_back({slot, ship.position.x, ship.position.y, ship.hitRadius + kContactMargin});
  }
  gShipGrid.grid.build(items, kShipCell);
  gShipGrid.ready = true;
}

void dropMissileShipGrid() { gShipGrid.ready = false; }

namespace {

ModelTransform missileTransform(const Missile& missile) {
  ModelTransform transform;
  translateBy(transform, missile.position.x, missile.position.y, missile.position.z);
  // A reverse missile is turned half a circle, so its model faces opposite to its stored heading.
  const float heading = missile.kind == MissileKind::Reverse ? missile.heading - 180 : missile.heading;
  rotateBy(transform, heading, 0, 0, 1);
  // The axis components are cut to whole numbers, so 0.7 counts as 0 and 1.6 as 1.
  rotateBy(transform, gWorld.clocks.fastSpin, float(int(missile.spinAxis.x)), float(int(missile.spinAxis.y)),
           float(int(missile.spinAxis.z)));
  scaleBy(transform, missile.scale, missile.scale, missile.scale);
  scaleBy(transform, 0.08f, 0.05f, 0.08f);
  return transform;
}

bool missileInView(const Missile& missile) {
  // The radius grows with the scale and has 1 to spare, so a missile at the screen's edge is not
  // dropped too early.
  return sphereVisible(gFrustum, missile.position.x, missile.position.y, missile.position.z, 1 + missile.scale);
}

// Missiles are drawn without their back faces: the model is closed, so a back face only shows at
// a silhouette's edge, and dozens of missiles in flight spare a software renderer half their
// triangles. Its front is the winding that faces outward.
RenderState culledMissileState() {
  RenderState state = kShipState;
  state.cullFace = true;
  state.frontFace = outwardWinding(gArt.missile.mesh);
  return state;
}

// The missile kinds by their material: the plain kinds keep the pass's material.
constexpr int kMissileMaterials[] = {0, 7, 10, 13, 17};

}  // namespace

void drawMissiles(const Missile* missiles, int count) {
  ModelBatch& batch = sharedModelBatch();
  if (count == 0) return;
  setRenderState(culledMissileState());
  // One sweep over the list per material, because a batch is drawn with the material set at that
  // moment. The material is set when a sweep finds its first visible missile, and the batch is
  // emptied before the next sweep changes it.
  for (int material : kMissileMaterials) {
    bool materialSet = false;
    for (int i = 0; i < count; ++i) {
      const Missile& missile = missiles[i];
      if (missileMaterial(missile.kind) != material || !missileInView(missile)) continue;
      if (!materialSet) setMaterial(material, GL_FRONT);
      materialSet = true;
      addMesh(batch, gArt.missile.mesh, missileTransform(missile));
      drawModelBatchWhenFull(batch);
    }
    drawModelBatch(batch);
  }
  // Puts back the ship state without culling changes, so later drawing does not inherit the
  // missile settings.
  setRenderState(kShipState);
}

void beginMissilePass() {
  beginShipPass();
  // Bound once for the pass, as all missiles share this skin.
  bindTexture(gShipClassSkins[kEarthMainSkinClass]);
}

void updateMissiles() {
  bool passStarted = false;
  gDrawList.missileCount = 0;
  for (int slot = 0; slot < kMissileSlots; ++slot) {
    Missile& missile = gMissiles.missiles[std::size_t(slot)];
    if (missileFree(missile)) continue;
    // Built at the first live missile, so a frame without missiles does not pay for the grid.
    if (!passStarted) {
      buildMissileShipGrid();
      passStarted = true;
    }
    // Copied before flyMissile, which may move the missile or free its slot: one that detonates in
    // this pass is still shown where it was.
    showMissile(gDrawList, missile);
    trailPuff(missile);
    flyMissile(slot, missileStep(missile));
  }
  dropMissileShipGrid();
}
