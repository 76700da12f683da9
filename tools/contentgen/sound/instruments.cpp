/*
 * Turns one note, given as pitch, length in seconds and velocity, into the tone and noise layers
 * that voice it. Each patch is a pure function of its arguments and scales the gain of every layer
 * by velocity, so loudness changes without altering the balance. Sustained patches shape the note
 * with a key-down time and extend the layers past it to leave room for the release. Struck patches
 * use a fixed decay instead and ignore the note length, and most of the drums ignore the pitch
 * too.
 */
#include "sound/instruments.h"

#include <algorithm>

namespace contentgen::sound {

namespace {

// A held note: attack, decay to sustain while the key is down, then release.
Envelope noteEnvelope(float attack, float decay, float sustain, float release, float seconds) {
  // The release cannot start before the attack has finished: with a 0.6 s attack, a 0.2 s note is
  // released at 0.6 s. Without the limit, short notes on slow patches would be let go before
  // reaching full level.
  return {attack, decay, sustain, release, std::max(seconds, attack)};
}

// For struck sounds. The sustain is zero and the release time is far beyond the end of any note,
// so the decay alone shapes the sound, however long the key is held.
Envelope hit(float decay) { return {0.001f, decay, 0.0f, decay, 1e9f}; }

}  // namespace

// The filter opens over the length of the note, so a 4 s chord brightens slowly and a 1 s chord
// four times as fast. The triangle an octave below adds depth, and the extra 1.2 s of length
// matches the release.
Layers padPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(0.6f, 2.0f, 0.8f, 1.2f, seconds);
  const float length = seconds + 1.2f;
  Layers l;
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({700, 1800, seconds}, 0.9f),
       .gain = 0.35f * velocity,
       .length = length,
       .voices = 3,
       .detuneCents = 16},
      {.wave = Wave::Triangle, .pitch = {hz * 0.5f}, .env = env, .gain = 0.2f * velocity, .length = length},
  };
  return l;
}

// Softer than the pad above: a slower attack, no saw and no filter. Only the quiet octave above
// the note has tremolo, so the shimmer leaves the main tone steady.
Layers warmPadPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(1.0f, 2.0f, 0.9f, 1.5f, seconds);
  const float length = seconds + 1.5f;
  Layers l;
  l.tones = {
      {.wave = Wave::Triangle,
       .pitch = {hz},
       .env = env,
       .gain = 0.35f * velocity,
       .length = length,
       .voices = 3,
       .detuneCents = 10},
      {.wave = Wave::Sine,
       .pitch = {hz * 2},
       .env = env,
       .gain = 0.08f * velocity,
       .length = length,
       .tremoloHz = 4,
       .tremoloDepth = 0.3f},
  };
  return l;
}

// The cut-off is a multiple of the pitch, so low and high notes are equally bright: at 440 Hz it
// falls from 4400 to 660 Hz. With no sustain, the note has died away after about 0.35 s even if
// held longer.
Layers pluckPatch(float hz, float seconds, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = noteEnvelope(0.002f, 0.35f, 0.0f, 0.15f, seconds),
       .filter = lowpass({hz * 10, hz * 1.5f, 0.25f}, 1.5f),
       .gain = 0.3f * velocity,
       .length = seconds + 0.2f},
  };
  return l;
}

// Rings for 1.6 s whatever the note length. The FM ratio of 3.5 adds overtones between the
// harmonics, as in a struck bell, and the octave above fades first.
Layers bellPatch(float hz, float /*seconds*/, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Sine,
       .pitch = {hz},
       .env = hit(1.6f),
       .gain = 0.3f * velocity,
       .length = 1.6f,
       .fmRatio = 3.5f,
       .fmIndex = 2.5f},
      {.wave = Wave::Sine, .pitch = {hz * 2}, .env = hit(0.6f), .gain = 0.08f * velocity, .length = 0.6f},
  };
  return l;
}

Layers bassPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(0.003f, 0.3f, 0.6f, 0.08f, seconds);
  const float length = seconds + 0.1f;
  Layers l;
  // The filter closes to 250 Hz within 0.15 s and takes most of the saw's edge with it. The
  // unfiltered sine at the same pitch keeps the note's weight after that.
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({1200, 250, 0.15f}, 1.3f),
       .gain = 0.4f * velocity,
       .length = length},
      {.wave = Wave::Sine, .pitch = {hz}, .env = env, .gain = 0.45f * velocity, .length = length},
  };
  return l;
}

// A harder variant of the bass: the filter starts higher and is more resonant, two detuned saws
// thicken it, and the low-passed square sounds an octave below. The tail of 0.06 s just covers the
// 0.05 s release, which keeps fast lines separate.
Layers hardBassPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(0.002f, 0.15f, 0.5f, 0.05f, seconds);
  const float length = seconds + 0.06f;
  Layers l;
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({2500, 400, 0.12f}, 2.5f),
       .gain = 0.4f * velocity,
       .length = length,
       .voices = 2,
       .detuneCents = 10},
      {.wave = Wave::Square,
       .pitch = {hz * 0.5f},
       .env = env,
       .filter = lowpass({300}),
       .gain = 0.35f * velocity,
       .length = length},
  };
  return l;
}

Layers leadPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(0.01f, 0.4f, 0.75f, 0.15f, seconds);
  const float length = seconds + 0.2f;
  Layers l;
  // Both layers use the same vibrato rate and depth so that they bend together; different values
  // would make them beat against each other.
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({3500}, 1.0f),
       .gain = 0.3f * velocity,
       .length = length,
       .voices = 3,
       .detuneCents = 10,
       .vibratoHz = 5.5f,
       .vibratoDepth = 0.006f},
      {.wave = Wave::Square,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({2000}),
       .gain = 0.12f * velocity,
       .length = length,
       .vibratoHz = 5.5f,
       .vibratoDepth = 0.006f},
  };
  return l;
}

Layers brassPatch(float hz, float seconds, float velocity) {
  const Envelope env = noteEnvelope(0.06f, 0.8f, 0.85f, 0.3f, seconds);
  const float length = seconds + 0.35f;
  Layers l;
  // The filter opens after the start instead of closing, 700 to 3000 Hz in 0.25 s, well after the
  // 0.06 s attack. This late brightening is what suggests brass.
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = env,
       .filter = lowpass({700, 3000, 0.25f}, 1.1f),
       .gain = 0.32f * velocity,
       .length = length,
       .voices = 3,
       .detuneCents = 8,
       .vibratoHz = 5.0f,
       .vibratoDepth = 0.003f},
  };
  return l;
}

// Like the pluck it has no sustain, and it is silent after about 0.2 s. Its filter range is fixed
// rather than tied to the pitch, so low notes sound relatively brighter.
Layers stabPatch(float hz, float seconds, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {hz},
       .env = noteEnvelope(0.002f, 0.2f, 0.0f, 0.1f, seconds),
       .filter = lowpass({5000, 800, 0.2f}, 2.0f),
       .gain = 0.3f * velocity,
       .length = seconds + 0.15f,
       .voices = 3,
       .detuneCents = 14},
  };
  return l;
}

// The drop from 160 to 48 Hz in 0.07 s makes the punch, and the 0.02 s of high-passed noise adds
// the beater's click.
Layers kickPatch(float, float, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Sine, .pitch = {160, 48, 0.07f}, .env = hit(0.35f), .gain = 1.0f * velocity, .length = 0.35f},
  };
  l.noises = {
      {.env = hit(0.01f), .filter = highpass({3000}), .gain = 0.3f * velocity, .length = 0.02f},
  };
  return l;
}

// Noise carries most of the sound; the short tone near 185 Hz stands for the drum's body and fades
// before the noise.
Layers snarePatch(float, float, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Triangle, .pitch = {185, 160, 0.05f}, .env = hit(0.12f), .gain = 0.5f * velocity, .length = 0.15f},
  };
  l.noises = {
      {.env = hit(0.18f), .filter = bandpass({3500}, 0.7f), .gain = 0.8f * velocity, .length = 0.2f},
  };
  return l;
}

Layers hatPatch(float, float, float velocity) {
  Layers l;
  l.noises = {
      {.env = hit(0.04f), .filter = highpass({7000}), .gain = 0.35f * velocity, .length = 0.05f},
  };
  return l;
}

// The closed hat with a longer decay, 0.25 s against 0.04 s, and a slightly lower cut-off.
Layers openHatPatch(float, float, float velocity) {
  Layers l;
  l.noises = {
      {.env = hit(0.25f), .filter = highpass({6500}), .gain = 0.3f * velocity, .length = 0.28f},
  };
  return l;
}

Layers crashPatch(float, float, float velocity) {
  Layers l;
  l.noises = {
      {.env = hit(1.6f), .filter = highpass({4500}), .gain = 0.5f * velocity, .length = 1.6f},
  };
  // A quiet metallic ring under the noise: an FM ratio of 1.47 with a high index spreads many
  // unrelated overtones.
  l.tones = {
      {.wave = Wave::Sine,
       .pitch = {3200},
       .env = hit(1.2f),
       .gain = 0.12f * velocity,
       .length = 1.2f,
       .fmRatio = 1.47f,
       .fmIndex = 6.0f},
  };
  return l;
}

// Tuned, unlike the other drums: the pitch starts a fifth high and settles on the note in 0.08 s,
// so an 80 Hz note begins at 120 Hz.
Layers timpaniPatch(float hz, float, float velocity) {
  Layers l;
  l.tones = {
      {.wave = Wave::Sine, .pitch = {hz * 1.5f, hz, 0.08f}, .env = hit(0.8f), .gain = 0.9f * velocity, .length = 0.8f},
  };
  l.noises = {
      {.env = hit(0.1f), .filter = lowpass({600}), .gain = 0.4f * velocity, .length = 0.12f},
  };
  return l;
}

Layers riserPatch(float, float seconds, float velocity) {
  Layers l;
  // Swells for nine tenths of the note and holds full level until the end, while the band climbs
  // all the way. A 2 s riser peaks at 1.8 s, reaches 6000 Hz at 2 s and stops within 0.05 s, so it
  // should end on the beat it leads to.
  l.noises = {
      {.env = {seconds * 0.9f, 1.0f, 1.0f, 0.05f, seconds},
       .filter = bandpass({300, 6000, seconds}, 1.5f),
       .gain = 0.4f * velocity,
       .length = seconds + 0.05f},
  };
  return l;
}

}  // namespace contentgen::sound
