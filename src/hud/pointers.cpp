#include "hud/pointers.h"

#include "flow/shared_art.h"
#include "platform/gl.h"
#include "render/colour.h"
#include "render/primitives.h"
#include "shell/input.h"
#include "shell/render_state.h"

namespace {

constexpr RenderState kPointerState{false, true, true, false, false, true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    false, GL_CCW};
constexpr float kPointerSize = 32.0f;

}  // namespace

void drawAimPointer() {
  setRenderState(kPointerState);
  setColor(1, 1, 1, 1);
  bindTexture(gArt.target.name);
  drawRect(gMouse.x, gMouse.y, kPointerSize, kPointerSize);
}

void drawPausePointer() {
  setRenderState(kPointerState);
  setColorUnfaded(1, 1, 1, 1);
  bindTexture(gArt.arrow.name);
  pushMatrix();
  translate(gMouse.x, gMouse.y, 0);
  rotate(45, 0, 0, 1);
  drawRect(0, 0, kPointerSize, kPointerSize);
  popMatrix();
}
