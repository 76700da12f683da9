#include "hud/screen_flash.h"

#include <algorithm>

#include "flow/gameplay_state.h"
#include "platform/gl.h"
#include "render/colour.h"
#include "render/primitives.h"
#include "shell/frame_clock.h"
#include "shell/render_state.h"

namespace {

constexpr RenderState kWashState{false, true, false, false, false, false, GL_SRC_ALPHA, GL_ONE, false, GL_CW};
constexpr double kFadePerStep = 0.001;

}  // namespace

float fadedScreenFlash(float flash, double step) { return std::max(0.0f, float(flash - kFadePerStep * step)); }

void drawScreenFlash() {
  if (gPlay.screenFlash <= 0) return;
  setRenderState(kWashState);
  setColor(1, 1, 1, gPlay.screenFlash);
  drawRect(0, 0, 1024, 768);
  if (!gPlay.paused) gPlay.screenFlash = fadedScreenFlash(gPlay.screenFlash, gFrameClock.frameStep);
}
