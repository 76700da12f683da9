/*
 * Shares a few copies of a sound among many sources. A request picks a copy through
 * choosePooledCopy, places it and starts it; playEngine also records an owner, so a ship can keep
 * its copy from frame to frame.
 */
#include "audio/sound_pools.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_settings.h"

namespace audio {

void addCopy(SoundPool& pool, SoundId id) {
  if (id != kNoSound && pool.count < kMaxCopies) pool.copies[pool.count++] = id;
}

SoundId choosePooledCopy(const SoundPool& pool, float x, float y) {
  for (int i = 0; i < pool.count; ++i) {
    if (!isSoundPlaying(pool.copies[i])) return pool.copies[i];
  }
  for (int i = 0; i < pool.count; ++i) {
    if (lastSourceFarther(pool.copies[i], x, y)) return pool.copies[i];
  }
  return kNoSound;
}

void playPooled(const SoundPool& pool, float x, float y, SoundCurve curve) {
  SoundId copy = choosePooledCopy(pool, x, y);
  placeSound(copy, x, y, curve);
  playPlaced(copy);
}

SoundId playEngine(int motor, float x, float y, SoundId current, std::int32_t owner, int range) {
  if (!soundSettings.engineEffects || motor < 0 || motor >= kMotorCount) return current;
  // Another ship may have taken the copy over since the last frame, so playing alone is not
  // enough: the owner must match too.
  if (isSoundPlaying(current) && soundOwner(current) == owner) return current;
  SoundId copy = choosePooledCopy(sounds.motors[motor], x, y);
  if (copy == kNoSound) return current;
  placeSound(copy, x, y, range == kPlayerEngineRange ? SoundCurve::Half : SoundCurve::Near);
  resumePlaced(copy);
  setSoundOwner(copy, owner);
  return copy;
}

}  // namespace audio
