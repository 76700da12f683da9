/*
 * Finds the current objective's position, draws the arrow and distance toward it, and for a Tail
 * mission also draws the meter and decides the outcome. drawObjectiveArrow drives it:
 * objectivePosition picks the point, its distance from the player feeds the arrow, the meter and
 * judgeTail, and the verdict is written back into gMission. Drawing therefore has an effect on the
 * game, and once either flag is set the pass returns at the top.
 */
#include "hud/objective_arrow.h"

#include <cmath>
#include <numbers>

#include "assets/font.h"
#include "assets/text.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr float kBandNear = 50.0f;
constexpr float kBandFar = 100.0f;
constexpr float kWarningMargin = 18.0f;
constexpr float kArrival = 20.0f;
// Starting value for the nearest searches; a candidate has to be closer than this to be found.
constexpr float kNoneFound = 999999.0f;

// The meter: a bar from x 436 to 556 and y 682 to 702, green in the middle, red at the ends.
constexpr float kMeterLeft = 436.0f, kMeterCentre = 496.0f, kMeterRight = 556.0f;
constexpr float kMeterBottom = 682.0f, kMeterTop = 702.0f;
constexpr float kMeterAlpha = 0.7f;
constexpr float kMeterTravel = 120.0f;

// Team 0 and asteroid ships do not count as hostile, so neither draws the arrow.
bool hostileTarget(const Ship& ship) { return ship.hitPoints > 0 && ship.team != 0 && ship.role != ShipRole::Asteroid; }

// The nearest live hostile ship; ties keep the lower slot.
ObjectiveFix nearestHostile(const ShipTable& ships, const Vec3& player) {
  ObjectiveFix fix;
  float best = kNoneFound;
  for (const Ship& ship : ships.ships) {
    if (!hostileTarget(ship)) continue;
    const float d = length(ship.position - player);
    if (d < best) {
      best = d;
      fix = {true, ship.position};
    }
  }
  return fix;
}

ObjectiveFix nearestSupply(const Mission& mission, const Vec3& player) {
  ObjectiveFix fix;
  float best = kNoneFound;
  // The count is capped at the array size, so a larger itemCount cannot read past the item arrays.
  for (int i = 0; i < mission.itemCount && i < kMaxSupplyItems; ++i) {
    if (mission.itemTaken[size_t(i)]) continue;
    const Vec3 item(mission.itemX[size_t(i)], mission.itemY[size_t(i)], 0);
    const float d = length(item - player);
    if (d < best) {
      best = d;
      fix = {true, item};
    }
  }
  return fix;
}

// Only the slot number is checked, not hit points. A dead ship still has a position here, which
// lets judgeTail see the tailed ship's death and fail the mission.
ObjectiveFix shipPosition(const ShipTable& ships, int slot) {
  if (slot < 0 || slot >= kShipSlots) return {};
  return {true, ships.ships[size_t(slot)].position};
}

void drawArrow(float angle, float distance, const FontSet& fonts) {
  setColor(1, 1, 1, 1);
  // The later rotation acts on the square first, so it turns in place and is then moved to 740,
  // 688. The matrix is restored before the text, which stays upright.
  pushMatrix();
  translate(740, 688, 0);
  rotate(angle, 0, 0, 1);
  drawSquare(16);
  popMatrix();
  printCentred(fonts, SmallFont, 740, 728, 0.8f, "Target Distance: %d", int(distance));
}

void meterVertex(float x, float y, bool green) {
  if (green) setColor(0.1f, 1, 0.1f, kMeterAlpha);
  else setColor(1, 0.1f, 0.1f, kMeterAlpha);
  glVertex3f(x, y, 0.0f);
}

// Passing the left or the right end mirrors the same four corners, so the colour runs from red at
// the outer edge to green at the centre.
void drawMeterHalf(float outer) {
  meterVertex(outer, kMeterBottom, false);
  meterVertex(kMeterCentre, kMeterBottom, true);
  meterVertex(kMeterCentre, kMeterTop, true);
  meterVertex(outer, kMeterTop, false);
}

void drawMeterOutline() {
  setColor(1, 1, 1, kMeterAlpha);
  drawLine2D(435, 681, 557, 681);
  drawLine2D(435, 703, 557, 703);
  drawLine2D(556, 683, 556, 703);
  drawLine2D(436, 683, 436, 703);
}

void drawTailMeter(float distance, const FontSet& fonts) {
  setRenderState(kBlendedShapeState);
  glBegin(GL_QUADS);
  drawMeterHalf(kMeterLeft);
  drawMeterHalf(kMeterRight);
  glEnd();
  drawMeterOutline();
  setColor(1, 1, 0.05f, 0.25f * gPlay.pulse + 0.75f);
  // The marker is 4 wide, so starting at 554 centres it on the meter's right end, 556, at distance
  // 50; at 100 it is centred on the left end, 436.
  drawRect(554 - tailMarkerOffset(distance), 677, 4, 30);

  setRenderState(kBlendedPictureState);
  setColor(1, 0.05f, 0.05f, 0.5f * gPlay.pulse + 0.5f);
  switch (tailWarning(distance)) {
    case TailWarning::TooClose: printCentred(fonts, SmallFont, 634, 692, 1.0f, "Too Close!!!"); break;
    case TailWarning::TooFar: printCentred(fonts, SmallFont, 634, 692, 1.0f, "Too Far!!!"); break;
    case TailWarning::None: break;
  }
}

// Flags are only raised, never cleared, so a verdict of false leaves an earlier result alone.
void applyTailVerdict(Mission& mission, const TailVerdict& verdict) {
  if (verdict.failed) mission.failed = true;
  if (verdict.complete) mission.complete = true;
}

}  // namespace

ObjectiveFix objectivePosition(const Mission& mission, const ShipTable& ships, int race, const Vec3& player) {
  switch (mission.objective) {
    case ReachPoint:
    case Escort: return {true, mission.target};
    // Defend depends on the side: Vudariian players are led to the nearest hostile, the others to
    // the ship they protect.
    case Defend:
      if (race != Vudariian) return shipPosition(ships, mission.protectedShip);
      return nearestHostile(ships, player);
    case DestroyAll: return nearestHostile(ships, player);
    case Tail:
    case DestroyTarget: return shipPosition(ships, 0);
    case Collect: return nearestSupply(mission, player);
    default: return {};
  }
}

// The arctangent covers only half a turn, so 180 is added when the objective is level with the
// player in x or to the right. An offset of 3, 4 gives 53.1 + 90 + 180 = 323.1, up and to the
// right; an offset of -1, 0 gives 90, left.
float objectiveArrowAngle(const Vec3& player, const Vec3& objective) {
  const Vec3 offset = objective - player;
  const float distance = length(offset);
  float nx = offset.x / distance;
  const float ny = offset.y / distance;
  // Avoids dividing by zero when the objective is straight above or below. The positive sign
  // agrees with the x test below, which treats equal x as the right side.
  if (nx == 0) nx = 0.001f;
  float angle = float(std::atan(ny / nx) * 180.0 / std::numbers::pi + 90.0);
  if (objective.x >= player.x) angle += 180.0f;
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

// Below 68 is too close and above 82 too far; 68 and 82 themselves give no warning. Distances
// outside the band keep their warning.
TailWarning tailWarning(float distance) {
  if (distance - kBandNear < kWarningMargin) return TailWarning::TooClose;
  if (kBandFar - distance < kWarningMargin) return TailWarning::TooFar;
  return TailWarning::None;
}

float tailMarkerOffset(float distance) { return (distance - kBandNear) * kMeterTravel / kBandNear; }

TailVerdict judgeTail(float distance, const Ship& tailed, const Vec3& target) {
  TailVerdict verdict;
  verdict.failed = distance < kBandNear || distance > kBandFar || tailed.hitPoints <= 0;
  // Arrival ignores z, and it is measured from the tailed ship, not from the player.
  verdict.complete = length2d(tailed.position.x - target.x, tailed.position.y - target.y) < kArrival;
  return verdict;
}

void drawObjectiveArrow() {
  Mission& mission = gMission;
  const CurrentGame& game = currentGame();
  if (mission.complete || mission.failed || game.survival) return;
  setRenderState(kAdditivePictureState);
  bindTexture(gArt.arrow.name);
  const Vec3& player = gPlayer.position;
  const ObjectiveFix fix = objectivePosition(mission, gShips, game.race, player);
  if (!fix.found) return;
  const float distance = length(fix.position - player);
  // objectiveArrowAngle divides by this distance, so zero must not reach it.
  if (distance == 0) return;
  const FontSet& fonts = gameFonts();
  drawArrow(objectiveArrowAngle(player, fix.position), distance, fonts);
  if (mission.objective != Tail) return;
  drawTailMeter(distance, fonts);
  if (!briefingUp(mission)) applyTailVerdict(mission, judgeTail(distance, gShips.ships[0], mission.target));
}
