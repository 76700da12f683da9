/*
 * Starts a frame with a fixed view; depth writing goes on first, since glClear leaves a masked
 * depth buffer untouched.
 */
#include "frontend/ending_stage.h"

#include "core/render_state.h"
#include "platform/gl.h"

namespace {

constexpr float kEyeDistance = 20.0f;

}  // namespace

void beginStageFrame() {
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 0, kEyeDistance, 0, 0, 0, 0, 1, 0);
}
