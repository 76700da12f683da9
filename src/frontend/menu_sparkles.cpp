#include "frontend/menu_sparkles.h"

#include "combat/particle_update.h"
#include "combat/world.h"
#include "core/random.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/shared_art.h"

namespace {

constexpr float kLife = 15.0f;  // hundreds of frame-step units
constexpr float kDrift = 1.5f;  // overlay units per hundred frame-step units, at most sideways

}  // namespace

void emitMenuSparkle(float x, float y) {
  const float sideways = float(gameRand() % 101 - 50) / 50.0f * kDrift;
  emit(gParticles, {.position = Vec3(x, y, 0),
                    .velocity = Vec3(sideways, -2.0f, 0),
                    .colour = {1.0f, 0.3f, 1.0f, 0.5f, 1.0f, 1.0f},
                    .size0 = 14.0f,
                    .size1 = 4.0f,
                    .alpha = 0.9f,
                    .life = kLife,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true});
}

void updateMenuSparkles(double frameStep) { updateParticles(gParticles, {frameStep, frameStep, false, false}); }

void drawMenuSparkles() {
  // The particles lie in the overlay plane: cull them against the overlay's own view volume.
  rebuildFrustum(gFrustum);
  ParticleArt art;
  art.particle = gArt.particle.name;
  emitParticleTrails(gParticles);
  drawParticles(gParticles, art);
}
