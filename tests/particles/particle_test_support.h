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
  emit(pool, {.position = position,
              .velocity = velocity,
              .size0 = 2.0f,
              .size1 = 2.0f,
              .life = 100.0f,
              .fade = true,
              .deathEffect = deathEffect,
              .damage = damage,
              .hostile = hostile,
              .type = type,
              .parameter = parameter});
}

inline ParticleStep plainStep(double frameStep) {
  ParticleStep step;
  step.frameStep = frameStep;
  step.unscaledStep = frameStep;
  return step;
}
