/*
 * Draws the sky, the dark panels and the pointer of the menus as rectangles. Each function sets
 * its own render state and colour before it draws, so none relies on what the previous call left
 * behind. The pointer's matrix change is undone before its function returns.
 */
#include "frontend/menu_drawing.h"

#include "core/colour.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr RenderState kImageState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  false, GL_CCW};
// The destination factor GL_ONE adds the image to the picture behind it, where the other states
// blend over it.
constexpr RenderState kGlowState{false, true, true, false, false, false, GL_SRC_ALPHA, GL_ONE, false, GL_CCW};
constexpr RenderState kPlainState{false, true,  false, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  false, GL_CCW};

constexpr float kSkyTravel = 4000.0f;       // scroll offset per sky width
constexpr float kSkyVisibleHeight = 0.75f;  // the 4:3 screen shows three quarters of the square sky
constexpr float kSpinningHalfSize = 32.0f;
constexpr float kTiltedHalfSize = 16.0f;
constexpr float kTilt = 45.0f;

}  // namespace

void drawScrollingSky(float offset) {
  setRenderState(kImageState);
  bindTexture(gArt.sky.name);
  setColor(1, 1, 1, 1);
  // An offset of 1000 gives u = 0.25, so the rectangle samples 0.25 to 1.25 and needs a texture
  // that repeats sideways.
  const float u = offset / kSkyTravel;
  drawRectUV(0, 0, 1024, 768, u, u + 1, 0, kSkyVisibleHeight);
}

void drawPanel(float x, float y, float w, float h, float alpha) {
  setRenderState(kPlainState);
  setColor(0, 0, 0, alpha);
  drawRect(x, y, w, h);
}

void drawPointer(float x, float y, PointerStyle style, float spin) {
  const bool spinning = style == PointerStyle::Spinning;
  setRenderState(spinning ? kGlowState : kImageState);
  // Spinning, the reticle glows at the pointer; tilted, the arrow points with its tip.
  bindTexture(spinning ? gArt.target.name : gArt.arrow.name);
  setColor(1, 1, 1, 1);
  pushMatrix();
  // Translating before rotating turns the image about its own centre; in the other order it would
  // swing around the overlay's origin.
  translate(x, y, 0);
  rotate(spinning ? spin : kTilt, 0, 0, 1);
  const float half = spinning ? kSpinningHalfSize : kTiltedHalfSize;
  drawCentredRect(0, 0, 0, half, half);
  popMatrix();
}
