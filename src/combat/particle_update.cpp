#include "combat/particle_update.h"

#include "combat/hit_test.h"
#include "combat/weapons.h"

namespace {

// Time Distortion runs hostile particles at this fraction of the real step.
constexpr double DistortedFraction = 0.1;

// The step this particle moves by: while Time Distortion runs, hostile particles get a tenth of
// the real step and every other particle the whole real step.
double particleStep(const Particle& p, const ParticleStep& step) {
  if (!step.timeDistortion) return step.frameStep;
  return p.hostile != 0 ? step.unscaledStep * DistortedFraction : step.unscaledStep;
}

// False when a ship-homing shot has lost its target.
bool steer(Particle& p) {
  if (p.type == HomingOnShip && p.deathEffect == HomingDeathEffect) {
    if (!homeOnShip(p)) {
      p.alpha = 0.0f;
      return false;
    }
  } else if (p.type == HomingOnPlayer) {
    homeOnPlayer(p);
  }
  return true;
}

// One particle's update; false when it dies in it.
bool advance(Particle& p, double frameStep) {
  const double dt = frameStep * 0.01;
  p.alpha = static_cast<float>(p.alpha + p.alphaRate * dt);
  if (p.alpha <= 0.0f) return false;
  p.age = static_cast<int32_t>(p.age + frameStep);
  if (!steer(p)) return false;
  p.position.x = static_cast<float>(p.position.x + p.velocity.x * dt);
  p.position.y = static_cast<float>(p.position.y + p.velocity.y * dt);
  p.position.z = static_cast<float>(p.position.z + p.velocity.z * dt);
  p.red = static_cast<float>(p.red + p.redRate * dt);
  p.green = static_cast<float>(p.green + p.greenRate * dt);
  p.blue = static_cast<float>(p.blue + p.blueRate * dt);
  p.size = static_cast<float>(p.size + p.sizeRate * dt);
  if (p.damage > 0) return hitTest(p);
  return true;
}

// Spawns the death effect, then refills slot i with the last live particle.
void removeParticle(ParticleSystem& system, int i) {
  const Particle& dying = system.particles[i];
  if (dying.deathEffect != 0) spawnDeathEffect(system, dying);
  system.particles[i] = system.particles[system.count - 1];
  --system.count;
}

}  // namespace

void updateParticles(ParticleSystem& system, const ParticleStep& step) {
  if (step.paused) return;
  int i = 0;
  while (i < system.count) {
    Particle& p = system.particles[i];
    if (advance(p, particleStep(p, step))) {
      ++i;
    } else {
      removeParticle(system, i);
    }
  }
}
