/*
 * Maps world positions to points around a fixed screen centre and draws them over a dim square.
 * radarSpot does the mapping and the window test for rocks, supplies and ships, while the player
 * is always at the centre. The blips go out in a single GL_POINTS batch, so the helpers may only
 * emit vertices and colours, and a helper that sets no colour uses the one left before it.
 */
#include "hud/radar.h"

#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/mission.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/primitives.h"

namespace {

constexpr RenderState kBackgroundState{.depthWrite = true, .frontFace = GL_CW};
constexpr RenderState kBlipState{};

// The radar's centre on the screen, its scale per world unit and its half size.
constexpr float kCentreX = 952.0f;
constexpr float kCentreY = 688.0f;
constexpr float kScaleX = 0.226666f;
constexpr float kScaleY = 0.233333f;
constexpr float kHalfSize = 66.0f;
constexpr float kBlipAlpha = 0.9f;

void point(float x, float y) { glVertex3f(x, y, 0.0f); }

// Four neighbouring points make a 2 by 2 block, so ships and supplies look larger than the single
// point of a rock.
void block(const RadarSpot& spot) {
  point(spot.x, spot.y);
  point(spot.x, spot.y + 1);
  point(spot.x + 1, spot.y);
  point(spot.x + 1, spot.y + 1);
}

void drawPlayerBlip() {
  point(kCentreX, kCentreY + 1);
  point(kCentreX, kCentreY);
  point(kCentreX + 1, kCentreY + 1);
  point(kCentreX + 1, kCentreY);
}

// Sets no colour, so it has to run before the supply and ship blips to stay white.
void drawRockBlips(const Vec3& player) {
  for (const Rock& rock : gRocks.rocks) {
    if (rock.alive <= 0) continue;
    const RadarSpot spot = radarSpot(rock.position.x, rock.position.y, player);
    if (spot.visible) point(spot.x, spot.y);
  }
}

void drawSupplyBlips(const Mission& mission, const Vec3& player) {
  setColor(1.0f, 0.75f, 0.2f, kBlipAlpha);
  for (int i = 0; i < mission.itemCount && i < kMaxSupplyItems; ++i) {
    if (mission.itemTaken[size_t(i)]) continue;
    const RadarSpot spot = radarSpot(mission.itemX[size_t(i)], mission.itemY[size_t(i)], player);
    if (spot.visible) block(spot);
  }
}

void drawShipBlips(const Vec3& player) {
  for (const Ship& ship : gShips.ships) {
    if (ship.hitPoints <= 0) continue;
    const RadarSpot spot = radarSpot(ship.position.x, ship.position.y, player);
    if (!spot.visible) continue;
    const RadarColour colour = radarShipColour(ship);
    setColor(colour.r, colour.g, colour.b, kBlipAlpha);
    block(spot);
  }
}

}  // namespace

// Offsets are scaled first and tested against 66 radar units, edges included, which reaches about
// 291 world units sideways and 283 up or down. A point 100 right and 60 below the player lands
// near 974.7, 674. The position is filled in even when visible is false, so callers test the flag.
RadarSpot radarSpot(float worldX, float worldY, const Vec3& player) {
  const float rx = (worldX - player.x) * kScaleX;
  const float ry = (worldY - player.y) * kScaleY;
  RadarSpot spot;
  spot.visible = rx >= -kHalfSize && rx <= kHalfSize && ry >= -kHalfSize && ry <= kHalfSize;
  spot.x = kCentreX + rx;
  spot.y = kCentreY + ry;
  return spot;
}

RadarColour radarShipColour(const Ship& ship) {
  // Tested before the class, so an asteroid ship is magenta whatever its shipClass.
  if (ship.role == ShipRole::Asteroid) return {1, 0, 1};
  switch (ship.shipClass) {
    case 0:
    case 5: return {0, 0, 1};
    case 1:
    case 6:
    case 7:
    case 8: return {0, 1, 0};
    case 2: return {1, 1, 0};
    case 3:
    case 4: return {1, 0, 0};
    default: return {1, 0.5f, 0};  // the boss
  }
}

void drawRadar() {
  setRenderState(kBackgroundState);
  setColor(0.1f, 0.1f, 0.1f, 0.15f);
  drawRect(885, 625, 134, 134);

  setRenderState(kBlipState);
  setColor(1, 1, 1, 1);
  const Vec3& player = gPlayer.position;
  glBegin(GL_POINTS);
  drawPlayerBlip();
  drawRockBlips(player);
  if (gMission.objective == Collect) drawSupplyBlips(gMission, player);
  drawShipBlips(player);
  glEnd();
}
