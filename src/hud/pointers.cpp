/*
 * Draws either pointer at gMouse, setting its own render state, colour and texture first.
 */
#include "hud/pointers.h"

#include "core/colour.h"
#include "core/input.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr float kPointerSize = 32.0f;

}  // namespace

void drawAimPointer() {
  setRenderState(kPictureWritingDepthState);
  setColor(1, 1, 1, 1);
  bindTexture(gArt.target.name);
  drawRect(gMouse.x, gMouse.y, kPointerSize, kPointerSize);
}

void drawPausePointer() {
  setRenderState(kPictureWritingDepthState);
  setColorUnfaded(1, 1, 1, 1);
  bindTexture(gArt.arrow.name);
  pushMatrix();
  translate(gMouse.x, gMouse.y, 0);
  rotate(45, 0, 0, 1);
  // Drawn at the origin because the matrix already holds the mouse position, which makes that
  // corner the pivot of the turn.
  drawRect(0, 0, kPointerSize, kPointerSize);
  popMatrix();
}
