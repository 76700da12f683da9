#pragma once
// Helpers for the particle tests: a private pool (the game's one is left alone) and plain
// particles with chosen values.
#include <memory>

#include "combat/particle_update.h"
#include "render/particles.h"

inline std::unique_ptr<ParticleSystem> makePool() {
  auto pool = std::make_unique<ParticleSystem>();
  clearParticles(*pool);
  return pool;
}

// A harmless, unjittered particle of the given type, life 100 and alpha 1.
inline void emitPlain(ParticleSystem& pool, const Vec3& position, const Vec3& velocity, int type = PlainGlow,
                      int hostile = 0, int damage = 0, int deathEffect = 0, float parameter = 0.0f) {
  emit(pool, position, velocity, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 2.0f, 1.0f, 100.0f, false, false, false,
       false, true, deathEffect, damage, hostile, type, parameter);
}

inline ParticleStep plainStep(double frameStep) {
  ParticleStep step;
  step.frameStep = frameStep;
  step.unscaledStep = frameStep;
  return step;
}
