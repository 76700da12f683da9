#pragma once
// The player's sound options: changed on the option screens and stored in every saved game.

namespace audio {

struct SoundSettings {
  bool effectsOn = true;
  bool musicOn = true;
  int musicVolume = 100;   // 0..100
  int effectsVolume = 70;  // 0..100
  bool engineEffects = false;
  bool reversePanning = false;
};

extern SoundSettings soundSettings;

}  // namespace audio
