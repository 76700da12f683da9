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

struct Ramp {
  float red0, red1, green0, green1, blue0, blue1, size0, size1;
};

void jitterSizes(Ramp& ramp) {
  ramp.size0 += sizeJitter();
  ramp.size1 += sizeJitter();
}

void jitterColours(Ramp& ramp) {
  ramp.red0 += fineJitter();
  ramp.green0 += fineJitter();
  ramp.blue0 += fineJitter();
  ramp.red1 += fineJitter();
  ramp.green1 += fineJitter();
  ramp.blue1 += fineJitter();
}

// Fills a slot and derives the rates from the (jittered) start and end values. A life of 0 or
// less would divide by zero; such a particle is given alpha 0 and life 1 so that it dies at its
// first update, like a spark whose life jitter went negative.
void fill(Particle& p, const Vec3& position, const Vec3& velocity, const Ramp& ramp, float alpha, float life) {
  if (life <= 0.0f) {
    alpha = 0.0f;
    life = 1.0f;
  }
  p.age = 0;
  p.alpha = alpha;
  p.alpha0 = alpha;
  p.alphaRate = -alpha / life;
  p.red = ramp.red0;
  p.green = ramp.green0;
  p.blue = ramp.blue0;
  p.redRate = (ramp.red1 - ramp.red0) / life;
  p.greenRate = (ramp.green1 - ramp.green0) / life;
  p.blueRate = (ramp.blue1 - ramp.blue0) / life;
  p.size = ramp.size0;
  p.sizeRate = (ramp.size1 - ramp.size0) / life;
  p.position = position;
  p.velocity = velocity;
  p.text = nullptr;
}

// The shared body of emit, emitShot and emitSpark once the slot is known.
void emitInto(Particle& p, Vec3 position, Vec3 velocity, Ramp ramp, float alpha, float life, bool jitterPosition,
              bool jitterVelocity, bool jitterSize, bool jitterColour) {
  if (jitterSize) jitterSizes(ramp);
  if (jitterPosition) jitterVec3(position);
  if (jitterVelocity) jitterVec3(velocity);
  if (jitterColour) {
    jitterColours(ramp);
    ramp.red0 = std::min(ramp.red0, 1.0f);
    ramp.green0 = std::min(ramp.green0, 1.0f);
    ramp.blue0 = std::min(ramp.blue0, 1.0f);
  }
  fill(p, position, velocity, ramp, alpha, life);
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

void emit(ParticleSystem& system, const Vec3& position, const Vec3& velocity, float red0, float red1, float green0,
          float green1, float blue0, float blue1, float size0, float size1, float alpha, float life,
          bool jitterPosition, bool jitterVelocity, bool jitterSize, bool jitterColour, bool fade, int deathEffect,
          int damage, int hostile, int type, float parameter) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  emitInto(*p, position, velocity, {red0, red1, green0, green1, blue0, blue1, size0, size1}, alpha, life,
           jitterPosition, jitterVelocity, jitterSize, jitterColour);
  setKind(*p, fade, deathEffect, damage, hostile, type, parameter);
}

void emitShot(ParticleSystem& system, const Vec3& position, const Vec3& velocity, float red0, float red1, float green0,
              float green1, float blue0, float blue1, float size0, float size1, float alpha, float life,
              bool jitterPosition, bool jitterVelocity, bool jitterSize, bool jitterColour, bool fade, int deathEffect,
              int damage, int hostile) {
  emit(system, position, velocity, red0, red1, green0, green1, blue0, blue1, size0, size1, alpha, life, jitterPosition,
       jitterVelocity, jitterSize, jitterColour, fade, deathEffect, damage, hostile, PlainGlow, 0.0f);
}

void emitSpark(ParticleSystem& system, const Vec3& position, const Vec3& velocity, float red0, float red1, float green0,
               float green1, float blue0, float blue1, float size0, float size1, float alpha, float life,
               bool jitterPosition, bool jitterVelocity, bool jitterSize, bool jitterColour, bool fade,
               int deathEffect) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  life += static_cast<float>(gameRand() % 201 - 101);
  emitInto(*p, position, velocity, {red0, red1, green0, green1, blue0, blue1, size0, size1}, alpha, life,
           jitterPosition, jitterVelocity, jitterSize, jitterColour);
  // Effects never slow down under Time Distortion: a spark is not hostile.
  setKind(*p, fade, deathEffect, 0, 0, PlainGlow, 0.0f);
}

void emitPuff(ParticleSystem& system, const Vec3& position, const Vec3& velocity, float red0, float red1, float green0,
              float green1, float blue0, float blue1, float size0, float size1, float alpha, float life,
              bool jitterSize, bool jitterColour) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  Ramp ramp{red0, red1, green0, green1, blue0, blue1, size0, size1};
  if (jitterSize) jitterSizes(ramp);
  Vec3 at = position;
  at.x += puffJitter();
  at.y += puffJitter();
  Vec3 moving = velocity;
  moving.x += fineJitter();
  moving.y += fineJitter();
  if (jitterColour) jitterColours(ramp);
  fill(*p, at, moving, ramp, alpha, life);
  setKind(*p, true, 0, 0, 0, EmissionGlow, 0.0f);
}

void emitText(ParticleSystem& system, const Vec3& position, const Vec3& velocity, float red0, float red1, float green0,
              float green1, float blue0, float blue1, float size0, float size1, float alpha, float life, int type,
              const char* text, int number) {
  Particle* p = appendSlot(system);
  if (p == nullptr) return;
  fill(*p, position, velocity, {red0, red1, green0, green1, blue0, blue1, size0, size1}, alpha, life);
  setKind(*p, true, 0, 0, 0, type, static_cast<float>(number));
  p->text = text;
}

void clearParticles(ParticleSystem& system) {
  for (Particle& p : system.particles) p.alpha = 0.0f;
  system.count = 0;
}
