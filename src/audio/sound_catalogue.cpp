/*
 * Creates the sound effects from a static table and files the returned ids in the shared `sounds`
 * object. Each table entry pairs a file with the address of the handle inside `sounds` that
 * receives its id, so loading only has to walk the groups in order and pass each to createGroup.
 * The handles hold no ids until loadSoundCatalogue has run. The music slot is created last,
 * outside the table, as a streamed sound.
 */
#include "audio/sound_catalogue.h"

#include <span>

#include "audio/music.h"

namespace audio {

SoundCatalogue sounds;

namespace {

// One file of a group and where its ids go: a single sound, or a pool of copies.
struct CatalogueFile {
  const char* file;
  // Points into `sounds`; exactly one of single and pool is set, and createGroup picks the
  // destination by which is not null.
  SoundId* single;
  SoundPool* pool;
};

// Files created together: `copies` passes, each creating one copy of every file in turn.
struct CatalogueGroup {
  std::span<const CatalogueFile> files;
  // Must be 1 for a group with a `single` entry: each pass overwrites that id, so only the last
  // copy would stay reachable.
  int copies;
  bool positional;
};

constexpr bool kPositional = true;
constexpr bool kPlain = false;

constexpr CatalogueFile one(const char* file, SoundId& id) { return {file, &id, nullptr}; }
constexpr CatalogueFile copies(const char* file, SoundPool& pool) { return {file, nullptr, &pool}; }

const CatalogueFile kChangeWeapon[] = {one("Sounds/change weapon.wav", sounds.changeWeapon)};
const CatalogueFile kWarpIn[] = {one("Sounds/warp in.wav", sounds.warpIn)};
const CatalogueFile kEarthWeapon1[] = {one("Sounds/earth weapon1.wav", sounds.earthWeapon1)};
const CatalogueFile kAngelWeapon1[] = {one("Sounds/angel weapon1.wav", sounds.angelWeapon1)};
const CatalogueFile kEagleWeapon1[] = {one("Sounds/eagle weapon1.wav", sounds.eagleWeapon1)};
const CatalogueFile kWaspWeapon1[] = {one("Sounds/wasp weapon1.wav", sounds.waspWeapon1)};
// The same files as three of the single weapon sounds above, created again as positional pools:
// six passes over three files make 18 creations, in the order angel, eagle, wasp, angel and so on.
const CatalogueFile kShots[] = {
    copies("Sounds/angel weapon1.wav", sounds.angelShots),
    copies("Sounds/eagle weapon1.wav", sounds.eagleShots),
    copies("Sounds/wasp weapon1.wav", sounds.waspShots),
};
const CatalogueFile kEarthWeapon2[] = {one("Sounds/earth weapon2.wav", sounds.earthWeapon2)};
const CatalogueFile kAngelWeapon2Shot[] = {one("Sounds/angel weapon2shot.wav", sounds.angelWeapon2Shot)};
const CatalogueFile kCloak[] = {one("Sounds/cloak.wav", sounds.cloak)};
const CatalogueFile kWaspWeapon2[] = {one("Sounds/wasp weapon2.wav", sounds.waspWeapon2)};
const CatalogueFile kDecloak[] = {one("Sounds/decloak.wav", sounds.decloak)};
// Five passes over nine files make 45 creations; motor7 is listed twice and fills two separate
// pools.
const CatalogueFile kMotors[] = {
    copies("Sounds/motor1.wav", sounds.motors[0]), copies("Sounds/motor7.wav", sounds.motors[1]),
    copies("Sounds/motor3.wav", sounds.motors[2]), copies("Sounds/motor4.wav", sounds.motors[3]),
    copies("Sounds/motor5.wav", sounds.motors[4]), copies("Sounds/motor6.wav", sounds.motors[5]),
    copies("Sounds/motor7.wav", sounds.motors[6]), copies("Sounds/motor8.wav", sounds.motors[7]),
    copies("Sounds/motor9.wav", sounds.motors[8]),
};
const CatalogueFile kPodExplosion[] = {copies("Sounds/pod explosion.wav", sounds.podExplosion)};
const CatalogueFile kIonCannon[] = {one("Sounds/ion cannon.wav", sounds.ionCannon)};
const CatalogueFile kGetPowerUp[] = {one("Sounds/get power up.wav", sounds.getPowerUp)};
const CatalogueFile kPlayerExplosion[] = {one("Sounds/player explosion.wav", sounds.playerExplosion)};
const CatalogueFile kCombat[] = {
    copies("Sounds/main explosion.wav", sounds.mainExplosion),
    copies("Sounds/ast explosion.wav", sounds.astExplosion),
    copies("Sounds/shield hit.wav", sounds.shieldHit),
    copies("Sounds/armour hit.wav", sounds.armourHit),
    copies("Sounds/shield charge.wav", sounds.shieldCharge),
    copies("Sounds/missile launch.wav", sounds.missileLaunch),
    copies("Sounds/missile explosion.wav", sounds.missileExplosion),
};
const CatalogueFile kShieldDepowered[] = {one("Sounds/shield depowered.wav", sounds.shieldDepowered)};
const CatalogueFile kWeapon2Repowering[] = {one("Sounds/weapon2repowering.wav", sounds.weapon2Repowering)};
const CatalogueFile kIntercom[] = {one("Sounds/intercom.wav", sounds.intercom)};
const CatalogueFile kOptionSelect[] = {one("Sounds/option select.wav", sounds.optionSelect)};
const CatalogueFile kOptionDeselect[] = {one("Sounds/option deselect.wav", sounds.optionDeselect)};
const CatalogueFile kGravity[] = {one("Sounds/gravity.wav", sounds.gravity)};

// The creation order, which fixes every id.
const CatalogueGroup kCatalogue[] = {
    {kChangeWeapon, 1, kPlain},
    {kWarpIn, 1, kPlain},
    {kEarthWeapon1, 1, kPlain},
    {kAngelWeapon1, 1, kPlain},
    {kEagleWeapon1, 1, kPlain},
    {kWaspWeapon1, 1, kPlain},
    {kShots, 6, kPositional},
    {kEarthWeapon2, 1, kPositional},
    {kAngelWeapon2Shot, 1, kPlain},
    {kCloak, 1, kPositional},
    {kWaspWeapon2, 1, kPlain},
    {kDecloak, 1, kPositional},
    {kMotors, 5, kPositional},
    {kPodExplosion, 5, kPositional},
    {kIonCannon, 1, kPlain},
    {kGetPowerUp, 1, kPlain},
    {kPlayerExplosion, 1, kPlain},
    {kCombat, 5, kPositional},
    {kShieldDepowered, 1, kPositional},
    {kWeapon2Repowering, 1, kPositional},
    {kIntercom, 1, kPlain},
    {kOptionSelect, 1, kPlain},
    {kOptionDeselect, 1, kPlain},
    {kGravity, 1, kPlain},
};

void createGroup(const CatalogueGroup& group) {
  for (int pass = 0; pass < group.copies; ++pass) {
    // Files are the inner loop, so copies of one file are interleaved with the others: in kMotors
    // the second motor1 is the tenth creation, after one of each file. Swapping the loops would
    // change which id each handle gets.
    for (const CatalogueFile& entry : group.files) {
      SoundId id = createSound(entry.file, group.positional);
      if (entry.single) *entry.single = id;
      if (entry.pool) addCopy(*entry.pool, id);
    }
  }
}

}  // namespace

void loadSoundCatalogue() {
  // Assigns into the existing object, so the addresses held by the tables stay valid; the default
  // values also drop ids and pool copies left by an earlier call.
  sounds = SoundCatalogue{};
  for (const CatalogueGroup& group : kCatalogue) createGroup(group);
  // The table makes 123 creations, so this is the 124th. Later track changes pass this id to
  // replaceSound.
  sounds.musicSlot = createStreamedSound(kMenuMusicFile);  // the last entry, first the menu music
}

}  // namespace audio
