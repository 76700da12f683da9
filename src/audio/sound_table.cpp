#include "audio/sound_table.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/data_files.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"

namespace audio {
namespace {

static_assert(kMaxSounds <= platform::kSoundVoices, "one device voice per sound object");

constexpr const char* kCaption = "DirectSound";

std::array<SoundEntry, kMaxSounds> gSounds;
SoundId gNextSlot = 0;

// One of the game's sound messages followed by the file it is about and, when known, why.
std::string soundMessage(const char* text, std::string_view file, const std::string& why) {
  std::string message = std::string(text) + " " + std::string(file);
  if (!why.empty()) message += " (" + why + ")";
  return message;
}

// How a sound's file is held: decoded into a sample, or streamed from disk as it plays (music).
enum class Holding { Sample, Stream };

// Creates the sound in `slot` (the slot number doubles as its device voice). False, with the
// message, when the file cannot be opened as a WAV file.
bool createInSlot(std::string_view file, SoundId slot, bool positional, Holding holding = Holding::Sample) {
  const platform::DataFileStatus found = platform::checkDataFile(file, platform::DataKind::Sound);
  if (!found || !platform::isWaveFile(found.path)) {
    const std::string message =
        soundMessage("Incorrect wav file name!", file, found ? "not a RIFF WAVE file" : found.failure);
    platform::showMessage(kCaption, message.c_str());
    return false;
  }
  const bool loaded = holding == Holding::Stream ? platform::loadStreamedVoice(slot, found.path)
                                                 : platform::loadVoice(slot, found.path);
  if (!loaded) {
    const std::string message = soundMessage("Could not create buffer.  Game will now exit.", file, "");
    platform::fatalError(kCaption, message.c_str());
  }
  gSounds[slot] = SoundEntry{};
  gSounds[slot].positional = positional;
  return true;
}

}  // namespace

bool initSound(bool headless) {
  releaseSounds();
  platform::SoundDeviceResult result = platform::openSoundDevice(headless);
  if (result.status == platform::SoundDeviceStatus::Failed) {
    std::fprintf(stderr, "Sound: %s\n", result.detail.c_str());
    platform::showMessage(kCaption, "Error initializing DirectSound.  Game will now exit.");
    return false;
  }
  if (result.status == platform::SoundDeviceStatus::Silent && !result.detail.empty()) {
    std::fprintf(stderr, "Sound: no sound device (%s); playing silently.\n", result.detail.c_str());
  }
  return true;
}

SoundId createSound(std::string_view file, bool positional) {
  // A full table cannot take another buffer; createInSlot ends the game for it.
  if (!createInSlot(file, gNextSlot, positional)) return kNoSound;
  return gNextSlot++;
}

SoundId createStreamedSound(std::string_view file) {
  if (!createInSlot(file, gNextSlot, false, Holding::Stream)) return kNoSound;
  return gNextSlot++;
}

void replaceSound(std::string_view file, SoundId id) {
  if (id < 0 || id >= kMaxSounds) return;
  createInSlot(file, id, false, Holding::Stream);
}

void releaseSounds() {
  platform::closeSoundDevice();
  gSounds.fill(SoundEntry{});
  gNextSlot = 0;
}

SoundEntry* findSound(SoundId id) {
  if (id < 0 || id >= kMaxSounds || !platform::voiceLoaded(id)) return nullptr;
  return &gSounds[id];
}

}  // namespace audio
