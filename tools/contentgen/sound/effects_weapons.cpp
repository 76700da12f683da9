// Weapon sounds. Each side has its own voice: Earth clean falling lasers, Vudariian soft
// vibrating energy pulses, Black Faith sharp rising chirps, Lords of Polis heavy flame bursts.
#include "sound/effects.h"

namespace contentgen::sound {

// The three tones stay in octaves throughout the fall: 1300, 2600 and 5200 Hz drop to 210, 420 and
// 840 Hz in the same 0.16 s. Changing one sweep alone would pull them apart. The higher the tone,
// apart from the square, the sooner it fades, so the zap starts bright and ends plain.
EffectRecipe earthWeapon1() {
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine, .pitch = {2600, 420, 0.16f}, .env = percussive(0.22f), .gain = 0.8f, .length = 0.3f},
      {.wave = Wave::Square,
       .pitch = {1300, 210, 0.16f},
       .env = percussive(0.15f),
       .filter = lowpass({3000, 800, 0.15f}),
       .gain = 0.25f,
       .length = 0.25f},
      {.wave = Wave::Sine, .pitch = {5200, 840, 0.16f}, .env = percussive(0.08f), .gain = 0.2f, .length = 0.12f},
  };
  r.layers.noises = {
      {.env = percussive(0.02f), .filter = highpass({3000}), .gain = 0.3f, .length = 0.05f},
  };
  r.peak = 0.8f;
  return r;
}

EffectRecipe angelWeapon1() {
  EffectRecipe r;
  // The 12 ms attack rounds off the start. The two main tones share this envelope so that they
  // swell and fade as one.
  const Envelope soft = percussive(0.3f, 0.012f);
  // Pitches keep the ratio 2:1:3 from start (640, 320, 960 Hz) to end (330, 165, 495 Hz). The 28
  // Hz vibrato completes nearly ten cycles in 0.35 s, fast enough to be heard as a quiver rather
  // than a sway.
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {640, 330, 0.25f},
       .env = soft,
       .gain = 0.8f,
       .length = 0.35f,
       .vibratoHz = 28,
       .vibratoDepth = 0.04f},
      {.wave = Wave::Triangle,
       .pitch = {320, 165, 0.25f},
       .env = soft,
       .filter = lowpass({1200}),
       .gain = 0.4f,
       .length = 0.35f},
      {.wave = Wave::Sine,
       .pitch = {960, 495, 0.25f},
       .env = percussive(0.12f),
       .gain = 0.2f,
       .length = 0.2f,
       .fmRatio = 1.5f,
       .fmIndex = 2.0f},
  };
  r.layers.noises = {
      {.env = percussive(0.2f, 0.01f), .filter = bandpass({1500, 600, 0.2f}, 2.0f), .gain = 0.2f, .length = 0.25f},
  };
  r.peak = 0.75f;
  return r;
}

EffectRecipe eagleWeapon1() {
  EffectRecipe r;
  // Each sweep reaches its top within 0.05 s, before its layer has faded, so the rise is clearly
  // heard. The last tone starts just as the first sweep ends, which makes a second chirp. The
  // high-pass at 900 Hz lies below both squares' starting pitches and so only thins them.
  r.layers.tones = {
      {.wave = Wave::Square,
       .pitch = {1800, 5200, 0.05f},
       .env = percussive(0.09f),
       .filter = highpass({900}),
       .gain = 0.5f,
       .length = 0.12f},
      {.wave = Wave::Sine, .pitch = {3600, 7000, 0.04f}, .env = percussive(0.06f), .gain = 0.4f, .length = 0.1f},
      {.wave = Wave::Square,
       .pitch = {2200, 6000, 0.04f},
       .env = percussive(0.07f),
       .filter = highpass({900}),
       .gain = 0.35f,
       .start = 0.05f,
       .length = 0.1f},
  };
  r.layers.noises = {
      {.env = percussive(0.015f), .filter = highpass({5000}), .gain = 0.35f, .length = 0.03f},
  };
  r.peak = 0.7f;
  return r;
}

EffectRecipe waspWeapon1() {
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine, .pitch = {110, 45, 0.12f}, .env = percussive(0.25f), .gain = 0.9f, .length = 0.3f},
  };
  // The first layer's cut-off falls from 3500 to 500 Hz over the same 0.35 s as its decay, so the
  // burst darkens as it fades. The brown noise supplies the weight and the crackle the sputter.
  r.layers.noises = {
      {.env = percussive(0.35f, 0.004f), .filter = lowpass({3500, 500, 0.35f}, 0.9f), .gain = 1.0f, .length = 0.45f},
      {.colour = NoiseColour::Brown, .env = percussive(0.4f), .filter = lowpass({400}), .gain = 0.9f, .length = 0.45f},
      {.colour = NoiseColour::Crackle,
       .env = percussive(0.3f),
       .filter = bandpass({2500}, 0.8f),
       .gain = 0.6f,
       .length = 0.4f,
       .crackleRate = 120},
  };
  // The strongest drive among the weapon recipes; the later flame and cannon use 1.6 and 1.8.
  r.drive = 2.2f;
  r.peak = 0.85f;
  return r;
}

EffectRecipe earthWeapon2() {
  EffectRecipe r;
  // Settles from its peak to 0.7 by 1.08 s, is released at 1.2 s and takes 0.4 s to fade, which
  // gives the 1.6 s length used by each layer. The sweeps also last 1.2 s, so pitch and brightness
  // climb until the release. Keep these times in step.
  const Envelope boost{0.08f, 1.0f, 0.7f, 0.4f, 1.2f};
  r.layers.tones = {
      {.wave = Wave::Saw,
       .pitch = {90, 180, 1.2f},
       .env = boost,
       .filter = lowpass({600, 2000, 1.2f}),
       .gain = 0.5f,
       .length = 1.6f,
       .voices = 3,
       .detuneCents = 12},
      {.wave = Wave::Sine, .pitch = {1200, 2400, 1.2f}, .env = boost, .gain = 0.12f, .length = 1.6f},
  };
  r.layers.noises = {
      {.env = boost, .filter = bandpass({500, 2600, 1.2f}, 1.5f), .gain = 0.9f, .length = 1.6f},
      {.colour = NoiseColour::Brown, .env = boost, .filter = lowpass({300}), .gain = 0.6f, .length = 1.6f},
  };
  r.peak = 0.8f;
  return r;
}

EffectRecipe angelWeapon2Shot() {
  EffectRecipe r;
  // The upper two tones climb two octaves in 0.25 s, 220 to 880 Hz and 440 to 1760 Hz, then hold
  // there while they fade. The steady 110 Hz tone gives the launch some body and is gone after 0.4
  // s.
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {220, 880, 0.25f},
       .env = percussive(0.8f, 0.01f),
       .gain = 0.7f,
       .length = 0.9f,
       .vibratoHz = 9,
       .vibratoDepth = 0.03f,
       .fmRatio = 2.0f,
       .fmIndex = 3.0f},
      {.wave = Wave::Triangle,
       .pitch = {440, 1760, 0.25f},
       .env = percussive(0.6f, 0.01f),
       .gain = 0.3f,
       .length = 0.8f,
       .tremoloHz = 18,
       .tremoloDepth = 0.6f},
      {.wave = Wave::Sine, .pitch = {110}, .env = percussive(0.3f), .gain = 0.5f, .length = 0.4f},
  };
  r.layers.noises = {
      {.env = percussive(0.3f, 0.005f), .filter = bandpass({2000}, 3.0f), .gain = 0.2f, .length = 0.4f},
  };
  r.peak = 0.8f;
  return r;
}

// Restarted every few frames while the flame is held, so it has no sharp attack of its own:
// the restarts blend into one roar.
EffectRecipe waspWeapon2() {
  EffectRecipe r;
  // The three layers share one decay and one length of 0.5 s, so the balance between hiss, crackle
  // and rumble stays much the same wherever a restart cuts in.
  r.layers.noises = {
      {.env = percussive(0.5f, 0.003f), .filter = lowpass({2200}), .gain = 1.0f, .length = 0.5f},
      {.colour = NoiseColour::Crackle,
       .env = percussive(0.5f),
       .filter = bandpass({3000}),
       .gain = 0.5f,
       .length = 0.5f,
       .crackleRate = 200},
      {.colour = NoiseColour::Brown, .env = percussive(0.5f), .filter = lowpass({250}), .gain = 0.8f, .length = 0.5f},
  };
  r.drive = 1.6f;
  r.peak = 0.75f;
  return r;
}

EffectRecipe ionCannon() {
  EffectRecipe r;
  // The saw falls two octaves in 0.6 s while its filter closes over 0.8 s, both inside the 1 s
  // decay, so the tail is low and dull. The last tone's FM ratio of 1.41 is not a whole number,
  // which puts its overtones off the harmonic series and gives a metallic clang.
  r.layers.tones = {
      {.wave = Wave::Saw,
       .pitch = {220, 55, 0.6f},
       .env = percussive(1.0f, 0.003f),
       .filter = lowpass({4000, 300, 0.8f}, 2.0f),
       .gain = 0.8f,
       .length = 1.1f,
       .voices = 3,
       .detuneCents = 20},
      {.wave = Wave::Sine, .pitch = {110, 40, 0.4f}, .env = percussive(0.6f), .gain = 0.9f, .length = 0.7f},
      {.wave = Wave::Sine,
       .pitch = {880, 220, 0.4f},
       .env = percussive(0.4f),
       .gain = 0.35f,
       .length = 0.5f,
       .fmRatio = 1.41f,
       .fmIndex = 6.0f},
  };
  // A 0.1 s crack marks the shot; the crackle lasts 0.8 s and ends before the saw does at 1.1 s.
  r.layers.noises = {
      {.env = percussive(0.06f), .filter = highpass({2000}), .gain = 0.6f, .length = 0.1f},
      {.colour = NoiseColour::Crackle,
       .env = percussive(0.6f),
       .filter = bandpass({3000}),
       .gain = 0.3f,
       .length = 0.8f,
       .crackleRate = 150},
  };
  r.drive = 1.8f;
  r.peak = 0.85f;
  return r;
}

EffectRecipe missileLaunch() {
  EffectRecipe r;
  // A short thump, dropping an octave from 180 to 90 Hz, for the missile leaving its mount.
  r.layers.tones = {
      {.wave = Wave::Sine, .pitch = {180, 90, 0.1f}, .env = percussive(0.15f), .gain = 0.5f, .length = 0.2f},
  };
  // The band climbs from 400 to 2800 Hz in the first 0.35 s, half of the 0.7 s decay, so the
  // whoosh rises while still loud and then fades at a fixed brightness. The 0.04 s high-passed
  // tick sharpens the start.
  r.layers.noises = {
      {.env = percussive(0.7f, 0.01f), .filter = bandpass({400, 2800, 0.35f}, 1.2f), .gain = 1.0f, .length = 0.8f},
      {.colour = NoiseColour::Brown, .env = percussive(0.5f), .filter = lowpass({300}), .gain = 0.6f, .length = 0.6f},
      {.env = percussive(0.02f), .filter = highpass({4000}), .gain = 0.4f, .length = 0.04f},
  };
  r.peak = 0.75f;
  return r;
}

}  // namespace contentgen::sound
