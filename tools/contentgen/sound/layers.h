#pragma once
// The synthesiser voice: a sound is a stack of tone and noise layers, each with its own pitch or
// filter sweep and envelope. Effect recipes and music instruments are both written as layers.
#include <vector>

#include "sound/dsp.h"

namespace contentgen::sound {

// A value that glides exponentially from `from` to `to` over `time` seconds, then stays.
struct Sweep {
  float from = 0.0f;
  float to = 0.0f;  // 0: no glide
  float time = 0.1f;
};

struct Filter {
  FilterMode mode = FilterMode::None;
  Sweep cutoff;
  float q = 0.707f;
};

Filter lowpass(Sweep cutoff, float q = 0.707f);
Filter highpass(Sweep cutoff, float q = 0.707f);
Filter bandpass(Sweep cutoff, float q = 0.707f);

struct ToneLayer {
  Wave wave = Wave::Sine;
  Sweep pitch;  // Hz
  Envelope env;
  Filter filter;
  float gain = 1.0f;
  float start = 0.0f;   // seconds into the sound
  float length = 0.0f;  // seconds rendered; the layer fades out briefly at its end
  int voices = 1;       // unison voices spread over detuneCents
  float detuneCents = 0.0f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the frequency
  float fmRatio = 0.0f;       // sine modulator at pitch x ratio; 0 for none
  float fmIndex = 0.0f;       // modulation depth, scaled by the envelope for a bright attack
  float tremoloHz = 0.0f;
  float tremoloDepth = 0.0f;
};

enum class NoiseColour { White, Brown, Crackle };

struct NoiseLayer {
  NoiseColour colour = NoiseColour::White;
  Envelope env;
  Filter filter;
  float gain = 1.0f;
  float start = 0.0f;
  float length = 0.0f;
  float crackleRate = 0.0f;  // bursts per second for Crackle
  float tremoloHz = 0.0f;
  float tremoloDepth = 0.0f;
};

// Frequency ratio of unison voice `voice` of `voices`, spread evenly over +-cents.
double unisonDetune(int voice, int voices, float cents);

struct Layers {
  std::vector<ToneLayer> tones;
  std::vector<NoiseLayer> noises;
};

// Adds every layer into out (growing it as needed), starting at sample offset: the tone layers
// first, then the noise layers. Tones never draw from rng, so equal layers give equal tones.
void renderTones(const Layers& layers, Signal& out, int offset);
void renderNoises(const Layers& layers, Signal& out, int offset, Rng& rng);
void renderLayers(const Layers& layers, Signal& out, int offset, Rng& rng);

}  // namespace contentgen::sound
