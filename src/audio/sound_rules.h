#pragma once
// The arithmetic that places an effect on the play plane: loudness from the distance to the
// listener, stereo pan by side, and the volumes handed to the sound device (hundredths of a
// decibel, 0 = full level).

namespace audio {

// How fast an effect fades with the distance dx + dy to the listener.
enum class SoundCurve {
  Near,  // silent from 198 units
  Half,  // at most half loud, silent from 98 units
  Far,   // silent from 396 units
};

// Loudness 0..100 (negative when far away); audible above 1.
float curveGain(SoundCurve curve, float dx, float dy);
bool audible(float gain);

// The pan of a source dx units to the side: centred at dx 0, 1000 at 100 units, negative (left)
// for a source left of the listener; reversed panning swaps the sides.
int placementPan(float dx, bool leftOfListener, bool reversed);

// A placed effect: its gain scaled by the effects volume, down to -3000 at silence.
int placedVolume(int effectsVolume, float gain);
// A plain effect or the music: volume 100 plays at 0, volume 0 at -3000 (quiet, not silent).
int plainVolume(int volume);

}  // namespace audio
