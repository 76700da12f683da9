// One update of a full pool of 6000 moving particles (no hooks): the simulation share of the
// particle pass in the stress scene.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/particle_update.h"
#include "core/random.h"
#include "render/particles.h"

namespace {

void BM_UpdateFullPool(benchmark::State& state) {
  auto load = std::make_unique<ParticleSystem>();
  auto pool = std::make_unique<ParticleSystem>();
  clearParticles(*load);
  resetGameRand();
  for (int i = 0; i < ParticleCapacity; ++i) {
    emit(*load, {.position = {randomStep(-45.0f, 45.0f, 0.1f), randomStep(-33.0f, 33.0f, 0.1f), 0.0f},
                 .velocity = {0.3f, -0.2f, 0.0f},
                 .colour = {0.8f, 1.0f, 0.8f, 0.5f, 0.8f, 0.0f},
                 .size0 = 3.0f,
                 .size1 = 1.5f,
                 .life = randomStep(10.0f, 300.0f, 1.0f),
                 .jitterPosition = true,
                 .jitterVelocity = true,
                 .jitterSize = true,
                 .jitterColour = true,
                 .fade = true,
                 .hostile = i % 2});
  }
  ParticleStep step;
  step.frameStep = 64.0;  // a 16 ms frame
  step.unscaledStep = 64.0;
  for (auto _ : state) {
    state.PauseTiming();
    *pool = *load;
    state.ResumeTiming();
    updateParticles(*pool, step);
    benchmark::DoNotOptimize(pool->count);
  }
}

}  // namespace

BENCHMARK(BM_UpdateFullPool)->Unit(benchmark::kMicrosecond);
