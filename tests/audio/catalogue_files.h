/*
 * Hands tests and benchmarks one shared, read-only list of WAV paths, built on the first call.
 */
#pragma once
// Every distinct WAV file the sound catalogue loads (header-only, shared with the benchmarks).
#include <string>
#include <vector>

namespace audiotest {

// Being inline, the function has a single static list across all the sources that include this
// header, and the returned reference stays valid until the program's static objects are destroyed.
// The paths begin at Sounds/, so a caller must put its data directory in front or run from there.
// Several contain spaces and need quoting on a command line.
inline const std::vector<std::string>& catalogueFiles() {
  static const std::vector<std::string> files = {
      "Sounds/change weapon.wav",
      "Sounds/warp in.wav",
      "Sounds/earth weapon1.wav",
      "Sounds/angel weapon1.wav",
      "Sounds/eagle weapon1.wav",
      "Sounds/wasp weapon1.wav",
      "Sounds/earth weapon2.wav",
      "Sounds/angel weapon2shot.wav",
      "Sounds/cloak.wav",
      "Sounds/wasp weapon2.wav",
      "Sounds/decloak.wav",
      "Sounds/motor1.wav",
      "Sounds/motor3.wav",
      "Sounds/motor4.wav",
      "Sounds/motor5.wav",
      "Sounds/motor6.wav",
      "Sounds/motor7.wav",
      "Sounds/motor8.wav",
      "Sounds/motor9.wav",
      "Sounds/pod explosion.wav",
      "Sounds/ion cannon.wav",
      "Sounds/get power up.wav",
      "Sounds/player explosion.wav",
      "Sounds/main explosion.wav",
      "Sounds/ast explosion.wav",
      "Sounds/shield hit.wav",
      "Sounds/armour hit.wav",
      "Sounds/shield charge.wav",
      "Sounds/missile launch.wav",
      "Sounds/missile explosion.wav",
      "Sounds/shield depowered.wav",
      "Sounds/weapon2repowering.wav",
      "Sounds/intercom.wav",
      "Sounds/option select.wav",
      "Sounds/option deselect.wav",
      "Sounds/gravity.wav",
      "Sounds/theclimb.wav",
  };
  return files;
}

}  // namespace audiotest
