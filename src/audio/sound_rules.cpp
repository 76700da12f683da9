/*
 * Turns distances and volume settings into gain, pan and device volume, keeping no state between
 * calls.
 */
#include "audio/sound_rules.h"

namespace audio {

float curveGain(SoundCurve curve, float dx, float dy) {
  float distance = dx + dy;
  switch (curve) {
    case SoundCurve::Half: return (100.0f - distance) / 2.0f;
    case SoundCurve::Far: return 100.0f - distance / 4.0f;
    case SoundCurve::Near: break;
  }
  return 100.0f - distance / 2.0f;
}

bool audible(float gain) { return gain > 1.0f; }

int placementPan(float dx, bool leftOfListener, bool reversed) {
  // At dx 40 this gives 1000 - 10 * 60 = 400.
  int magnitude = 1000 - 10 * static_cast<int>(100.0f - dx);
  return leftOfListener != reversed ? -magnitude : magnitude;
}

int placedVolume(int effectsVolume, float gain) {
  // Volume 70 at gain 50 leaves 35 of 100, so the result is 65 * -30 = -1950.
  return static_cast<int>((100.0 - effectsVolume * static_cast<double>(gain) * 0.01) * -30.0);
}

int plainVolume(int volume) { return volume * 30 - 3000; }

}  // namespace audio
