/*
 * Turns input and AI decisions into heading, speed and position, once per frame for each ship.
 * playerController runs the player's frame in a fixed order: steer, fire, recharge, move, then
 * damp and limit the velocity for the next frame. The AI flight modes set a ship's speed and
 * heading and then end in moveShip, which derives direction and velocity from them. Timers are
 * kept in the ships themselves as int accumulators of the frame step.
 */
#include "combat/flight.h"

#include <cmath>

#include "audio/sound_pools.h"
#include "audio/sound_settings.h"
#include "combat/damage.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "core/stable_math.h"
#include "render/particles.h"

namespace {

constexpr int kExhaustPeriod = 20;
constexpr int kDampingPeriod = 15;
// Less than the period, so at least 5 stays on the counter: the first damping comes at 15 units,
// later ones about 10 units apart (15, back to 5, up to 15).
constexpr int kDampingRefund = 10;
constexpr float kDamping = 0.96f;
constexpr int kTickPeriod = 10;
constexpr float kVudariianExhaustOffset = 200;
constexpr int kEngineRange = 100;
constexpr int kCarrierClass = 8;

// Heading 0 points along +y and grows counterclockwise, so 90 gives (-1, 0). The tables hold
// values scaled by 100, hence the division.
Vec3 headingDirection(float heading) {
  int index = degreeIndex(heading);
  return Vec3(-gSinTable[index] / 100.0f, gCosTable[index] / 100.0f, 0.0f);
}

// Corrects by one turn at most, which suits small steps: 365 becomes 5 and -10 becomes 350.
float wrapDegrees(float heading) {
  if (heading >= 360.0f) heading -= 360.0f;
  if (heading < 0.0f) heading += 360.0f;
  return heading;
}

struct PuffColour {
  float red, green, blue;
};

// The exhaust glow of each side's ship, and of each AI class.
constexpr PuffColour kSideExhaust[RaceCount] = {
    {0.3f, 0.6f, 1.0f}, {0.2f, 1.0f, 0.7f}, {1.0f, 0.8f, 0.3f}, {1.0f, 0.45f, 0.1f}};

PuffColour classExhaust(int shipClass) {
  switch (shipClass) {
    case 1:
    case 4: return {1.0f, 0.5f, 0.15f};
    case 2: return {1.0f, 0.8f, 0.3f};
    case 3:
    case 5: return {0.4f, 0.6f, 1.0f};
    default: return {0.3f, 1.0f, 0.6f};
  }
}

void exhaustPuff(const Vec3& at, const PuffColour& c) {
  emitPuff(gParticles, {.position = at,
                        .colour = {c.red, c.red * 0.3f, c.green, c.green * 0.3f, c.blue, c.blue * 0.3f},
                        .size0 = 1.4f,
                        .size1 = 0.2f,
                        .alpha = 0.7f,
                        .life = 10,
                        .jitterSize = true});
}

void requestPlayerEngine(PlayerShip& player, int race) {
  if (!audio::soundSettings.engineEffects || turboRunning(player, race)) return;
  // The returned value is stored and handed back on the next request, so consecutive frames refer
  // to the same engine sound.
  player.engineSound = audio::playEngine(race, player.position.x, player.position.y, player.engineSound,
                                         audio::kPlayerOwner, audio::kPlayerEngineRange);
}

void playerExhaust(PlayerShip& player, int race, double step) {
  // The sum is cut to an int each frame, so a step of 1.9 counts as 1.
  player.exhaustAccumulator = int(player.exhaustAccumulator + step);
  if (player.exhaustAccumulator <= kExhaustPeriod - 1) return;
  // Wound back before the turbo and cloak test, so the rhythm continues while no puff is shown.
  player.exhaustAccumulator -= kExhaustPeriod;
  if (turboRunning(player, race) || playerCloaked(player, race)) return;
  float offset = race == Vudariian ? kVudariianExhaustOffset : player.exhaustOffset;
  exhaustPuff(player.position - player.direction * offset, kSideExhaust[race]);
}

void aiExhaust(Ship& ship, int slot, double step) {
  ship.exhaustTimer = int(ship.exhaustTimer + step);
  // The sound request stands before the timer test and so repeats on each call, while the puff
  // below waits for its period.
  if (!ship.cloaked && ship.role != ShipRole::Asteroid && audio::soundSettings.engineEffects &&
      ship.shipClass < kBossClass)
    ship.engineSound =
        audio::playEngine(ship.shipClass, ship.position.x, ship.position.y, ship.engineSound, slot, kEngineRange);
  if (ship.exhaustTimer < kExhaustPeriod) return;
  // The carrier does not wind its timer back, so it puffs every frame from then on.
  if (ship.shipClass != kCarrierClass) ship.exhaustTimer -= kExhaustPeriod;
  if (ship.shipClass == kBossClass || (ship.shipClass == 2 && ship.cloaked)) return;
  exhaustPuff(ship.position - ship.direction * ship.exhaustOffset, classExhaust(ship.shipClass));
}

// The controller's shared tick (regeneration, missile trails).
void advanceTick(PlayerShip& player, double step) {
  player.tickAccumulator = int(player.tickAccumulator + step);
  // Recomputed each frame, so the flag is true for one frame per tick. trailPuff in the missile
  // code reads it and relies on the controller having run.
  player.tickFired = player.tickAccumulator >= kTickPeriod;
  if (player.tickFired) player.tickAccumulator -= kTickPeriod;
}

}  // namespace

FlightKeys heldFlightKeys() {
  return {gKeyboard.forwardHeld(), gKeyboard.backHeld(), gKeyboard.leftHeld(), gKeyboard.rightHeld()};
}

void steerAndThrust(PlayerShip& player, const FlightKeys& keys, int controlType, float turnRate, double step) {
  const float engine = player.engineLevel;
  if (controlType == 0) {
    if (keys.left || keys.right) {
      float heading = player.heading;
      if (keys.left) heading = wrapDegrees(float(heading + turnRate * step));
      // Applied after the left turn, so holding both keys brings the heading back to where it was.
      if (keys.right) heading = wrapDegrees(float(heading - turnRate * step));
      setPlayerHeading(player, heading);
    }
    // At engine level 8 this adds 0.046 per frame forward, and the line below takes off 0.041 for
    // reverse.
    if (keys.forward) player.velocity = player.velocity + player.direction * (0.002f * engine + 0.03f);
    if (keys.back) player.velocity = player.velocity - player.direction * (0.002f * engine + 0.025f);
    return;
  }
  // The axes are pushed independently, so a diagonal gains about 1.41 times as much speed as one
  // key. The speed limit in dampAndLimit still caps the total.
  const float push = (0.002f * engine + 0.025f) * 0.01f;
  if (keys.left) player.velocity.x -= push;
  if (keys.right) player.velocity.x += push;
  if (keys.forward) player.velocity.y += push;
  if (keys.back) player.velocity.y -= push;
}

float playerSpeedLimit(float engineLevel) { return 0.9f - (8.0f - engineLevel) / 10.0f; }

void dampAndLimit(PlayerShip& player, double step) {
  player.dampingAccumulator = int(player.dampingAccumulator + step);
  if (player.dampingAccumulator >= kDampingPeriod) {
    player.velocity = player.velocity * kDamping;
    player.dampingAccumulator -= kDampingRefund;
  }
  const float limit = playerSpeedLimit(player.engineLevel);
  const float speed = length2d(player.velocity.x, player.velocity.y);
  if (speed > limit) {
    // Both components shrink by the same factor, which keeps the direction: at engine level 4 the
    // limit is 0.5, so (0.6, 0.8) becomes (0.3, 0.4).
    player.velocity.x *= limit / speed;
    player.velocity.y *= limit / speed;
  }
}

void drawBackCamera(float& lift, double step) {
  // Inside -1..1 neither branch applies and the lift rests, instead of swinging around zero.
  if (lift < -1.0f) lift += float(0.003 * step);
  else if (lift > 1.0f) lift -= float(0.003 * step);
  if (lift > 40.0f) lift = 40.0f;
}

void playerController(PlayerShip& player) {
  const double step = gFrameClock.frameStep;
  const int race = currentGame().race;
  // Before the flying test, so the shared tick goes on during the briefing and while the player is
  // dying.
  advanceTick(player, step);

  const bool flying = !briefingUp(gMission) && gWorld.clocks.deathTimer <= 0;
  if (flying) {
    const FlightKeys keys = heldFlightKeys();
    const int controlType = gInputSettings.controlType;
    steerAndThrust(player, keys, controlType, gInputSettings.rotationSpeed, step);
    // Weapons fire from where the ship is before it moves; the turbo sets the velocity it moves by.
    firePlayerWeapons(player);
    rechargePlayerShield(player, step);
    // With control type 1 left and right are thrust as well, so they sound the engine; with type 0
    // they just turn the ship.
    const bool engineRuns =
        controlType == 0 ? keys.forward || keys.back : keys.forward || keys.back || keys.left || keys.right;
    if (engineRuns) requestPlayerEngine(player, race);
    if (controlType == 0 && keys.forward) playerExhaust(player, race, step);
    player.position.x += float(player.velocity.x * step);
    player.position.y += float(player.velocity.y * step);
    // Turbo skips both damping and the limit, as either would eat the velocity it has set. In
    // normal flight they act after the move, so this frame's thrust moves the ship once before it
    // is limited.
    if (!turboRunning(player, race)) dampAndLimit(player, step);
  }
  if (!gMission.complete && !gMission.failed) drawBackCamera(gWorld.clocks.cameraLift, step);
}

double shipStep(const Ship& ship) {
  return ship.team == 0 && timeDistortionActive() ? gPlay.unscaledStep : gFrameClock.frameStep;
}

// Adds 0.0025 per step unit without a bound of its own; moveShip clamps the speed afterwards.
void accelerateShip(Ship& ship, double step) { ship.speed += float(0.25 * 0.01 * step); }
void decelerateShip(Ship& ship, double step) { ship.speed -= float(0.25 * 0.01 * step); }
void coastShip(Ship& ship) { ship.speed *= 0.98f; }

float aimingAngle(float x, float y, float targetX, float targetY) {
  const float dist = length2d(targetX - x, targetY - y);
  // The arcsine covers just half a circle, so targets to the right are mirrored, and 90 is added
  // to match headingDirection. A target straight above gives -90, 270, then 360, wrapped to 0; one
  // straight to the right gives 0, 180, then 270. Coinciding points divide 0 by 0, and moveShip
  // turns a NaN heading into 0.
  float angle = float(stableAsin((y - targetY) / dist) * 180.0 / 3.14159265358979);
  if (targetX > x) angle = 180.0f - angle;
  if (angle < 0.0f) angle += 360.0f;
  angle += 90.0f;
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

void moveShip(Ship& ship, int slot, double step) {
  if (std::isnan(ship.heading)) ship.heading = 0;
  ship.direction = headingDirection(ship.heading);
  ship.velocity = Vec3(ship.speed * ship.direction.x, ship.speed * ship.direction.y, 0);
  // Placed after direction and velocity are set, so bosses and stationary ships still have both up
  // to date though their position stays.
  if (ship.role == ShipRole::Boss || ship.role == ShipRole::Stationary) return;
  if (ship.speed < 0) ship.speed = 0;
  if (ship.speed > ship.maxSpeed) ship.speed = ship.maxSpeed;
  if (ship.role != ShipRole::Asteroid && ship.inView && ship.speed > 0.1f) aiExhaust(ship, slot, step);
  ship.position.x += float(ship.velocity.x * step);
  ship.position.y += float(ship.velocity.y * step);
}

void breakAwayFlight(Ship& ship, int slot, double step) {
  if (ship.speed < ship.maxSpeed) accelerateShip(ship, step);
  // Counts frames, not step units, unlike the turn below.
  ship.evadeTimer -= 1;
  if (ship.evadeTimer <= 0) ship.evading = false;
  // 0.025 degrees per step unit. The sign of evadeTurn picks the side and its size the total: at
  // -40, evadeTurned falls until it reaches -40 or passes it by less than one step.
  const float turn = float(2.5 * 0.01 * step);
  if (ship.evadeTurn > 0 && ship.evadeTurned < float(ship.evadeTurn)) {
    ship.evadeTurned += turn;
    ship.heading = wrapDegrees(ship.heading + turn);
  } else if (ship.evadeTurn < 0 && ship.evadeTurned > float(ship.evadeTurn)) {
    ship.evadeTurned -= turn;
    ship.heading = wrapDegrees(ship.heading - turn);
  }
  moveShip(ship, slot, step);
}

void escortFlight(Ship& ship, int slot, double step, const Mission& mission, const ShipTable& table) {
  if (ship.speed < ship.maxSpeed) ship.speed += 0.25f;
  // The index is used unchecked, so this mode needs a mission whose protectedShip is a valid slot.
  const Ship& guarded = table.ships[std::size_t(mission.protectedShip)];
  // Arrival is judged by the guarded ship, not this one: within 10 on both axes. Speed 0 also
  // silences the exhaust in moveShip, while the heading keeps following the target point.
  if (std::fabs(guarded.position.x - mission.target.x) < 10 && std::fabs(guarded.position.y - mission.target.y) < 10)
    ship.speed = 0;
  ship.heading = aimingAngle(ship.position.x, ship.position.y, mission.target.x, mission.target.y);
  moveShip(ship, slot, step);
}
