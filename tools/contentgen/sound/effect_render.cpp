/*
 * Renders a recipe to finished samples: the layers are mixed, a loop is folded at its seam, then
 * drive and peak level are applied. For a loop, the layers are first rewritten so that their
 * cycles fit its length, and rendered slightly longer to give the fold something to crossfade.
 */
#include <algorithm>
#include <cmath>

#include "sound/effects.h"

namespace contentgen::sound {

namespace {

constexpr float kLoopOverlap = 0.15f;  // seconds crossfaded at a loop's seam

float snapToLoop(float hz, float loopSeconds) {
  if (hz <= 0.0f) return hz;
  // At least one cycle is kept, since rounding to zero would stop the tone. For example, 4.3 Hz in
  // a 2-second loop is 8.6 cycles, rounded to 9, which gives 4.5 Hz.
  return std::max(1.0f, std::round(hz * loopSeconds)) / loopSeconds;
}

// A looping recipe: every tone splits into single voices whose frequencies, like every
// vibrato and tremolo rate, complete whole cycles in the loop; all layers are held steady.
Layers prepareLoop(const Layers& source, float loopSeconds) {
  const float length = loopSeconds + kLoopOverlap;
  const Envelope steady{0.001f, 1.0f, 1.0f, 0.1f, 1e9f};
  Layers loop;
  for (const ToneLayer& t : source.tones) {
    const int voices = std::max(1, t.voices);
    for (int v = 0; v < voices; ++v) {
      ToneLayer single = t;
      const float hz = t.pitch.from * static_cast<float>(unisonDetune(v, voices, t.detuneCents));
      single.pitch = {snapToLoop(hz, loopSeconds), 0.0f, 0.0f};
      single.voices = 1;
      // Dividing by the square root keeps the summed power of the detuned voices: four voices get
      // half the gain each.
      single.gain = t.gain / std::sqrt(static_cast<float>(voices));
      single.vibratoHz = snapToLoop(t.vibratoHz, loopSeconds);
      single.tremoloHz = snapToLoop(t.tremoloHz, loopSeconds);
      if (t.fmRatio > 0.0f) {
        // The modulator's own frequency must fit the loop too, so it is snapped first and then
        // expressed as a ratio to the snapped carrier.
        single.fmRatio = snapToLoop(hz * t.fmRatio, loopSeconds) / single.pitch.from;
      }
      single.env = steady;
      single.start = 0.0f;
      single.length = length;
      loop.tones.push_back(single);
    }
  }
  for (NoiseLayer n : source.noises) {
    n.tremoloHz = snapToLoop(n.tremoloHz, loopSeconds);
    n.env = steady;
    n.start = 0.0f;
    n.length = length;
    loop.noises.push_back(n);
  }
  return loop;
}

}  // namespace

Envelope percussive(float decay, float attack) { return {attack, decay, 0.0f, decay, 1e9f}; }

Envelope held(float attack, float hold, float release) { return {attack, 1.0f, 1.0f, release, attack + hold}; }

Signal renderEffect(const EffectRecipe& recipe, uint32_t seed) {
  Rng rng{seed};
  Signal out;
  if (recipe.loopSeconds > 0.0f) {
    renderLayers(prepareLoop(recipe.layers, recipe.loopSeconds), out, 0, rng);
    foldLoop(out, samplesFor(recipe.loopSeconds));
  } else {
    renderLayers(recipe.layers, out, 0, rng);
  }
  if (recipe.drive != 1.0f) {
    for (float& v : out) v = softClip(v * recipe.drive);
  }
  // Comes last because saturation changes the peak.
  scaleTo(out, recipe.peak);
  return out;
}

}  // namespace contentgen::sound
