/*
 * Draws a white rectangle over the 1024 by 768 screen with the shared flash value as its alpha,
 * then lowers that value for the next frame.
 */
#include "hud/screen_flash.h"

#include <algorithm>

#include "combat/world.h"
#include "core/colour.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/primitives.h"

namespace {

constexpr RenderState kWashState{.blending = true, .blendDst = GL_ONE, .frontFace = GL_CW};
constexpr double kFadePerStep = 0.001;

}  // namespace

// A flash of 0.5 and a step of 16 give 0.484.
float fadedScreenFlash(float flash, double step) { return std::max(0.0f, float(flash - kFadePerStep * step)); }

void drawScreenFlash() {
  if (gWorld.clocks.screenFlash <= 0) return;
  setRenderState(kWashState);
  setColor(1, 1, 1, gWorld.clocks.screenFlash);
  drawRect(0, 0, 1024, 768);
  if (!gPlay.paused) gWorld.clocks.screenFlash = fadedScreenFlash(gWorld.clocks.screenFlash, gFrameClock.frameStep);
}
