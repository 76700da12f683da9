// Engine loops, one per motor file: Earth turbines, a hushed Black Faith hiss, buzzing
// insect-like Lords of Polis drives and soft organic Vudariian hums. Each loops seamlessly.
#include <utility>

#include "sound/effects.h"

namespace contentgen::sound {

namespace {

constexpr float kEngineLoop = 2.0f;  // seconds

EffectRecipe engine(Layers layers) {
  EffectRecipe r;
  r.layers = std::move(layers);
  r.loopSeconds = kEngineLoop;
  r.peak = 0.5f;
  return r;
}

// Human turbine: detuned saw drone, a thin whine and the jet's hiss.
Layers turbine(float droneHz, float whineHz) {
  Layers l;
  l.tones = {
      {.wave = Wave::Saw,
       .pitch = {droneHz},
       .filter = lowpass({droneHz * 8}, 1.2f),
       .gain = 0.5f,
       .voices = 2,
       .detuneCents = 8},
      {.wave = Wave::Sine, .pitch = {whineHz}, .gain = 0.06f, .vibratoHz = 3, .vibratoDepth = 0.004f},
  };
  l.noises = {
      {.filter = bandpass({droneHz * 16}, 0.7f), .gain = 0.35f},
      {.colour = NoiseColour::Brown, .filter = lowpass({200}), .gain = 0.4f},
  };
  return l;
}

Layers blackFaithDrive() {
  Layers l;
  l.tones = {
      {.wave = Wave::Triangle, .pitch = {165}, .filter = lowpass({600}), .gain = 0.2f},
      {.wave = Wave::Sine, .pitch = {2637}, .gain = 0.04f},
  };
  l.noises = {
      {.filter = highpass({3000}), .gain = 0.3f},
      {.filter = bandpass({900}, 1.0f), .gain = 0.25f, .tremoloHz = 6, .tremoloDepth = 0.2f},
  };
  return l;
}

// Lords of Polis: a buzzing pulse drive; the larger ship adds a heavy low growl.
Layers lordsDrive(float hz, float buzzHz, bool heavy) {
  Layers l;
  l.tones = {
      {.wave = Wave::Pulse,
       .pitch = {hz},
       .filter = lowpass({hz * 18}, 2.0f),
       .gain = 0.5f,
       .tremoloHz = buzzHz,
       .tremoloDepth = 0.5f},
      {.wave = Wave::Saw, .pitch = {hz * 2}, .filter = bandpass({700}, 3.0f), .gain = 0.2f},
  };
  l.noises = {{.colour = NoiseColour::Brown, .filter = lowpass({160}), .gain = 0.4f}};
  if (heavy) {
    l.tones.push_back({.wave = Wave::Saw,
                       .pitch = {hz * 0.5f},
                       .filter = lowpass({400}, 1.5f),
                       .gain = 0.6f,
                       .voices = 3,
                       .detuneCents = 15});
    l.noises.push_back({.colour = NoiseColour::Crackle, .filter = lowpass({800}), .gain = 0.2f, .crackleRate = 30});
  }
  return l;
}

// Vudariian: sine hums that breathe (tremolo) and sway (vibrato).
Layers vudariianDrive(float hz, float breathHz, float swayHz, float breathDepth) {
  Layers l;
  l.tones = {
      {.wave = Wave::Sine,
       .pitch = {hz},
       .gain = 0.6f,
       .voices = 3,
       .detuneCents = 10,
       .tremoloHz = breathHz,
       .tremoloDepth = breathDepth},
      {.wave = Wave::Triangle,
       .pitch = {hz * 2},
       .filter = lowpass({800}),
       .gain = 0.25f,
       .vibratoHz = swayHz,
       .vibratoDepth = 0.02f},
  };
  l.noises = {
      {.filter = bandpass({hz * 5}, 2.0f), .gain = 0.15f, .tremoloHz = breathHz, .tremoloDepth = 0.5f},
  };
  return l;
}

}  // namespace

EffectRecipe motor(int number) {
  switch (number) {
    case 1:  // Earth fighter
      return engine(turbine(110, 1760));
    case 3:  // Black Faith raider
      return engine(blackFaithDrive());
    case 4:  // Lords of Polis fighter
      return engine(lordsDrive(78, 28, false));
    case 5:  // Lords of Polis heavy ship
      return engine(lordsDrive(92, 9, true));
    case 6:  // Earth escort
      return engine(turbine(92, 1320));
    case 7:  // Vudariian ships
      return engine(vudariianDrive(130, 2, 5, 0.3f));
    case 8:  // Vudariian flipper
      return engine(vudariianDrive(104, 6, 6, 0.3f));
    default:  // 9: the large Vudariian ship, a slow deep throb
      return engine(vudariianDrive(55, 3, 1, 0.6f));
  }
}

}  // namespace contentgen::sound
