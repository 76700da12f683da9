// The player's guns: the side's primary weapon, the bonus weapons fired with it and the choice
// between them; the fire half of the player controller.
#include <algorithm>
#include <cmath>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/missiles.h"
#include "combat/weapon_parts.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/keyboard.h"

namespace {

constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;
constexpr int kBonusButton = 2;

constexpr int kMissilesPerVolley = 4;
constexpr float kMissileLaunchDepth = -28;  // below the play plane: missiles rise into it
constexpr float kTrackingReach = 60;
// Only the starting value of the search: within a reach of 60 on both axes no distance exceeds
// about 85.
constexpr float kTrackingRange = 1000;

// Only the high bit of the key's state byte means held; the other bits are ignored.
bool rawKeyDown(int code) { return (gRawKeyboard[code] & 0x80) != 0; }

bool primaryControlHeld() {
  return rawKeyDown(gInputSettings.actionKeys.fire) || mouseButtonActive(platform::MouseButton::Left) ||
         gController.buttons[kPrimaryButton] != 0;
}

bool secondaryControlHeld() {
  return rawKeyDown(gInputSettings.actionKeys.secondary) || mouseButtonActive(platform::MouseButton::Right) ||
         gController.buttons[kSecondaryButton] != 0;
}

// Every source is read, so a middle click is consumed even when a key asked in the same frame.
bool bonusChangeRequested() {
  const bool keyPressed = gKeyboard.pressed(gInputSettings.actionKeys.bonusChange) || gKeyboard.pressed(key::Q);
  const bool click = takeMiddleClick();
  const bool button = gController.buttons[kBonusButton] != 0;
  return keyPressed || click || button;
}

// ---- Primary weapons ----

void earthPrimary(PlayerShip& player, const Vec3& carried) {
  const Vec3& p = player.position;
  const Vec3& d = player.direction;
  const float w1 = player.weapon1Level;
  ParticleSpec shot;
  shot.colour = {0.7f, 0.2f, 0.9f, 0.5f, 1.0f, 1.0f};
  shot.life = 30;
  shot.type = RotatedShot;
  shot.parameter = player.heading;
  // Below level 2 there is a single shot of damage 10. From level 2 a larger one of damage 15
  // takes its place and side shots can join it. Directions have length 0.01, so d * 150 starts the
  // shot 1.5 units ahead.
  if (w1 < 2) {
    shot.at(p + d * 150, carried + d * 140).sized(2, 2).damage = 10;
    emit(gParticles, shot);
    return;
  }
  shot.at(p + d * 120, carried + d * 140).sized(3, 3).damage = 15;
  emit(gParticles, shot);
  // Side shots widen the fan by 20 degrees per pair, alternately left and right.
  static constexpr float kSideOffsets[] = {20, -20, 40, -40, 60, -60};
  // Level 2 adds no side shot, level 3 adds one at +20 degrees, and level 8 adds all six. The cap
  // of 8 keeps k - 3 within the six offsets.
  const int last = std::min(int(w1), 8);
  shot.sized(1.5f, 1.5f).damage = 8;
  for (int k = 3; k <= last; ++k) {
    const int angle = wholeDegrees(player.heading, kSideOffsets[k - 3]);
    shot.at(p + d * 110, carried + degreeDirection(angle) * 140);
    // Each side shot carries its own angle in place of the ship's heading, matching the way it
    // flies.
    shot.parameter = float(angle);
    emit(gParticles, shot);
  }
}

void vudariianPrimary(PlayerShip& player, const Vec3& carried) {
  const Vec3& d = player.direction;
  const float w1 = player.weapon1Level;
  const Vec3 across = perpendicularUnit(d) * 1.6f;
  ParticleSpec shot;
  shot.colour = {0.3f, 0.1f, 1.0f, 0.6f, 0.7f, 0.4f};
  shot.sized(1.2f, w1 / 8 + 1.2f);
  shot.life = 15;
  shot.damage = 5;
  shot.type = WedgeShot;
  shot.parameter = player.heading;
  // One shot leaves from each side of the ship, both flying parallel to its heading. Speed grows
  // with the level, from 3.03 at level 1 to 3.24 at level 8.
  for (const Vec3& side : {across, across * -1.0f}) {
    Vec3 at = player.position + side;
    // Overrides the ship's own z, so both shots start at the same fixed depth.
    at.z = -1;
    shot.at(at, carried + d * (3 * w1 + 300));
    emit(gParticles, shot);
  }
}

void blackFaithPrimary(PlayerShip& player, const Vec3& carried) {
  const Vec3& d = player.direction;
  const float w1 = player.weapon1Level;
  ParticleSpec shot;
  shot.colour = {1.0f, 0.8f, 0.8f, 0.4f, 0.2f, 0.0f};
  shot.sized(0.8f, w1 / 2 + 1);
  shot.alpha = 0.6f;
  shot.life = 32;
  // The level is a float and the sum is cut to a whole number: level 1 gives 4.5, so 4, and level
  // 8 gives 8.
  shot.damage = int(w1 / 2 + 4);
  shot.type = BoltTrail;
  shot.allJitter();
  // Lays level + 3 particles in a row ahead of the ship, 0.03 units apart and farthest first: 4 at
  // level 1, 11 at level 8. They share one velocity.
  for (int k = int(w1 + 3); k >= 1; --k) {
    shot.at(player.position + d * float(3 * k), carried + d * (w1 + 140));
    emit(gParticles, shot);
  }
}

void lordsPrimary(PlayerShip& player, const Vec3& carried) {
  const float w1 = player.weapon1Level;
  ParticleSpec shot;
  shot.colour = {1.0f, 1.0f, 0.6f, 0.3f, 0.1f, 0.0f};
  shot.sized(4.6f, 0.2f * w1 + 4.6f);
  // The level raises the opacity and the final size here, while the damage stays 6 for each shot.
  shot.alpha = w1 / 6 + 0.9f;
  shot.life = 22;
  shot.damage = 6;
  shot.type = FlameGlow;
  shot.deathEffect = DeathEffect::FlameBurst;
  const auto fireAlong = [&](const Vec3& d) {
    shot.at(player.position + d * 120, carried + d * 160);
    emit(gParticles, shot);
  };
  fireAlong(player.direction);
  // From level 5 two more shots leave 25 degrees to either side, tripling the fire for the same
  // cooldown.
  if (w1 < 5) return;
  fireAlong(degreeDirection(wholeDegrees(player.heading, 25)));
  fireAlong(degreeDirection(wholeDegrees(player.heading, -25)));
}

// ---- Bonus weapons ----

void spreadVolley(PlayerShip& player) {
  audio::playPlain(audio::sounds.earthWeapon1);
  const Vec3& d = player.direction;
  // Eight directions 45 degrees apart, covering the full circle around the heading. The ship's
  // velocity is not added, unlike in the primary weapons.
  const Vec3 directions[] = {d,
                             d * -1.0f,
                             degreeDirection(wholeDegrees(player.heading, 45)),
                             degreeDirection(wholeDegrees(player.heading, -45)),
                             degreeDirection(wholeDegrees(player.heading, 135)),
                             degreeDirection(wholeDegrees(player.heading, -135)),
                             degreeDirection(wholeDegrees(player.heading, 90)),
                             degreeDirection(wholeDegrees(player.heading, -90))};
  ParticleSpec shot;
  shot.colour = {1.0f, 1.0f, 0.9f, 0.4f, 0.3f, 0.0f};
  shot.sized(2, 2);
  shot.life = 30;
  shot.damage = 6;
  shot.type = SparkTrail;
  for (const Vec3& along : directions) {
    shot.at(player.position, along * 100);
    emit(gParticles, shot);
  }
  player.ammo[BonusWeapon::Spread] -= 4;  // one per two shots
  player.bonusCooldown = 20;
}

// One heavy shot of damage 40 for one round of ammo. It flies along the heading at 1.5, without
// the ship's own velocity.
void ionCannon(PlayerShip& player) {
  audio::playPlain(audio::sounds.ionCannon);
  const Vec3& d = player.direction;
  ParticleSpec shot;
  shot.at(player.position + d * 40, d * 150).sized(8, 8);
  shot.colour = {0.5f, 0.2f, 0.8f, 0.4f, 1.0f, 1.0f};
  shot.life = 40;
  shot.damage = 40;
  shot.type = IonTrail;
  shot.deathEffect = DeathEffect::HarmlessFragments;
  shot.parameter = player.heading;
  emit(gParticles, shot);
  player.ammo[BonusWeapon::IonCannon] -= 1;
  player.bonusCooldown = 30;
}

// The nearest visible hostile ship within reach of the player, or -1.
int trackingTarget(const PlayerShip& player) {
  int choice = -1;
  float best = kTrackingRange;
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const Ship& ship = gShips.ships[std::size_t(slot)];
    // Team 0 is the player's own side; cloaked ships cannot be picked.
    if (freeSlot(ship) || ship.team == 0 || ship.cloaked) continue;
    const float dx = ship.position.x - player.position.x;
    const float dy = ship.position.y - player.position.y;
    // Tests a square around the player first, so the distance is worked out only for ships near
    // enough on both axes.
    if (std::fabs(dx) >= kTrackingReach || std::fabs(dy) >= kTrackingReach) continue;
    const float distance = length2d(dx, dy);
    // The strict comparison keeps the lower slot when two ships are equally near.
    if (distance < best) {
      best = distance;
      choice = slot;
    }
  }
  return choice;
}

// Fills in one missile record and launches it up to four times, changing only the position between
// launches. The kind must also be the weapon's ammo index, because the same number selects both.
void missileVolley(PlayerShip& player, int kind) {
  audio::playPooled(audio::sounds.missileLaunch, player.position.x, player.position.y, audio::SoundCurve::Near);
  const Vec3& d = player.direction;
  const Vec3 across = perpendicularUnit(d) * 1.3f;
  const bool heavy = kind == MissileKind::Power || kind == MissileKind::Reverse;
  Missile missile;
  missile.kind = kind;
  missile.side = 0;
  missile.age = 1;
  missile.scale = 1;
  // At level index 3 an ordinary missile does 8 and a Power or Reverse missile 28.
  missile.damage = currentGame().levelIndex + 5 + (heavy ? 20 : 0);
  missile.velocity = (kind == MissileKind::Reverse ? d * -60.0f : d * 60.0f);
  // Set after the direction is applied, which would otherwise leave no climb from the launch depth
  // up to the play plane.
  missile.velocity.z = 0.8f;
  missile.heading = player.heading;
  // Looked up once for each volley, so all its missiles start with the same target.
  missile.target = kind == MissileKind::Tracking ? trackingTarget(player) : -1;
  for (int i = 0; i < kMissilesPerVolley; ++i) {
    // The third missile leaves from the other side of the ship.
    missile.position = i == 2 ? player.position + across : player.position - across;
    missile.position.z = kMissileLaunchDepth;
    // A full missile table ends the volley. Ammo is charged only after a successful launch, so
    // missiles that found no slot cost nothing, yet the cooldown below still applies.
    if (launchMissile(missile) < 0) break;
    player.ammo[std::size_t(kind)] -= 1;
  }
  player.bonusCooldown = kind == MissileKind::Rapid ? 25 : 55;
}

// Guards the ammo index only. Index 0 passes although it holds no weapon, so callers must still
// check the ammo.
bool validBonus(int index) { return index >= 0 && index < kBonusWeaponSlots; }

}  // namespace

// Returns without touching the cooldown when the gun is still reloading or silenced by the cloak,
// so a refused shot costs no waiting time.
void firePrimary(PlayerShip& player, int race, double step) {
  if (player.primaryCooldown > 0) return;
  // A cloaked Black Faith ship keeps its gun silent until its weapon 2 level reaches 4.
  if (playerCloaked(player, race) && player.weapon2Level < 4) return;
  // The ship's motion over this step, added to the shot's velocity so that fire from a moving ship
  // drifts along with it.
  const Vec3 carried = player.velocity * float(step);
  // The Vudariian case below overwrites this, since its table period is 0: 9 step units at level
  // 1, 2 at level 8.
  player.primaryCooldown = player.primaryPeriod;
  switch (race) {
    case Earth: audio::playPlain(audio::sounds.earthWeapon1); return earthPrimary(player, carried);
    case Vudariian:
      audio::playPlain(audio::sounds.angelWeapon1);
      // The Vudariian gun reloads faster with every weapon 1 level.
      player.primaryCooldown = 10 - player.weapon1Level;
      return vudariianPrimary(player, carried);
    case BlackFaith: audio::playPlain(audio::sounds.eagleWeapon1); return blackFaithPrimary(player, carried);
    default: audio::playPlain(audio::sounds.waspWeapon1); return lordsPrimary(player, carried);
  }
}

void fireBonusWeapon(PlayerShip& player) {
  const int selected = player.selectedBonus;
  // The range test has to come first, as it protects the ammo lookup that follows.
  if (!validBonus(selected) || player.ammo[std::size_t(selected)] <= 0 || player.bonusCooldown > 0) return;
  switch (selected) {
    case BonusWeapon::Spread: return spreadVolley(player);
    case BonusWeapon::IonCannon: return ionCannon(player);
    case BonusWeapon::PowerMissiles:
    case BonusWeapon::RapidMissiles:
    case BonusWeapon::ReverseMissiles:
    case BonusWeapon::TrackingMissiles: return missileVolley(player, selected);
    default: return;
  }
}

// Keeps the choice while it has at least one round. Otherwise it takes the highest loaded index:
// with ammo only in 2 and 5 it picks 5. If everything is empty the selection stays as it was.
void reselectEmptyBonus(PlayerShip& player) {
  if (validBonus(player.selectedBonus) && player.ammo[std::size_t(player.selectedBonus)] >= 1) return;
  for (int index = kBonusWeaponSlots - 1; index > 0; --index) {
    if (player.ammo[std::size_t(index)] > 0) {
      player.selectedBonus = index;
      return;
    }
  }
}

void cycleBonusWeapon(PlayerShip& player) {
  const int start = validBonus(player.selectedBonus) ? player.selectedBonus : 0;
  // Goes once round all the slots and ends on the starting one, so a weapon that is the only one
  // loaded stays selected without a sound. From 6 the search wraps to 0, finds it empty and goes
  // on to 1.
  for (int step = 1; step <= kBonusWeaponSlots; ++step) {
    const int index = (start + step) % kBonusWeaponSlots;
    if (player.ammo[std::size_t(index)] <= 0) continue;
    if (index != player.selectedBonus) audio::playPlain(audio::sounds.changeWeapon);
    player.selectedBonus = index;
    return;
  }
}

// One frame of the player's fire control. The guns come before useAbility, so they see the cloak
// state left by the previous frame.
void firePlayerWeapons(PlayerShip& player) {
  const double step = gFrameClock.frameStep;
  const int race = currentGame().race;
  if (primaryControlHeld()) {
    firePrimary(player, race, step);
    // Bonus weapons share the primary control but keep their own cooldown, so either can fire
    // while the other reloads.
    fireBonusWeapon(player);
  }
  // Counted down after firing, so a cooldown set in this frame already loses this frame's step.
  countDown(player.primaryCooldown, step);
  countDown(player.bonusCooldown, step);
  // Runs before the change request, so a weapon that has just run dry is replaced first and the
  // request steps on from the replacement.
  reselectEmptyBonus(player);
  if (bonusChangeRequested()) cycleBonusWeapon(player);
  useAbility(player, race, secondaryControlHeld(), step);
  runAbilityEnergy(player, race, step);
}
