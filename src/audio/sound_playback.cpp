/*
 * Turns a sound's position and the user's settings into a voice's volume and pan, then starts the
 * voice. placeSound comes before playPlaced or resumePlaced, as it leaves in the sound's entry the
 * gain they read; playNear does both steps. Functions that look up the entry do nothing, or return
 * a neutral answer, when there is none.
 */
#include "audio/sound_playback.h"

#include <cmath>

#include "audio/sound_settings.h"
#include "platform/sound_device.h"

namespace audio {
namespace {

struct Listener {
  float x = 0.0f;
  float y = 0.0f;
};

Listener gListener;

// Sum of the two axis distances, not the straight line: 3 across and 4 up gives 7. It matches the
// lastDx + lastDy sums it is compared with.
float listenerDistance(float x, float y) { return std::fabs(x - gListener.x) + std::fabs(y - gListener.y); }

void startWithVolume(SoundId id, SoundEntry& sound, int volume, bool looping) {
  sound.volume = volume;
  platform::setVoiceVolume(id, volume);
  platform::playVoice(id, looping);
}

void restartWithVolume(SoundId id, SoundEntry& sound, int volume) {
  platform::pauseVoice(id);
  platform::rewindVoice(id);
  startWithVolume(id, sound, volume, false);
}

}  // namespace

void setListener(float x, float y) { gListener = {x, y}; }

void placeSound(SoundId id, float x, float y, SoundCurve curve) {
  SoundEntry* sound = findSound(id);
  if (!sound) return;
  float dx = std::fabs(x - gListener.x);
  float dy = std::fabs(y - gListener.y);
  // Stored before the checks below, so a sound moved out of earshot is silenced for playPlaced,
  // while pan and last distances still describe the last audible placement.
  sound->gain = curveGain(curve, dx, dy);
  if (!soundSettings.effectsOn || !sound->positional || !audible(sound->gain)) return;
  sound->lastDx = dx;
  sound->lastDy = dy;
  sound->pan = placementPan(dx, x < gListener.x, soundSettings.reversePanning);
  platform::setVoicePan(id, sound->pan);
}

void playNear(SoundId id, float x, float y) {
  placeSound(id, x, y, SoundCurve::Near);
  playPlaced(id);
}

void playPlaced(SoundId id) {
  SoundEntry* sound = findSound(id);
  if (!sound || !soundSettings.effectsOn || !audible(sound->gain)) return;
  restartWithVolume(id, *sound, placedVolume(soundSettings.effectsVolume, sound->gain));
}

// Unlike playPlaced it never rewinds, and an inaudible gain does not stop it: the volume is still
// updated and the voice played.
void resumePlaced(SoundId id) {
  SoundEntry* sound = findSound(id);
  if (!sound || !soundSettings.effectsOn) return;
  if (audible(sound->gain)) platform::pauseVoice(id);
  startWithVolume(id, *sound, placedVolume(soundSettings.effectsVolume, sound->gain), false);
}

void playPlain(SoundId id) {
  SoundEntry* sound = findSound(id);
  if (!sound || !soundSettings.effectsOn) return;
  restartWithVolume(id, *sound, plainVolume(soundSettings.effectsVolume));
}

void playMusic(SoundId id) {
  SoundEntry* sound = findSound(id);
  if (!sound || !soundSettings.musicOn) return;
  // Paused but not rewound, so the track goes on from its position with the current volume.
  platform::pauseVoice(id);
  startWithVolume(id, *sound, plainVolume(soundSettings.musicVolume), true);
}

void stopSound(SoundId id) { platform::pauseVoice(id); }

void rewindSound(SoundId id) { platform::rewindVoice(id); }

bool isSoundPlaying(SoundId id) { return platform::voicePlaying(id); }

// False on equal distances, as is lastSourceFarther. The stored distance dates from the last
// audible placement and does not follow later listener moves.
bool isFartherThanLast(SoundId id, float x, float y) {
  const SoundEntry* sound = findSound(id);
  return sound && listenerDistance(x, y) > sound->lastDx + sound->lastDy;
}

bool lastSourceFarther(SoundId id, float x, float y) {
  const SoundEntry* sound = findSound(id);
  return sound && sound->lastDx + sound->lastDy > listenerDistance(x, y);
}

std::int32_t soundOwner(SoundId id) {
  const SoundEntry* sound = findSound(id);
  return sound ? sound->owner : kNoOwner;
}

void setSoundOwner(SoundId id, std::int32_t owner) {
  if (SoundEntry* sound = findSound(id)) sound->owner = owner;
}

}  // namespace audio
