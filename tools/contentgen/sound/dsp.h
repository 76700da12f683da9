#pragma once
// Signal-processing building blocks shared by the effect recipes and the music synthesiser:
// a seeded noise source, band-limited oscillators, envelopes and filters. Everything works on
// mono float signals at the game's sample rate.
#include <cmath>
#include <cstdint>
#include <vector>

namespace contentgen::sound {

constexpr int kSampleRate = 22050;
constexpr float kPi = 3.14159265358979f;

using Signal = std::vector<float>;

int samplesFor(double seconds);
float midiToHz(float midiNote);

// xorshift32: the same sequence on every platform, unlike the standard distributions.
struct Rng {
  uint32_t state = 0x9E3779B9u;
};
float nextUniform(Rng& rng);  // [0, 1)
float nextNoise(Rng& rng);    // [-1, 1)

// sin(2 pi phase) for a phase in cycles, from an interpolated table: the synthesiser's
// oscillators and modulators need millions of these per track.
constexpr int kSineTableSize = 4096;
extern const float* const kSineTable;  // kSineTableSize + 1 entries, the last equal to the first

inline float sineOfPhase(double phase) {
  const double position = (phase - std::floor(phase)) * kSineTableSize;
  int index = static_cast<int>(position);
  if (index >= kSineTableSize) index = kSineTableSize - 1;  // rounding of tiny negative phases
  const float fraction = static_cast<float>(position - index);
  return kSineTable[index] + (kSineTable[index + 1] - kSineTable[index]) * fraction;
}

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

// Residual that removes the aliasing step of a discontinuity at phase 0 (polyBLEP).
inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// One oscillator sample at phase 0..1 advancing by phaseStep per sample, band-limited.
inline float oscillator(Wave wave, double phase, double phaseStep) {
  switch (wave) {
    case Wave::Sine: return sineOfPhase(phase);
    case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, phaseStep));
    case Wave::Square: {
      const double half = phase < 0.5 ? phase + 0.5 : phase - 0.5;
      return static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, phaseStep) - polyBlep(half, phaseStep));
    }
    case Wave::Pulse: {  // a quarter-duty pulse, shifted up by its mean of -0.5
      const double quarter = phase < 0.25 ? phase + 0.75 : phase - 0.25;
      return static_cast<float>((phase < 0.25 ? 1.5 : -0.5) + polyBlep(phase, phaseStep) -
                                polyBlep(quarter, phaseStep));
    }
  }
  return 0.0f;
}

// Attack (linear), decay towards the sustain level, release after the gate; times in seconds,
// decay and release are the times to fall by 60 dB.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.3f;
  float sustain = 0.0f;
  float release = 0.1f;
  float gate = 1e9f;  // seconds until the release starts
};

struct EnvelopeState {
  int sample = 0;
  float level = 0.0f;
  int attackEnd = 0;
  int gateEnd = 0;
  float sustain = 0.0f;
  float decayStep = 0.0f;  // per-sample multipliers of the distance to the target level
  float releaseStep = 0.0f;
};
EnvelopeState startEnvelope(const Envelope& env);
inline float nextEnvelope(EnvelopeState& state) {
  const int n = state.sample++;
  if (n >= state.gateEnd) {
    state.level *= state.releaseStep;
  } else if (n < state.attackEnd) {
    state.level = static_cast<float>(n + 1) / static_cast<float>(state.attackEnd);
  } else {
    state.level = state.sustain + (state.level - state.sustain) * state.decayStep;
  }
  return state.level;
}

// Topology-preserving state-variable filter: stable while its cutoff moves.
enum class FilterMode { None, Lowpass, Highpass, Bandpass };

struct SvfCoeffs {
  float g = 0, k = 0, a1 = 0, a2 = 0, a3 = 0;
};
struct Svf {
  float ic1 = 0, ic2 = 0;
};
SvfCoeffs svfCoeffs(float cutoffHz, float q);

inline float svfStep(Svf& svf, const SvfCoeffs& c, FilterMode mode, float in) {
  if (mode == FilterMode::None) return in;
  const float v3 = in - svf.ic2;
  const float v1 = c.a1 * svf.ic1 + c.a2 * v3;
  const float v2 = svf.ic2 + c.a2 * svf.ic1 + c.a3 * v3;
  svf.ic1 = 2.0f * v1 - svf.ic1;
  svf.ic2 = 2.0f * v2 - svf.ic2;
  switch (mode) {
    case FilterMode::Lowpass: return v2;
    case FilterMode::Bandpass: return c.k * v1;  // unity gain at the centre whatever the q
    case FilterMode::Highpass: return in - c.k * v1 - v2;
    case FilterMode::None: break;
  }
  return in;
}

float softClip(float x);
float peakOf(const Signal& s);
void scaleTo(Signal& s, float peak);
// Crossfades the part past loopLength onto the start, so sample loopLength - 1 runs on into
// sample 0 as it did into sample loopLength; the signal then ends at loopLength.
void foldLoop(Signal& s, int loopLength);
// Adds what rang on past loopLength onto the start (a looping track's tails), then cuts.
void wrapTail(Signal& s, int loopLength);

}  // namespace contentgen::sound
