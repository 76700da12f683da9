#pragma once
// The sound table: up to 200 sound objects, each on its own voice of the sound device, handed
// out consecutively from 0 in creation order. Id -1 stands for a sound whose file was missing;
// every operation on it, or on a slot that holds no sound, does nothing.
#include <cstdint>
#include <string_view>

namespace audio {

using SoundId = std::int32_t;
constexpr SoundId kNoSound = -1;
constexpr int kMaxSounds = 200;
constexpr std::int32_t kNoOwner = -1;

struct SoundEntry {
  bool positional = false;  // has a pan control; plain sounds only follow the volume
  float gain = 0.0f;        // loudness 0..100 from the last placement; audible above 1
  float lastDx = 0.0f;      // distances to the listener at the last audible placement
  float lastDy = 0.0f;
  std::int32_t owner = kNoOwner;  // who uses this copy of an engine sound (ship slot, or 400)
  int pan = 0;                    // the last pan and volume handed to the device, hundredths of a decibel
  int volume = 0;
};

// Opens the sound device (silent on the dummy driver when there is no sound card, or headless)
// and empties the table. On a mixer failure shows "Error initializing DirectSound.  Game will
// now exit." and returns false; the caller ends the game.
bool initSound(bool headless);

// Creates a sound from a WAV file in the next slot. A file that is missing, refused (not a
// regular file, too large) or not a WAV file shows "Incorrect wav file name!" followed by the
// file and why, and gives -1 without using a slot; a sound that cannot be created ends the game
// ("Could not create buffer.  Game will now exit." followed by the file).
SoundId createSound(std::string_view file, bool positional);
// Creates a plain sound in the next slot that is played from its file as it is heard rather than
// decoded into memory (the music slot: one such sound at a time), with the same messages.
SoundId createStreamedSound(std::string_view file);
// Puts a new streamed plain sound into an existing slot (the music slot), with the same messages.
// A file that cannot be opened leaves the slot's old sound in place.
void replaceSound(std::string_view file, SoundId id);

// Frees every sound and closes the sound device.
void releaseSounds();

// The entry of a slot that holds a sound, or null.
SoundEntry* findSound(SoundId id);

}  // namespace audio
