// Homing shots, steering and the bursts dying shots leave.
#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/weapon_parts.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/random.h"
#include "core/stable_math.h"

namespace {

// Each homing call adds the weight to the velocity and then trims the speed to the cap, so a shot
// starting at rest toward a fixed ship moves at 0.6, 1.2, 1.8, 2.4 and, from the fifth call, 2.8.
constexpr float kShipHomingWeight = 0.6f;
constexpr float kShipHomingCap = 2.8f;
constexpr float kPlayerHomingWeight = 0.3f;
constexpr float kPlayerHomingCap = 0.9f;
constexpr float kChainReach = 50.0f;
constexpr float kFragmentSpeed = 0.45f;       // along each axis: four fragments fly out diagonally
constexpr float kFlameFragmentSpeed = 50.0f;  // times a direction of length 0.01
constexpr float kDegrees = 180.0f / 3.14159265358979f;

// Only shortens: a slower velocity stays as it is, and with a cap of 0 or more the division never
// meets a zero speed.
void capLength(Vec3& velocity, float cap) {
  const float speed = length(velocity);
  if (speed > cap) velocity = velocity * (cap / speed);
}

// Three short-lived harmless sparks, each flying off at random.
void sparks(ParticleSystem& system, const Vec3& at, const ColourRamp& c) {
  for (int i = 0; i < 3; ++i) {
    // Drawn into locals so that x, y and z take their random numbers in this order; C++ does not
    // fix the order in which call arguments are evaluated.
    const float vx = randomStep(-0.1f, 0.1f, 0.01f);
    const float vy = randomStep(-0.1f, 0.1f, 0.01f);
    const float vz = randomStep(-0.1f, 0.1f, 0.01f);
    emitSpark(system, {.position = at,
                       .velocity = Vec3(vx, vy, vz),
                       .colour = {c.red0, c.red1, c.green0, c.green1, c.blue0, c.blue1},
                       .size0 = 3,
                       .size1 = 0.5f,
                       .life = 9,
                       .jitterPosition = true,
                       .jitterVelocity = true,
                       .jitterSize = true,
                       .jitterColour = true,
                       .fade = true});
  }
}

// Four fragments of the dying shot's colour flying out diagonally.
void fourFragments(ParticleSystem& system, const Particle& dying, float size0, float size1, int damage) {
  static constexpr float kSigns[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  ParticleSpec fragment;
  // Start and end colour are equal, so the ramp keeps the dying shot's colour throughout.
  fragment.colour = {dying.red, dying.red, dying.green, dying.green, dying.blue, dying.blue};
  fragment.sized(size0, size1);
  fragment.life = 25;
  fragment.fade = true;
  fragment.damage = damage;
  fragment.hostile = dying.hostile;
  for (const auto& sign : kSigns) {
    fragment.at(dying.position, Vec3(sign[0] * kFragmentSpeed, sign[1] * kFragmentSpeed, 0));
    emit(system, fragment);
  }
}

void harmlessFragments(ParticleSystem& system, const Particle& dying) {
  fourFragments(system, dying, dying.size, dying.size * 0.5f, 0);
}

// The reach is a square in x and y, not a circle, and z is ignored. Team 0 is left out to match
// the bolts' hostile 0, since shotTouchesShip rejects a ship whose team equals the shot's.
bool chainTarget(const Ship& ship, const Vec3& at) {
  return !freeSlot(ship) && ship.team != 0 && !ship.cloaked && std::fabs(ship.position.x - at.x) < kChainReach &&
         std::fabs(ship.position.y - at.y) < kChainReach;
}

// The Vudariian orb bursts into one bolt for every visible hostile ship near it.
void chainBolts(ParticleSystem& system, const Particle& dying) {
  audio::placeSound(audio::sounds.decloak, dying.position.x, dying.position.y, audio::SoundCurve::Far);
  audio::playPlaced(audio::sounds.decloak);
  ParticleSpec bolt;
  bolt.colour = {0.6f, 0.9f, 0.2f, 0.8f, 1.0f, 1.0f};
  bolt.sized(8, 8);
  bolt.life = 175;
  bolt.deathEffect = DeathEffect::HarmlessFragments;
  bolt.damage = int(100 * gPlayer.weapon2Level);
  bolt.hostile = 0;
  bolt.type = HomingOnShip;
  bool any = false;
  for (int slot = 0; slot < kShipSlots; ++slot) {
    if (!chainTarget(gShips.ships[std::size_t(slot)], dying.position)) continue;
    // The bolt starts at rest; homeOnShip builds up its velocity toward the target.
    bolt.at(dying.position, Vec3());
    // The slot travels as a float, and homeOnShip turns it back into an index.
    bolt.parameter = float(slot);
    emit(system, bolt);
    any = true;
  }
  // With no target in reach the orb still leaves a visible burst, one that does no damage.
  if (!any) harmlessFragments(system, dying);
}

// The Lords of Polis flame bursts into weapon 2 level + 2 burning fragments round a circle.
void flameBurst(ParticleSystem& system, const Particle& dying) {
  const int count = int(gPlayer.weapon2Level + 2);
  ParticleSpec fragment;
  fragment.colour = {1.0f, 0.9f, 0.6f, 0.2f, 0.1f, 0.0f};
  fragment.sized(6, 0.6f);
  fragment.life = 30;
  fragment.jitterPosition = fragment.jitterVelocity = fragment.jitterSize = true;
  fragment.damage = 4;
  fragment.hostile = dying.hostile;
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing keeps the rounding error under one degree: with 7 fragments the
    // last flies at 6 * 360 / 7 = 308, where 6 * (360 / 7) would give 306. The speed comes to 50 *
    // 0.01 = 0.5.
    fragment.at(dying.position, degreeDirection(i * 360 / count) * kFlameFragmentSpeed);
    emit(system, fragment);
  }
}

}  // namespace

// Adds a unit pull times the weight without limiting the speed, so the homing functions cap it
// afterwards. The heading faces the target, not the new velocity, and stays unchanged when the
// target has no offset in x or y.
void steerToward(Vec3& velocity, const Vec3& from, const Vec3& to, float weight, float* heading) {
  const Vec3 u = normalize(to - from);
  velocity = velocity + u * weight;
  if (heading == nullptr || (u.x == 0 && u.y == 0)) return;
  // The arctangent covers only -90..90, so the side of the target picks the half turn. Heading 0
  // points along +y and grows anticlockwise: a target straight along +x gives 0 + 90 + 180 = 270,
  // one along -x gives 90, and one straight up reaches 360 and wraps to 0.
  float angle = u.x == 0 ? (u.y > 0 ? 90.0f : -90.0f) : float(stableAtan(u.y / u.x)) * kDegrees;
  angle += 90;
  if (to.x >= from.x) angle += 180;
  if (angle >= 360) angle -= 360;
  *heading = angle;
}

void spawnDeathEffect(ParticleSystem& system, const Particle& dying) {
  switch (dying.deathEffect) {
    case DeathEffect::RedSparks: return sparks(system, dying.position, {1, 1, 0.2f, 0, 0.2f, 0});
    case DeathEffect::YellowSparks: return sparks(system, dying.position, {0.8f, 1, 0.8f, 0.5f, 0.2f, 0});
    case DeathEffect::Fragments:
      return fourFragments(system, dying, dying.size + 1, dying.size + 1, currentGame().difficulty == Hard ? 2 : 1);
    case DeathEffect::HarmlessFragments: return harmlessFragments(system, dying);
    case DeathEffect::ChainBolts: return chainBolts(system, dying);
    case DeathEffect::FlameBurst: return flameBurst(system, dying);
    // Values without a case, such as 0 and 2, leave no burst.
    default: return;
  }
}

bool homeOnShip(Particle& shot) {
  const int slot = int(shot.parameter);
  // Both failures return before the velocity is touched, so the shot keeps its course.
  if (slot < 0 || slot >= kShipSlots) return false;
  const Ship& ship = gShips.ships[std::size_t(slot)];
  if (freeSlot(ship)) return false;
  steerToward(shot.velocity, shot.position, ship.position, kShipHomingWeight, nullptr);
  capLength(shot.velocity, kShipHomingCap);
  return true;
}

// Half the pull of homeOnShip and about a third of its top speed.
void homeOnPlayer(Particle& shot) {
  steerToward(shot.velocity, shot.position, gPlayer.position, kPlayerHomingWeight, nullptr);
  capLength(shot.velocity, kPlayerHomingCap);
}
