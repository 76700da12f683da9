// Explosions, built in three layers: a bright crack, a noisy body that darkens as it decays and
// a low rumbling tail with a pitched thump, plus crackling debris. Size scales every layer.
#include <initializer_list>

#include "sound/effects.h"

namespace contentgen::sound {

namespace {

struct Blast {
  float seconds;    // whole length
  float bodyHz;     // brightness of the body at the start
  float bodyDecay;  // body time to silence
  float rumbleDecay;
  float thumpHz;
  float debrisRate;  // debris crackles per second
  float start = 0.0f;
};

void addBlast(Layers& layers, const Blast& b) {
  const float tail = b.seconds - b.start;
  layers.tones.push_back({.wave = Wave::Sine,
                          .pitch = {b.thumpHz, b.thumpHz * 0.4f, 0.25f},
                          .env = percussive(0.45f),
                          .gain = 1.0f,
                          .start = b.start,
                          .length = 0.6f});
  layers.tones.push_back({.wave = Wave::Sine,
                          .pitch = {1000, 100, 0.03f},
                          .env = percussive(0.03f),
                          .gain = 0.4f,
                          .start = b.start,
                          .length = 0.05f});
  layers.noises.push_back(
      {.env = percussive(0.04f), .filter = highpass({2500}), .gain = 1.0f, .start = b.start, .length = 0.08f});
  layers.noises.push_back({.env = percussive(b.bodyDecay, 0.003f),
                           .filter = lowpass({b.bodyHz, 300, b.bodyDecay}, 0.8f),
                           .gain = 1.0f,
                           .start = b.start,
                           .length = b.bodyDecay * 1.2f});
  layers.noises.push_back({.colour = NoiseColour::Brown,
                           .env = percussive(b.rumbleDecay, 0.02f),
                           .filter = lowpass({180, 60, tail}),
                           .gain = 1.3f,
                           .start = b.start,
                           .length = tail});
  layers.noises.push_back({.colour = NoiseColour::Crackle,
                           .env = percussive(tail * 0.7f, 0.05f),
                           .filter = bandpass({1800}, 0.7f),
                           .gain = 0.5f,
                           .start = b.start,
                           .length = tail,
                           .crackleRate = b.debrisRate});
}

EffectRecipe explosion(std::initializer_list<Blast> blasts, float peak) {
  EffectRecipe r;
  for (const Blast& b : blasts) addBlast(r.layers, b);
  r.drive = 1.8f;
  r.peak = peak;
  return r;
}

}  // namespace

// Small: a flown asteroid bursting.
EffectRecipe podExplosion() { return explosion({{0.9f, 5000, 0.35f, 0.7f, 120, 40}}, 0.85f); }

// Small: a rock crumbling, darker with more debris.
EffectRecipe astExplosion() { return explosion({{1.1f, 2500, 0.4f, 0.8f, 90, 90}}, 0.85f); }

// Small: a missile's sharp blast.
EffectRecipe missileExplosion() { return explosion({{1.0f, 6000, 0.45f, 0.8f, 100, 50}}, 0.9f); }

// Medium: a ship destroyed.
EffectRecipe mainExplosion() { return explosion({{1.8f, 4000, 0.8f, 1.6f, 75, 60}}, 0.85f); }

// Large: the player's ship, with a second blast as the reactor goes.
EffectRecipe playerExplosion() {
  return explosion({{3.2f, 3500, 1.3f, 3.0f, 55, 80}, {3.2f, 4500, 0.9f, 2.2f, 70, 40, 0.28f}}, 0.85f);
}

}  // namespace contentgen::sound
