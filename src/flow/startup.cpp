#include "flow/startup.h"

#include "flow/degree_tables.h"
#include "platform/gl.h"
#include "shell/frame_clock.h"
#include "shell/input.h"
#include "shell/render_state.h"
#include "shell/screens.h"

namespace {

// Lighting, blending (additive), texturing and depth test on; fog and depth writes off;
// back faces culled with counter-clockwise front faces.
constexpr RenderState kStartState{true, true, true, false, true, false, GL_SRC_ALPHA, GL_ONE, true, GL_CCW};

}  // namespace

bool startUp() {
  initRenderState(kStartState);
  initKeyboard();
  initController();
  buildDegreeTables();
  glEnable(GL_LINE_SMOOTH);
  resetFrameClock();
  gShell.screen = MainMenu;
  gInputSettings.controlType = 1;
  enterScreen();
  return true;
}
