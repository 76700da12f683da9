#pragma once
// Every sound file of the game: how it is made and how it is stored. Effects the game reads
// directly are written as WAV; music and the largest effects go as Ogg Vorbis, listed in
// "Oggdata.z" for the unpacker, which writes their WAV files.
#include <cstdint>
#include <string>
#include <vector>

#include "sound/sequencer.h"

namespace contentgen::sound {

enum class Storage { Wav, Ogg };

struct SoundFile {
  const char* name;  // under Sounds/, without the extension
  Storage storage;
  bool loops;  // played over and over: must run on from its end into its start
  Channels (*render)(uint32_t seed);
};

const std::vector<SoundFile>& soundCatalogue();

// The fixed seed of a file, taken from its name so files do not depend on each other.
uint32_t seedFor(const SoundFile& file);

Channels renderSoundFile(const SoundFile& file);

// "Sounds/<name>.wav" or "Sounds/<name>.ogg".
std::string soundPath(const SoundFile& file);

// The unpacker's list: the count, then one Ogg file name per line (it reads at most 20).
std::string oggListText();

}  // namespace contentgen::sound
