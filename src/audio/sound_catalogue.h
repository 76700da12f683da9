#pragma once
// The game's fixed set of sounds, loaded once at start-up, and the named handles through which
// the rest of the game plays them. A sound whose file was missing keeps the id -1 (its pool stays
// empty) and silently never plays.
#include "audio/sound_pools.h"
#include "audio/sound_table.h"

namespace audio {

constexpr int kMotorCount = 9;  // one engine sound per ship class 0..8

struct SoundCatalogue {
  SoundId changeWeapon = kNoSound;  // "Sounds/change weapon.wav"
  SoundId warpIn = kNoSound;
  // The player's primary weapon, by side.
  SoundId earthWeapon1 = kNoSound;
  SoundId angelWeapon1 = kNoSound;
  SoundId eagleWeapon1 = kNoSound;
  SoundId waspWeapon1 = kNoSound;
  // The computer ships' shots: six placed copies of each primary weapon sound.
  SoundPool angelShots;
  SoundPool eagleShots;
  SoundPool waspShots;
  SoundId earthWeapon2 = kNoSound;
  SoundId angelWeapon2Shot = kNoSound;
  SoundId cloak = kNoSound;
  SoundId waspWeapon2 = kNoSound;
  SoundId decloak = kNoSound;
  SoundPool motors[kMotorCount];  // by ship class; classes 1 and 6 share the motor7 sound
  SoundPool podExplosion;
  SoundId ionCannon = kNoSound;
  SoundId getPowerUp = kNoSound;
  SoundId playerExplosion = kNoSound;
  SoundPool mainExplosion;
  SoundPool astExplosion;
  SoundPool shieldHit;
  SoundPool armourHit;
  SoundPool shieldCharge;
  SoundPool missileLaunch;
  SoundPool missileExplosion;
  SoundId shieldDepowered = kNoSound;
  SoundId weapon2Repowering = kNoSound;
  SoundId intercom = kNoSound;
  SoundId optionSelect = kNoSound;
  SoundId optionDeselect = kNoSound;
  SoundId gravity = kNoSound;
  SoundId musicSlot = kNoSound;  // the last entry; its sound is replaced when the music changes
};

extern SoundCatalogue sounds;

// Creates every sound of the catalogue in its fixed order and fills `sounds`.
void loadSoundCatalogue();

}  // namespace audio
