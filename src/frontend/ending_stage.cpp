#include "frontend/ending_stage.h"

#include "assets/font.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/shared_art.h"

namespace {

constexpr float kEyeDistance = 20.0f;

}  // namespace

void beginStageFrame() {
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 0, kEyeDistance, 0, 0, 0, 0, 1, 0);
}

ParticleArt stageParticleArt() {
  ParticleArt art;
  art.particle = gArt.particle.name;
  art.emission = gArt.emission.name;
  art.wideShot = gArt.wideShot.name;
  art.sphere = gArt.sphere.name;
  art.ring = gArt.ring.name;
  art.fonts = &gameFonts();
  return art;
}
