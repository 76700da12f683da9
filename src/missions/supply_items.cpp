/*
 * Tracks a mission's supply items from visibility to pickup to drawing. The update first records
 * which untaken items are in view and the current spin, then collects those the player touches and
 * advances the spin for the next frame. Drawing reads that snapshot, not the taken flags, so an
 * item collected in an update still appears in the draw that follows it. Progress is kept in the
 * mission, and the snapshot is shared by both passes, so the update must come before the draw.
 */
#include "missions/supply_items.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "render/materials.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

// Lit and depth-tested spheres; their glows add light without writing depth.
constexpr RenderState kSphereState{.lighting = true, .depthTest = true, .depthWrite = true, .cullFace = true};

constexpr float kVisibilityRadius = 2.0f;
constexpr float kPickupReach = 2.6f;
constexpr int kCoreMaterial = 9;
constexpr int kCageMaterial = 7;
constexpr int kPickupSparks = 6;

using ShownItems = std::array<bool, kMaxSupplyItems>;

// Bounds the item loops to the size of ShownItems: a larger count is cut to kMaxSupplyItems and a
// negative one gives no items.
int itemLimit(const Mission& mission) { return std::clamp(mission.itemCount, 0, kMaxSupplyItems); }

// The items shown this frame and the spin they are drawn at, taken before any is collected.
struct SupplyView {
  ShownItems shown{};
  float spin = 0;
};

SupplyView gSupplyView;

void drawItem(const Mission& mission, int i, float spin) {
  const float x = mission.itemX[std::size_t(i)];
  const float y = mission.itemY[std::size_t(i)];
  setMaterial(kCoreMaterial, GL_FRONT);
  pushMatrix();
  translate(x, y, 0);
  scale(0.4f, 0.4f, 0.4f);
  glCallList(gSphereList);
  popMatrix();
  setMaterial(kCageMaterial, GL_FRONT);
  pushMatrix();
  translate(x, y, 0);
  rotate(spin, 1, 1, 0);
  scale(0.6f, 0.6f, 0.6f);
  glCallList(gLineSphereList);
  popMatrix();
}

void playPickupSound() {
  audio::placeSound(audio::sounds.getPowerUp, gPlayer.position.x, gPlayer.position.y, audio::SoundCurve::Near);
  audio::playPlaced(audio::sounds.getPowerUp);
}

void collectItem(Mission& mission, int i) {
  const Vec3 at(mission.itemX[std::size_t(i)], mission.itemY[std::size_t(i)], 0);
  playPickupSound();
  for (int spark = 0; spark < kPickupSparks; ++spark)
    emit(gParticles, {.position = at,
                      .velocity = Vec3(0, 0, 4),
                      .colour = {1, 1, 0.2f, 0.2f, 0.2f, 0.2f},
                      .life = 20,
                      .jitterPosition = true,
                      .jitterVelocity = true,
                      .jitterSize = true,
                      .fade = true,
                      .type = SparkTrail});
  // The flag keeps the item out of the next snapshot, so it is counted once.
  mission.itemTaken[std::size_t(i)] = true;
  mission.itemsTaken += 1;
  // With an itemCount of 30, the thirtieth pickup completes the mission.
  if (mission.itemsTaken == mission.itemCount) mission.complete = true;
}

// Tests a square, not a circle: offsets of 2.5 on both axes count as a touch, though the distance
// is about 3.5, while 2.6 on either axis does not.
bool playerTouches(const Mission& mission, int i) {
  return std::fabs(gPlayer.position.x - mission.itemX[std::size_t(i)]) < kPickupReach &&
         std::fabs(gPlayer.position.y - mission.itemY[std::size_t(i)]) < kPickupReach;
}

void drawGlows(const Mission& mission, const ShownItems& shown) {
  setRenderState(kDepthTestedGlowState);
  // The opacity follows the pulse: 0.4 at a pulse of 0, 0.9 at 1.
  setColor(1, 0.2f, 0.2f, 0.5f * gPlay.pulse + 0.4f);
  for (int i = 0; i < itemLimit(mission); ++i) {
    if (!shown[std::size_t(i)]) continue;
    bindTexture(gArt.sphere.name);
    drawRect(mission.itemX[std::size_t(i)] - 6.1f, mission.itemY[std::size_t(i)] - 6.0f, 12, 12);
  }
}

}  // namespace

bool supplyItemShown(const Mission& mission, int item, const Frustum& frustum) {
  // The range checks must precede the array read, which they guard by short-circuiting.
  if (item < 0 || item >= itemLimit(mission) || mission.itemTaken[std::size_t(item)]) return false;
  return sphereVisible(frustum, mission.itemX[std::size_t(item)], mission.itemY[std::size_t(item)], 0,
                       kVisibilityRadius);
}

void showSupplyItems(const Mission& mission) {
  // Runs over the whole array, not just to itemLimit, so that flags left by a mission with more
  // items are cleared.
  for (int i = 0; i < kMaxSupplyItems; ++i) gSupplyView.shown[std::size_t(i)] = supplyItemShown(mission, i, gFrustum);
  gSupplyView.spin = mission.itemSpin;
}

void updateItems() {
  Mission& mission = gMission;
  showSupplyItems(mission);
  for (int i = 0; i < itemLimit(mission); ++i)
    if (gSupplyView.shown[std::size_t(i)] && playerTouches(mission, i)) collectItem(mission, i);
  mission.itemSpin += float(0.02 * gFrameClock.frameStep);
  if (mission.itemSpin > 360.0f) mission.itemSpin -= 360.0f;
}

void drawSupplyItems() {
  const Mission& mission = gMission;
  setRenderState(kSphereState);
  for (int i = 0; i < itemLimit(mission); ++i)
    if (gSupplyView.shown[std::size_t(i)]) drawItem(mission, i, gSupplyView.spin);
  drawGlows(mission, gSupplyView.shown);
}
