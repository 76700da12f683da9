/*
 * Turns a stack of tone and noise layers into samples and adds them to a mono buffer. renderTones
 * and renderNoises take the layers in list order: layerSamples makes room in the output, the layer
 * is synthesised into a scratch buffer, then filtered, then given its envelope, tremolo, gain and
 * end fade, and finally summed into place. Pitch and cutoff glides share the small SweepState
 * stepper. Randomness is drawn from the caller's generator in the noise path alone, so the order
 * of noise layers affects their samples.
 */
#include "sound/layers.h"

#include <algorithm>
#include <cmath>

namespace contentgen::sound {

namespace {

constexpr int kFilterUpdate = 32;  // samples between cutoff updates of a moving filter
// Seconds of linear fade at a layer's end, so that cutting a sound that is still ringing does not
// click.
constexpr float kEdgeFade = 0.003f;

// Per-sample state of a Sweep: multiplies towards its target, then holds it.
struct SweepState {
  double value = 0.0;
  double step = 1.0;
  int remaining = 0;
};

// The step is the n-th root of to/from, so n multiplications land on the target: 400 to 100 Hz
// over two samples gives a step of 0.5 and the values 400, 200, 100. A glide needs a non-zero
// start, because the ratio divides by it. Without a glide, remaining stays 0 and the value holds.
SweepState startSweep(const Sweep& s) {
  SweepState st;
  st.value = s.from;
  if (s.to > 0.0f && s.to != s.from && s.time > 0.0f) {
    // At least one step keeps 1/remaining finite when the time rounds down to no samples.
    st.remaining = std::max(1, samplesFor(s.time));
    st.step = std::pow(static_cast<double>(s.to) / s.from, 1.0 / st.remaining);
  }
  return st;
}

// Returns the value from before the step, so the first sample gets exactly the starting value.
double nextSweep(SweepState& st) {
  const double v = st.value;
  if (st.remaining > 0) {
    st.value *= st.step;
    --st.remaining;
  }
  return v;
}

template <FilterMode Mode>
void filterWith(const Filter& f, float* samples, int count) {
  Svf svf;
  SweepState cutoff = startSweep(f.cutoff);
  SvfCoeffs c;
  for (int i = 0; i < count; ++i) {
    const double hz = nextSweep(cutoff);
    // The sweep advances on each sample to keep its timing, while the costlier coefficients are
    // refreshed once per block. The refresh at i = 0 sets c before its first use.
    if (i % kFilterUpdate == 0) c = svfCoeffs(static_cast<float>(hz), f.q);
    samples[i] = svfStep(svf, c, Mode, samples[i]);
  }
}

// Applies the layer's filter in place with a cutoff that follows its sweep.
void applyFilter(const Filter& f, float* samples, int count) {
  switch (f.mode) {
    case FilterMode::Lowpass: return filterWith<FilterMode::Lowpass>(f, samples, count);
    case FilterMode::Highpass: return filterWith<FilterMode::Highpass>(f, samples, count);
    case FilterMode::Bandpass: return filterWith<FilterMode::Bandpass>(f, samples, count);
    case FilterMode::None: break;
  }
}

// Envelope, tremolo, gain and the short fade at the layer's end, in place.
void shapeAmplitude(const Envelope& env, float tremoloHz, float tremoloDepth, float gain, float* samples, int count) {
  EnvelopeState es = startEnvelope(env);
  for (int i = 0; i < count; ++i) samples[i] *= nextEnvelope(es) * gain;
  if (tremoloDepth > 0.0f) {
    const double tremoloStep = tremoloHz / kSampleRate;
    for (int i = 0; i < count; ++i) {
      // Tremolo only lowers the level: with a depth of 0.4 the factor moves between 0.6 and 1.0.
      samples[i] *= 1.0f - tremoloDepth * (0.5f + 0.5f * sineOfPhase(tremoloStep * i));
    }
  }
  const int fade = std::min(count, samplesFor(kEdgeFade));
  // The ramp runs from fade/fade down to 1/fade, so a fade of four samples scales by 1, 0.75, 0.5
  // and 0.25. With no samples the loop does not run and nothing is divided by zero.
  for (int i = count - fade; i < count; ++i) {
    samples[i] *= static_cast<float>(count - i) / static_cast<float>(fade);
  }
}

// Phase step per sample of the layer's base pitch, with its glide and vibrato.
std::vector<double> pitchSteps(const ToneLayer& layer, int count) {
  // Computed once per layer and shared by its unison voices, which scale the steps by their own
  // detune. A vibrato depth of 0.01 swings 440 Hz between 435.6 and 444.4 Hz.
  std::vector<double> steps(count);
  SweepState pitch = startSweep(layer.pitch);
  double vibPhase = 0.0;
  const double vibStep = layer.vibratoHz / kSampleRate;
  for (int i = 0; i < count; ++i) {
    double hz = nextSweep(pitch);
    if (layer.vibratoDepth > 0.0f) {
      hz *= 1.0 + layer.vibratoDepth * sineOfPhase(vibPhase);
      vibPhase += vibStep;
    }
    steps[i] = hz / kSampleRate;
  }
  return steps;
}

// One unison voice; the waveform is a template argument so each loop compiles branch-free.
template <Wave W>
void renderVoice(const double* steps, const float* fmDepth, float fmRatio, double detune, double phase, float gain,
                 float* out, int count) {
  double modPhase = 0.0;
  for (int i = 0; i < count; ++i) {
    const double step = steps[i] * detune;
    double p = phase;
    if (fmDepth) {
      p += fmDepth[i] * sineOfPhase(modPhase);
      // Modulation can push the phase below 0 or past 1, so it is wrapped back into one cycle
      // before the oscillator reads it.
      p -= std::floor(p);
      modPhase += step * fmRatio;
    }
    out[i] += gain * oscillator(W, p, step);
    phase += step;
    // A single subtraction is enough as long as the step stays below one cycle per sample.
    if (phase >= 1.0) phase -= 1.0;
  }
}

using VoiceRenderer = void (*)(const double*, const float*, float, double, double, float, float*, int);

// Picks the loop compiled for this waveform once per layer. Pulse is returned after the switch, so
// the function has a result on each path.
VoiceRenderer voiceRenderer(Wave wave) {
  switch (wave) {
    case Wave::Sine: return renderVoice<Wave::Sine>;
    case Wave::Triangle: return renderVoice<Wave::Triangle>;
    case Wave::Saw: return renderVoice<Wave::Saw>;
    case Wave::Square: return renderVoice<Wave::Square>;
    case Wave::Pulse: break;
  }
  return renderVoice<Wave::Pulse>;
}

void renderTone(const ToneLayer& layer, float* out, int count) {
  const int voices = std::max(1, layer.voices);
  // Detuned voices add up roughly by power, not amplitude, so four voices are scaled by 0.5 each
  // to keep the loudness about equal.
  const float voiceGain = 1.0f / std::sqrt(static_cast<float>(voices));
  const std::vector<double> steps = pitchSteps(layer, count);
  std::vector<float> fmDepth(layer.fmIndex > 0.0f ? count : 0);
  EnvelopeState fmEnv = startEnvelope(layer.env);
  // Phases here count cycles, so the index, in radians, is divided by 2 pi. This envelope state is
  // separate from the one in shapeAmplitude; both start at the layer's first sample.
  for (float& d : fmDepth) d = layer.fmIndex * nextEnvelope(fmEnv) / (2.0f * kPi);
  const VoiceRenderer render = voiceRenderer(layer.wave);
  for (int v = 0; v < voices; ++v) {
    const double detune = unisonDetune(v, voices, layer.detuneCents);
    // Spreads the starting phases (0, 0.37, 0.74, 0.11, ...) so the voices do not begin in step
    // and peak together.
    const double phase = 0.37 * v - std::floor(0.37 * v);
    render(steps.data(), fmDepth.empty() ? nullptr : fmDepth.data(), layer.fmRatio, detune, phase, voiceGain, out,
           count);
  }
}

void renderNoise(const NoiseLayer& layer, float* out, int count, Rng& rng) {
  float brown = 0.0f;
  float burst = 0.0f;
  const float burstChance = layer.crackleRate / kSampleRate;
  // A burst falls to 1/e of its level in 6 ms.
  const float burstDecay = std::exp(-1.0f / (0.006f * kSampleRate));
  for (int i = 0; i < count; ++i) {
    const float white = nextNoise(rng);
    switch (layer.colour) {
      case NoiseColour::White: out[i] = white; break;
      case NoiseColour::Brown:
        // A leaky running sum of white noise: the factor 0.985 pulls it back towards zero so it
        // cannot drift away.
        brown = (brown + 0.04f * white) * 0.985f;
        out[i] = brown * 3.0f;
        break;
      case NoiseColour::Crackle:
        burst *= burstDecay;
        // A new burst replaces what is left of the last one. The extra draws here mean crackle
        // uses up more random numbers than the other colours.
        if (nextUniform(rng) < burstChance) burst = 0.3f + 0.7f * nextUniform(rng);
        out[i] = white * burst;
        break;
    }
  }
}

// Grows the buffer but does not shrink it, and fills new samples with silence so layers can be
// added on top.
int layerSamples(float start, float length, Signal& out, int offset) {
  const int begin = offset + samplesFor(start);
  const int count = samplesFor(length);
  if (static_cast<int>(out.size()) < begin + count) out.resize(begin + count, 0.0f);
  return count;
}

}  // namespace

Filter lowpass(Sweep cutoff, float q) { return {FilterMode::Lowpass, cutoff, q}; }
Filter highpass(Sweep cutoff, float q) { return {FilterMode::Highpass, cutoff, q}; }
Filter bandpass(Sweep cutoff, float q) { return {FilterMode::Bandpass, cutoff, q}; }

double unisonDetune(int voice, int voices, float cents) {
  // Also avoids dividing by zero below. Three voices at 12 cents get the ratios 0.9931, 1 and
  // 1.0070.
  if (voices <= 1) return 1.0;
  const double spread = static_cast<double>(voice) / (voices - 1) * 2.0 - 1.0;  // -1..1
  return std::exp2(cents * spread / 1200.0);
}

void renderTones(const Layers& layers, Signal& out, int offset) {
  std::vector<float> scratch;
  for (const ToneLayer& t : layers.tones) {
    const int count = layerSamples(t.start, t.length, out, offset);
    scratch.assign(count, 0.0f);
    renderTone(t, scratch.data(), count);
    applyFilter(t.filter, scratch.data(), count);
    shapeAmplitude(t.env, t.tremoloHz, t.tremoloDepth, t.gain, scratch.data(), count);
    // Taken after layerSamples, because a resize may move the buffer.
    float* dst = out.data() + offset + samplesFor(t.start);
    for (int i = 0; i < count; ++i) dst[i] += scratch[i];
  }
}

void renderNoises(const Layers& layers, Signal& out, int offset, Rng& rng) {
  std::vector<float> scratch;
  for (const NoiseLayer& n : layers.noises) {
    const int count = layerSamples(n.start, n.length, out, offset);
    scratch.assign(count, 0.0f);
    renderNoise(n, scratch.data(), count, rng);
    applyFilter(n.filter, scratch.data(), count);
    shapeAmplitude(n.env, n.tremoloHz, n.tremoloDepth, n.gain, scratch.data(), count);
    float* dst = out.data() + offset + samplesFor(n.start);
    for (int i = 0; i < count; ++i) dst[i] += scratch[i];
  }
}

void renderLayers(const Layers& layers, Signal& out, int offset, Rng& rng) {
  renderTones(layers, out, offset);
  renderNoises(layers, out, offset, rng);
}

}  // namespace contentgen::sound
