// Shield, hull and cloak sounds: electric for shields, metallic for the hull, shimmering sweeps
// for the cloak.
#include "sound/effects.h"

namespace contentgen::sound {

// The modulation ratio of 1.41 is not a whole number, so the sine's sidebands are inharmonic,
// while the low saw adds buzz through a band around 1800 Hz. Each layer lasts longer than its
// decay, 0.4 against 0.3 seconds for the sine, so the cut falls where the sound is already about
// 60 dB down.
EffectRecipe shieldHit() {
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {1400, 700, 0.2f},
       .env = percussive(0.3f),
       .gain = 0.6f,
       .length = 0.4f,
       .fmRatio = 1.41f,
       .fmIndex = 4.0f},
      {.wave = Wave::Saw,
       .pitch = {160, 120, 0.2f},
       .env = percussive(0.25f),
       .filter = bandpass({1800}, 3.0f),
       .gain = 0.5f,
       .length = 0.3f},
  };
  r.layers.noises = {
      {.env = percussive(0.12f), .filter = bandpass({3500}, 1.5f), .gain = 0.4f, .length = 0.15f},
  };
  // Drive stays at 1, so renderEffect only rescales: the gains set the balance between the layers
  // and this sets the level.
  r.peak = 0.7f;
  return r;
}

EffectRecipe armourHit() {
  EffectRecipe r;
  // Inharmonic partials of a struck plate.
  const float partials[][3] = {{370, 0.25f, 0.5f}, {1040, 0.18f, 0.35f}, {1810, 0.12f, 0.25f}, {2630, 0.08f, 0.15f}};
  // The columns are frequency in Hz, decay in seconds and gain; higher partials are quieter and
  // die sooner. The extra 0.02 seconds of length leaves room for the 0.002-second attack before
  // the full decay, so the 370 Hz partial lasts 0.27 seconds.
  for (const auto& p : partials) {
    r.layers.tones.push_back(
        {.wave = Wave::Sine, .pitch = {p[0]}, .env = percussive(p[1]), .gain = p[2], .length = p[1] + 0.02f});
  }
  r.layers.tones.push_back(
      {.wave = Wave::Sine, .pitch = {140, 70, 0.08f}, .env = percussive(0.12f), .gain = 0.7f, .length = 0.15f});
  r.layers.noises = {
      {.env = percussive(0.03f), .filter = bandpass({2500}, 1.0f), .gain = 0.7f, .length = 0.05f},
  };
  // Saturation is applied before the peak is set, so raising all gains together makes this sound
  // denser, not higher in peak.
  r.drive = 1.4f;
  r.peak = 0.75f;
  return r;
}

EffectRecipe shieldCharge() {
  EffectRecipe r;
  // Shared by all three layers so that they swell and fade together. The level rises for only 0.05
  // seconds; the sense of charging comes from the pitch and filter sweeps.
  const Envelope rise = percussive(0.9f, 0.05f);
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {180, 720, 0.8f},
       .env = rise,
       .gain = 0.6f,
       .length = 0.9f,
       .tremoloHz = 12,
       .tremoloDepth = 0.4f},
      {.wave = Wave::Triangle, .pitch = {360, 1440, 0.8f}, .env = rise, .gain = 0.25f, .length = 0.9f},
  };
  r.layers.noises = {
      {.env = rise, .filter = bandpass({1000, 4000, 0.8f}, 3.0f), .gain = 0.1f, .length = 0.9f},
  };
  r.peak = 0.6f;
  return r;
}

EffectRecipe shieldDepowered() {
  EffectRecipe r;
  // The pitches and the lowpass cutoff move over the same 0.9 seconds, so the tone darkens as it
  // sinks.
  r.layers.tones = {
      {.wave = Wave::Saw,
       .pitch = {900, 60, 0.9f},
       .env = percussive(1.0f, 0.005f),
       .filter = lowpass({3000, 300, 0.9f}),
       .gain = 0.6f,
       .length = 1.0f,
       .voices = 2,
       .detuneCents = 15},
      {.wave = Wave::Sine, .pitch = {450, 30, 0.9f}, .env = percussive(1.0f), .gain = 0.4f, .length = 1.0f},
  };
  r.layers.noises = {
      {.colour = NoiseColour::Crackle,
       .env = percussive(0.6f),
       .filter = highpass({2000}),
       .gain = 0.3f,
       .length = 0.7f,
       .crackleRate = 60},
  };
  r.peak = 0.7f;
  return r;
}

// Played on and on while the energy refills, so it is a steady pulsing loop.
EffectRecipe weapon2Repowering() {
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine, .pitch = {330}, .gain = 0.5f, .tremoloHz = 4, .tremoloDepth = 0.7f},
      {.wave = Wave::Triangle, .pitch = {660}, .gain = 0.2f, .tremoloHz = 4, .tremoloDepth = 0.7f},
      {.wave = Wave::Sine, .pitch = {990}, .gain = 0.08f},
  };
  r.layers.noises = {
      {.filter = bandpass({2000}, 4.0f), .gain = 0.06f, .tremoloHz = 4, .tremoloDepth = 0.8f},
  };
  // The tone frequencies and the 4 Hz tremolo already complete whole cycles in one second, so
  // prepareLoop leaves them unchanged. It also replaces envelopes and lengths, which is why the
  // layers above set none.
  r.loopSeconds = 1.0f;
  r.peak = 0.4f;
  return r;
}

EffectRecipe cloak() {
  EffectRecipe r;
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {2400, 300, 0.8f},
       .env = percussive(0.9f, 0.02f),
       .gain = 0.6f,
       .length = 0.9f,
       .voices = 4,
       .detuneCents = 40,
       .tremoloHz = 24,
       .tremoloDepth = 0.5f},
      {.wave = Wave::Sine, .pitch = {600, 150, 0.8f}, .env = percussive(0.9f, 0.02f), .gain = 0.3f, .length = 0.9f},
  };
  r.layers.noises = {
      {.env = percussive(0.6f, 0.01f), .filter = highpass({4000, 800, 0.7f}), .gain = 0.25f, .length = 0.7f},
  };
  r.peak = 0.7f;
  return r;
}

EffectRecipe decloak() {
  EffectRecipe r;
  // The slow attack reverses the cloak's shape: level and pitch climb together here. The second
  // tone starts at 0.5 seconds, just after the 0.45-second attack, and sits at 2400 Hz, where the
  // sweep ends.
  const Envelope rise{0.45f, 0.5f, 0.0f, 0.5f, 1e9f};
  r.layers.tones = {
      {.wave = Wave::Sine,
       .pitch = {300, 2400, 0.6f},
       .env = rise,
       .gain = 0.6f,
       .length = 0.9f,
       .voices = 4,
       .detuneCents = 40,
       .tremoloHz = 24,
       .tremoloDepth = 0.5f},
      {.wave = Wave::Sine,
       .pitch = {2400},
       .env = percussive(0.3f),
       .gain = 0.4f,
       .start = 0.5f,
       .length = 0.4f,
       .fmRatio = 3.5f,
       .fmIndex = 2.0f},
  };
  r.layers.noises = {
      {.env = rise, .filter = highpass({800, 4000, 0.5f}), .gain = 0.25f, .length = 0.8f},
  };
  r.peak = 0.7f;
  return r;
}

}  // namespace contentgen::sound
