// Interface and event sounds: menu blips, the weapon switch, pick-ups, the radio, the warp-in
// and the boss's gravity engine.
#include "sound/effects.h"

namespace contentgen::sound {

namespace {

// Two short bell-like notes, one after the other.
EffectRecipe twoNoteBlip(float firstHz, float secondHz, float peak) {
  EffectRecipe r;
  // The second note starts 0.06 s after the first while each triangle lasts 0.12 s, so the pair
  // overlaps by half a note and the whole blip ends at 0.18 s.
  for (int i = 0; i < 2; ++i) {
    const float hz = i == 0 ? firstHz : secondHz;
    const float start = 0.06f * static_cast<float>(i);
    r.layers.tones.push_back({.wave = Wave::Triangle,
                              .pitch = {hz},
                              .env = percussive(0.1f),
                              .gain = 0.6f,
                              .start = start,
                              .length = 0.12f});
    // The square adds edge to the start of the note only: it stops after 0.08 s and leaves the
    // triangle to ring on. Its cut-off follows the pitch, 2640 Hz for an 880 Hz note, so both
    // notes keep the same timbre.
    r.layers.tones.push_back({.wave = Wave::Square,
                              .pitch = {hz},
                              .env = percussive(0.06f),
                              .filter = lowpass({hz * 3}),
                              .gain = 0.15f,
                              .start = start,
                              .length = 0.08f});
  }
  r.peak = peak;
  return r;
}

}  // namespace

// Rises by a fifth (880 to 1320 is 2:3). Deselecting plays the same two pitches in reverse and a
// little quieter, so change the two calls together to keep them a matching pair.
EffectRecipe optionSelect() { return twoNoteBlip(880, 1320, 0.6f); }

EffectRecipe optionDeselect() { return twoNoteBlip(1320, 880, 0.5f); }

EffectRecipe changeWeapon() {
  EffectRecipe r;
  // Two 30 ms ticks with 30 ms of silence between them. The tone below enters at 0.05 s, just
  // ahead of the second tick, so they are heard as one click.
  for (float start : {0.0f, 0.06f}) {
    r.layers.noises.push_back(
        {.env = percussive(0.01f), .filter = highpass({2000}), .gain = 0.8f, .start = start, .length = 0.03f});
  }
  r.layers.tones = {
      {.wave = Wave::Square,
       .pitch = {1200},
       .env = percussive(0.08f),
       .filter = lowpass({3000}),
       .gain = 0.3f,
       .start = 0.05f,
       .length = 0.12f},
  };
  r.peak = 0.6f;
  return r;
}

EffectRecipe getPowerUp() {
  EffectRecipe r;
  const float arpeggio[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  // Notes start at 0, 0.07, 0.14 and 0.21 s and last 0.36 s each, so all four sound together as a
  // chord from 0.21 s until the first stops. The whole-number FM ratio keeps the overtones
  // harmonic, which lets the overlapping notes blend.
  for (int i = 0; i < 4; ++i) {
    r.layers.tones.push_back({.wave = Wave::Sine,
                              .pitch = {midiToHz(arpeggio[i])},
                              .env = percussive(0.35f),
                              .gain = 0.5f,
                              .start = 0.07f * i,
                              .length = 0.36f,
                              .fmRatio = 2.0f,
                              .fmIndex = 1.5f});
  }
  r.layers.noises = {
      {.env = percussive(0.4f, 0.1f), .filter = highpass({6000}), .gain = 0.08f, .length = 0.55f},
  };
  r.peak = 0.65f;
  return r;
}

EffectRecipe intercom() {
  EffectRecipe r;
  // A loud squelch, then faint static through the same band. The static runs to 0.48 s, past the
  // end of the second beep at 0.34 s, so the channel seems to stay open.
  r.layers.noises = {
      {.env = percussive(0.06f), .filter = bandpass({1800}, 0.8f), .gain = 0.7f, .length = 0.08f},
      {.env = held(0.01f, 0.4f, 0.05f), .filter = bandpass({1800}, 0.8f), .gain = 0.08f, .length = 0.48f},
  };
  // Both beeps pass through one band around 1400 Hz, between their pitches of 1000 and 1500 Hz,
  // which gives them the same small-speaker tone.
  r.layers.tones = {
      {.wave = Wave::Square,
       .pitch = {1000},
       .env = held(0.002f, 0.08f, 0.01f),
       .filter = bandpass({1400}, 1.0f),
       .gain = 0.4f,
       .start = 0.1f,
       .length = 0.1f},
      {.wave = Wave::Square,
       .pitch = {1500},
       .env = held(0.002f, 0.1f, 0.01f),
       .filter = bandpass({1400}, 1.0f),
       .gain = 0.4f,
       .start = 0.22f,
       .length = 0.12f},
  };
  r.peak = 0.65f;
  return r;
}

EffectRecipe warpIn() {
  EffectRecipe r;
  // Swells for 0.75 s, then starts to fall towards zero and is released at 0.85 s. That moment is
  // the pivot of the whole effect: the rising sweeps reach their top and the strike layers start
  // there, so the 0.85 values must move together.
  const Envelope charge{0.75f, 0.3f, 0.0f, 0.2f, 0.85f};
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {80, 1800, 0.85f},
       .env = charge,
       .gain = 0.5f,
       .length = 1.0f,
       .voices = 3,
       .detuneCents = 30},
      {.wave = Wave::Sine,
       .pitch = {200, 50, 0.2f},
       .env = percussive(0.4f),
       .gain = 1.0f,
       .start = 0.85f,
       .length = 0.45f},
      {.wave = Wave::Sine,
       .pitch = {2000},
       .env = percussive(0.4f),
       .gain = 0.2f,
       .start = 0.85f,
       .length = 0.45f,
       .fmRatio = 3.01f,
       .fmIndex = 3.0f},
  };
  r.layers.noises = {
      {.env = charge, .filter = bandpass({200, 5000, 0.85f}, 2.0f), .gain = 0.6f, .length = 1.0f},
      {.env = percussive(0.3f), .filter = lowpass({1500}), .gain = 0.6f, .start = 0.85f, .length = 0.4f},
  };
  r.drive = 1.3f;
  r.peak = 0.85f;
  return r;
}

// A deep warbling hum, replayed whenever it ends while the boss pulls: a seamless loop.
EffectRecipe gravity() {
  // The tones sit at 42, 84 and 126 Hz, one, two and three times the same base. Over the 3 s loop
  // the modulation rates give about 2, 4 and 6 cycles (0.67, 1.33 and 2 Hz), so the wobble is near
  // its starting phase at the seam. A new loop length needs new rates.
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine, .pitch = {42}, .gain = 0.8f, .vibratoHz = 0.67f, .vibratoDepth = 0.08f},
      {.wave = Wave::Saw,
       .pitch = {84},
       .filter = lowpass({300}, 2.0f),
       .gain = 0.35f,
       .tremoloHz = 1.33f,
       .tremoloDepth = 0.5f},
      {.wave = Wave::Sine, .pitch = {126}, .gain = 0.2f, .tremoloHz = 2, .tremoloDepth = 0.4f},
  };
  r.layers.noises = {
      {.colour = NoiseColour::Brown, .filter = lowpass({150}), .gain = 0.5f, .tremoloHz = 0.67f, .tremoloDepth = 0.6f},
  };
  r.loopSeconds = 3.0f;
  r.peak = 0.8f;
  return r;
}

}  // namespace contentgen::sound
