/*
 * Prepares the values that the inline per-sample steps run on, and works on whole signals once
 * they are rendered. Envelope times and filter cutoffs become multipliers and coefficients here,
 * so nextEnvelope and svfStep need only cheap arithmetic. Level scaling and loop seams are handled
 * on the complete buffer.
 */
#include "sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace contentgen::sound {

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float midiToHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

float nextUniform(Rng& rng) {
  uint32_t x = rng.state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  rng.state = x;
  // Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 /
  // 16777216 and cannot round up to 1.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

float nextNoise(Rng& rng) { return nextUniform(rng) * 2.0f - 1.0f; }

namespace {

// Multiplier per sample that brings a level down by 60 dB in the given time.
float decayFactor(float seconds) { return seconds <= 0.0f ? 0.0f : std::exp(-6.9078f / (seconds * kSampleRate)); }

const std::array<float, kSineTableSize + 1> sineTable = [] {
  std::array<float, kSineTableSize + 1> t{};
  for (int i = 0; i <= kSineTableSize; ++i) {
    t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
  }
  t[kSineTableSize] = t[0];
  return t;
}();

}  // namespace

const float* const kSineTable = sineTable.data();

EnvelopeState startEnvelope(const Envelope& env) {
  EnvelopeState state;
  state.attackEnd = samplesFor(env.attack);
  // The default gate of 1e9 seconds would overflow an int sample count, so very long gates become
  // a limit that is in practice not reached.
  state.gateEnd = env.gate > 1e6f ? INT32_MAX : samplesFor(env.gate);
  state.sustain = env.sustain;
  state.decayStep = decayFactor(env.decay);
  state.releaseStep = decayFactor(env.release);
  return state;
}

SvfCoeffs svfCoeffs(float cutoffHz, float q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
  // 0.45 of the rate, 9922.5 Hz.
  const float limited = std::clamp(cutoffHz, 20.0f, 0.45f * kSampleRate);
  SvfCoeffs c;
  c.g = std::tan(kPi * limited / kSampleRate);
  c.k = 1.0f / std::max(q, 0.05f);
  c.a1 = 1.0f / (1.0f + c.g * (c.g + c.k));
  c.a2 = c.g * c.a1;
  c.a3 = c.g * c.a2;
  return c;
}

float softClip(float x) {
  // Rational tanh approximation, exact enough for saturation and cheap per sample.
  const float c = std::clamp(x, -3.0f, 3.0f);
  // At the limit of 3 this gives 3 * 36 / 108 = 1, so the curve meets the clamp without a jump.
  return c * (27.0f + c * c) / (27.0f + 9.0f * c * c);
}

float peakOf(const Signal& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

void scaleTo(Signal& s, float peak) {
  const float current = peakOf(s);
  // No gain can bring silence to a peak, so it stays as it is and the division by zero is avoided.
  if (current <= 0.0f) return;
  const float gain = peak / current;
  for (float& v : s) v *= gain;
}

void foldLoop(Signal& s, int loopLength) {
  const int overlap = static_cast<int>(s.size()) - loopLength;
  for (int i = 0; i < overlap; ++i) {
    // Equal-power crossfade: the start fades in while the continuation fades out.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
    const float in = std::sin(0.5f * kPi * t);
    const float out = std::cos(0.5f * kPi * t);
    s[i] = s[i] * in + s[loopLength + i] * out;
  }
  s.resize(loopLength);
}

void wrapTail(Signal& s, int loopLength) {
  for (size_t i = loopLength; i < s.size(); ++i) s[i - loopLength] += s[i];
  s.resize(loopLength);
}

}  // namespace contentgen::sound
