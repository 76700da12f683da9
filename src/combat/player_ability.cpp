// The side's secondary ability (Earth turbo, Vudariian chain orb, Black Faith cloak, Lords of
// Polis flame-thrower) and the energy that drives it.
#include <algorithm>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/weapon_parts.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "render/particles.h"

namespace {

// One side's tuning. preparePlayerWeapons copies or derives the player's own period and rates from
// it, so the per-frame code reads the player record and not this table.
struct SideWeapons {
  float primaryPeriod;  // the Vudariian gun reloads by its weapon 1 level instead
  float rechargeRate;   // energy per 100 step units; the Vudariian side has no energy
  float drainBase;      // drain rate = base - weapon 2 level / divisor
  float drainDivisor;
};

// Indexed directly by the race number, so the row order must follow the race constants.
constexpr SideWeapons kSideWeapons[RaceCount] = {
    {5, 0.25f, 0.6f, 30}, {0, 0, 1, 30}, {20, 0.25f, 0.5f, 30}, {10, 0.5f, 2, 10}};

constexpr float kTurboSpeed = 2.2f;  // times the direction of length 0.01
constexpr float kTurboExhaustOffset = 80;
constexpr float kOrbReloadBase = 1600;
constexpr float kCloakToggleCooldown = 15;
constexpr float kShimmerOnCloak = 0.7f;
constexpr float kDrainHoldsRecharge = 200;  // recharge delay while the ability runs

void placedAtPlayer(audio::SoundId id, const PlayerShip& player) {
  audio::playNear(id, player.position.x, player.position.y);
}

// Runs while the control is held: the ability flag is renewed on each call and drops on release.
// With no energy left it returns early, since runOut has already cleared the flag.
void turbo(PlayerShip& player, bool held) {
  if (!held) {
    player.abilityActive = 0;
    return;
  }
  if (player.energy <= 0) return;
  player.abilityActive = 1;
  // Replaces the velocity instead of adding to it, so earlier drift is lost and the ship moves
  // along its heading at 0.01 * 2.2 = 0.022.
  player.velocity = player.direction * kTurboSpeed;
  audio::placeSound(audio::sounds.earthWeapon2, player.position.x, player.position.y, audio::SoundCurve::Near);
  // The sound is placed on every call so that it follows the ship, but started only when silent;
  // otherwise it would restart each frame.
  if (!audio::isSoundPlaying(audio::sounds.earthWeapon2)) audio::playPlaced(audio::sounds.earthWeapon2);
  // The turbo's own flame, on the controller's shared tick.
  if (player.tickFired)
    emitPuff(gParticles, {.position = player.position - player.direction * kTurboExhaustOffset,
                          .colour = {0.7f, 0.1f, 0.9f, 0.2f, 1.0f, 0.6f},
                          .size0 = 2.5f,
                          .size1 = 0.3f,
                          .alpha = 0.8f,
                          .life = 14,
                          .jitterSize = true});
}

// The orb rises from the ship and, when it fades, bursts into bolts that hunt the hostile ships
// round it.
void chainOrb(PlayerShip& player, bool held) {
  if (!held || player.abilityCooldown > 0) return;
  // Set before the reload test, so a held control tries again only every 12 step units, even while
  // the orb is still reloading.
  player.abilityCooldown = 12;
  if (player.rechargeDelay > 0) return;
  audio::playPlain(audio::sounds.angelWeapon2Shot);
  emit(gParticles, {.position = player.position,
                    .velocity = Vec3(-0.046f, 0.04f, 1.4f),
                    .colour = {0.3f, 0.8f, 1.0f, 1.0f, 0.6f, 0.9f},
                    .size0 = 4,
                    .size1 = 8,
                    .life = 90,
                    .deathEffect = DeathEffect::ChainBolts,
                    .type = HomingOnShip});
  // Level 1 waits 1585 step units, level 8 waits 1480. runAbilityEnergy counts this down, as this
  // side spends no energy.
  player.rechargeDelay = kOrbReloadBase - 15 * player.weapon2Level;
}

// A toggle, unlike turbo and flame: releasing the control leaves the cloak on. The cooldown keeps
// a held control from flipping it every frame; it flips again after 15 step units.
void cloak(PlayerShip& player, bool held) {
  if (!held || player.abilityCooldown > 0) return;
  player.abilityCooldown = kCloakToggleCooldown;
  if (player.abilityActive == 0 && player.energy > 0) {
    player.abilityActive = 1;
    player.cloakShimmer = kShimmerOnCloak;
    placedAtPlayer(audio::sounds.cloak, player);
  } else {
    placedAtPlayer(audio::sounds.decloak, player);
    player.abilityActive = 0;
  }
}

void flame(PlayerShip& player, bool held, double step) {
  if (!held) {
    player.abilityActive = 0;
    return;
  }
  // Waiting for the cooldown leaves the flag set, so energy keeps draining between bursts.
  if (player.energy <= 0 || player.abilityCooldown > 0) return;
  audio::playPlain(audio::sounds.waspWeapon2);
  player.abilityActive = 1;
  player.abilityCooldown = 1;
  const Vec3& d = player.direction;
  const Vec3 carried = player.velocity * float(step);
  const float reach = 3 * player.weapon2Level + 60;
  ParticleSpec flame;
  flame.colour = {1.0f, 0.8f, 0.8f, 0.1f, 0.3f, 0.0f};
  flame.sized(1, 14);
  flame.life = 20;
  flame.damage = 3;
  flame.fade = true;
  flame.jitterPosition = flame.jitterVelocity = flame.jitterSize = true;
  const auto burst = [&](const Vec3& velocity) {
    flame.at(player.position + d * 50, velocity);
    for (int i = 0; i < 3; ++i) emit(gParticles, flame);
  };
  burst(carried + d * reach);
  // Above level 5 a second burst of three flies backward, at no extra cooldown or drain.
  if (player.weapon2Level > 5) burst(carried - d * reach);
}

// Called when the drain empties the energy. Clamping to 0 removes any overshoot, and the recharge
// delay set just before stays in force.
void runOut(PlayerShip& player, int race) {
  player.abilityActive = 0;
  player.energy = 0;
  if (race == BlackFaith) placedAtPlayer(audio::sounds.decloak, player);
}

}  // namespace

// Must run before the weapons are used, because the period and rates in the record start at 0. The
// drain rate is fixed here, so a later weapon 2 level counts only after another call.
void preparePlayerWeapons(PlayerShip& player, int race) {
  const SideWeapons& side = kSideWeapons[race];
  player.primaryPeriod = side.primaryPeriod;
  player.rechargeRate = side.rechargeRate;
  // The first row gives 0.6 - 1/30 = 0.567 at level 1 and 0.6 - 8/30 = 0.333 at level 8, so higher
  // levels make the energy last longer.
  player.drainRate = side.drainBase - player.weapon2Level / side.drainDivisor;
  player.energy = 100;
  player.abilityActive = 0;
  player.rechargeDelay = 0;
  player.abilityCooldown = 0;
  player.primaryCooldown = 0;
  player.bonusCooldown = 0;
  player.cloakShimmer = 0;
}

// Has to be called with held false too, since turbo and flame clear their flag only then.
void useAbility(PlayerShip& player, int race, bool held, double step) {
  switch (race) {
    case Earth: return turbo(player, held);
    case Vudariian: return chainOrb(player, held);
    case BlackFaith: return cloak(player, held);
    default: return flame(player, held, step);
  }
}

// Follows useAbility in the frame, so an ability switched on in this frame already pays for it.
void runAbilityEnergy(PlayerShip& player, int race, double step) {
  countDown(player.abilityCooldown, step);
  if (race == Vudariian) return countDown(player.rechargeDelay, step);
  if (player.rechargeDelay > 0) {
    countDown(player.rechargeDelay, step);
  } else if (player.energy < 100) {
    audio::placeSound(audio::sounds.weapon2Repowering, player.position.x, player.position.y, audio::SoundCurve::Near);
    audio::resumePlaced(audio::sounds.weapon2Repowering);
    // At a rate of 0.25 each step unit adds 0.0025, so an empty store needs 40,000 units to fill;
    // min stops it at 100.
    player.energy = std::min(100.0f, player.energy + float(player.rechargeRate * 0.01 * step));
  }
  if (player.abilityActive == 0) return;
  // Renewed on every active call, so recharging starts only after 200 step units without the
  // ability.
  player.rechargeDelay = kDrainHoldsRecharge;
  player.energy -= float(player.drainRate * 0.01 * step);
  if (player.energy <= 0) runOut(player, race);
}
