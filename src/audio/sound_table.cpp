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

// Creates the sound in `slot` (the slot number doubles as its device voice). False, with the
// message, when the file cannot be opened as a WAV file.
bool createInSlot(std::string_view file, SoundId slot, bool positional) {
  std::optional<std::string> path = platform::findDataFile(file);
  if (!path || !platform::isWaveFile(*path)) {
    platform::showMessage(kCaption, "Incorrect wav file name!");
    return false;
  }
  if (!platform::loadVoice(slot, *path)) {
    platform::fatalError(kCaption, "Could not create buffer.  Game will now exit.");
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

void replaceSound(std::string_view file, SoundId id) {
  if (id < 0 || id >= kMaxSounds) return;
  createInSlot(file, id, false);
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
