#include "render/particles.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"

namespace {

// The next free slot, or nullptr when the pool is full.
Particle* appendSlot(ParticleSystem& system) {
  if (system.count >= ParticleCapacity) return nullptr;
  return &system.particles[system.count++];
}

// ±1 in steps of 0.02.
float sizeJitter() { return static_cast<float>(gameRand() % 101 - 50) / 50.0f; }
// ±0.05 in steps of 0.002.
float fineJitter() { return static_cast<float>(gameRand() % 51 - 25) / 500.0f; }
// ±0.5 in steps of 0.01.
float puffJitter() { return static_cast<float>(gameRand() % 101 - 50) / 100.0f; }

void jitterVec3(Vec3& v) {
  v.x += fineJitter();
  v.y += fineJitter();
  v.z += fineJitter();
}

void jitterSizes(float& size0, float& size1) {
  size0 += sizeJitter();
  size1 += sizeJitter();
}

void jitterColours(ColourRamp& c) {
  c.red0 += fineJitter();
  c.green0 += fineJitter();
  c.blue0 += fineJitter();
  c.red1 += fineJitter();
  c.green1 += fineJitter();
  c.blue1 += fineJitter();
}

// Fills a slot and derives the rates from the (jittered) start and end values. A life of 0 or
// less would divide by zero; such a particle is given alpha 0 and life 1 so that it dies at its
// first update, like a spark whose life jitter went negative.
void fill(Particle& p, const ParticleSpec& spec) {
  float alpha = spec.alpha;
  float life = spec.life;
  if (life <= 0.0f) {
    alpha = 0.0f;
    life = 1.0f;
  }
  const ColourRamp& c = spec.colour;
  p.age = 0;
  p.alpha = alpha;
  p.alpha0 = alpha;
  p.alphaRate = -alpha / life;
  p.red = c.red0;
  p.green = c.green0;
  p.blue = c.blue0;
  p.redRate = (c.red1 - c.red0) / life;
  p.greenRate = (c.green1 - c.green0) / life;
  p.blueRate = (c.blue1 - c.blue0) / life;
  p.size = spec.size0;
  p.sizeRate = (spec.size1 - spec.size0) / life;
  p.position = spec.position;
  p.velocity = spec.velocity;
  p.text = nullptr;
}

// The ParticleSpec with its jitter drawn: size, position, velocity, colour (the start colour capped at 1).
ParticleSpec jittered(ParticleSpec spec) {
  if (spec.jitterSize) jitterSizes(spec.size0, spec.size1);
  if (spec.jitterPosition) jitterVec3(spec.position);
  if (spec.jitterVelocity) jitterVec3(spec.velocity);
  if (spec.jitterColour) {
    ColourRamp& c = spec.colour;
    jitterColours(c);
    c.red0 = std::min(c.red0, 1.0f);
    c.green0 = std::min(c.green0, 1.0f);
    c.blue0 = std::min(c.blue0, 1.0f);
  }
  return spec;
}

void setKind(Particle& p, bool fade, int deathEffect, int damage, int hostile, int type, float parameter) {
  p.fade = fade ? 1 : 0;
  p.deathEffect = deathEffect;
  p.damage = damage;
  p.hostile = hostile;
  p.type = type;
  p.parameter = parameter;
}

}  // namespace

void emit(ParticleSystem& system, const ParticleSpec& spec) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  fill(*p, jittered(spec));
  setKind(*p, spec.fade, spec.deathEffect, spec.damage, spec.hostile, spec.type, spec.parameter);
}

void emitSpark(ParticleSystem& system, const ParticleSpec& spec) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  ParticleSpec spark = spec;
  spark.life += static_cast<float>(gameRand() % 201 - 101);
  fill(*p, jittered(spark));
  // Effects never slow down under Time Distortion: a spark is not hostile.
  setKind(*p, spec.fade, spec.deathEffect, 0, 0, PlainGlow, 0.0f);
}

void emitPuff(ParticleSystem& system, const ParticleSpec& spec) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  ParticleSpec puff = spec;
  if (puff.jitterSize) jitterSizes(puff.size0, puff.size1);
  puff.position.x += puffJitter();
  puff.position.y += puffJitter();
  puff.velocity.x += fineJitter();
  puff.velocity.y += fineJitter();
  if (puff.jitterColour) jitterColours(puff.colour);
  fill(*p, puff);
  setKind(*p, true, 0, 0, 0, EmissionGlow, 0.0f);
}

void emitText(ParticleSystem& system, const ParticleSpec& spec) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  fill(*p, spec);
  setKind(*p, true, 0, 0, 0, spec.type, spec.parameter);
  p->text = spec.text;
}

void clearParticles(ParticleSystem& system) {
  for (Particle& p : system.particles) p.alpha = 0.0f;
  system.count = 0;
}
