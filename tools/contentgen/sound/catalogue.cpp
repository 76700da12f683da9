/*
 * Ties each sound's name to the function that renders it and the container it is stored in. One
 * table drives everything: the seed comes from an entry's name, the path from its name and
 * storage, and the unpacker's list from the Ogg entries in table order. Renaming an entry
 * therefore changes its random seed as well as its path.
 */
#include "sound/catalogue.h"

#include "sound/effects.h"
#include "sound/music.h"

namespace contentgen::sound {

namespace {

// The recipe is a template argument, not a runtime one, so each instantiation is a plain function
// that fits SoundFile::render. The result holds a single channel, which makes these effects mono.
template <EffectRecipe (*Recipe)()>
Channels effect(uint32_t seed) {
  return {renderEffect(Recipe(), seed)};
}

// Fixes the motor number at compile time, because effect needs a recipe function without
// parameters.
template <int Number>
EffectRecipe motorRecipe() {
  return motor(Number);
}

}  // namespace

const std::vector<SoundFile>& soundCatalogue() {
  // Built on the first call and shared from then on, so references to entries stay valid. Nine
  // entries use Ogg storage, well within the 20 names the unpacker reads.
  static const std::vector<SoundFile> files = {
      {"change weapon", Storage::Wav, false, effect<changeWeapon>},
      {"warp in", Storage::Ogg, false, effect<warpIn>},
      {"earth weapon1", Storage::Wav, false, effect<earthWeapon1>},
      {"angel weapon1", Storage::Wav, false, effect<angelWeapon1>},
      {"eagle weapon1", Storage::Wav, false, effect<eagleWeapon1>},
      {"wasp weapon1", Storage::Wav, false, effect<waspWeapon1>},
      {"earth weapon2", Storage::Ogg, false, effect<earthWeapon2>},
      {"angel weapon2shot", Storage::Wav, false, effect<angelWeapon2Shot>},
      {"cloak", Storage::Wav, false, effect<cloak>},
      {"wasp weapon2", Storage::Wav, false, effect<waspWeapon2>},
      {"decloak", Storage::Wav, false, effect<decloak>},
      {"motor1", Storage::Wav, true, effect<motorRecipe<1>>},
      {"motor3", Storage::Wav, true, effect<motorRecipe<3>>},
      {"motor4", Storage::Wav, true, effect<motorRecipe<4>>},
      {"motor5", Storage::Wav, true, effect<motorRecipe<5>>},
      {"motor6", Storage::Wav, true, effect<motorRecipe<6>>},
      {"motor7", Storage::Wav, true, effect<motorRecipe<7>>},
      {"motor8", Storage::Wav, true, effect<motorRecipe<8>>},
      {"motor9", Storage::Wav, true, effect<motorRecipe<9>>},
      {"pod explosion", Storage::Wav, false, effect<podExplosion>},
      {"ion cannon", Storage::Ogg, false, effect<ionCannon>},
      {"get power up", Storage::Wav, false, effect<getPowerUp>},
      {"player explosion", Storage::Ogg, false, effect<playerExplosion>},
      {"main explosion", Storage::Ogg, false, effect<mainExplosion>},
      {"ast explosion", Storage::Wav, false, effect<astExplosion>},
      {"shield hit", Storage::Wav, false, effect<shieldHit>},
      {"armour hit", Storage::Wav, false, effect<armourHit>},
      {"shield charge", Storage::Wav, false, effect<shieldCharge>},
      {"missile launch", Storage::Wav, false, effect<missileLaunch>},
      {"missile explosion", Storage::Wav, false, effect<missileExplosion>},
      {"shield depowered", Storage::Wav, false, effect<shieldDepowered>},
      {"weapon2repowering", Storage::Wav, true, effect<weapon2Repowering>},
      {"intercom", Storage::Wav, false, effect<intercom>},
      {"option select", Storage::Wav, false, effect<optionSelect>},
      {"option deselect", Storage::Wav, false, effect<optionDeselect>},
      {"gravity", Storage::Wav, true, effect<gravity>},
      {"theclimb", Storage::Ogg, true, theClimb},
      {"backmusic", Storage::Ogg, true, backMusic},
      {"xtronic", Storage::Ogg, true, xtronic},
      {"End", Storage::Ogg, true, endTheme},
  };
  return files;
}

uint32_t seedFor(const SoundFile& file) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // The cast keeps characters above 127 from being sign-extended, and the unsigned multiplication
  // wraps modulo 2^32, as the hash expects.
  for (const char* c = file.name; *c; ++c) hash = (hash ^ static_cast<uint8_t>(*c)) * 16777619u;
  return hash | 1u;  // xorshift needs a non-zero state
}

Channels renderSoundFile(const SoundFile& file) { return file.render(seedFor(file)); }

std::string soundPath(const SoundFile& file) {
  return std::string("Sounds/") + file.name + (file.storage == Storage::Ogg ? ".ogg" : ".wav");
}

std::string oggListText() {
  // The count comes first in the text but is known only after the walk, so the names are collected
  // separately. With the present table the text begins with 9, then Sounds/warp in.ogg on the next
  // line.
  std::string names;
  int count = 0;
  for (const SoundFile& file : soundCatalogue()) {
    if (file.storage != Storage::Ogg) continue;
    names += soundPath(file) + "\n";
    ++count;
  }
  return std::to_string(count) + "\n" + names;
}

}  // namespace contentgen::sound
