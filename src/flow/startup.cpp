/*
 * Brings the subsystems up in a fixed order and finishes by entering the first screen. Only a
 * sound failure is reported to the caller; it returns false before any later step has run.
 */
#include "flow/startup.h"

#include "assets/font.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_table.h"
#include "combat/weapons.h"
#include "flow/current_game.h"
#include "flow/degree_tables.h"
#include "flow/screen_entry.h"
#include "flow/shared_art.h"
#include "frontend/frontend_screens.h"
#include "frontend/ending_screens.h"
#include "persist/settings.h"
#include "persist/user_dirs.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/primitives.h"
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
  if (!audio::initSound(platform::displayHeadless())) return false;
  audio::loadSoundCatalogue();
  // Fills the render state cache, so it precedes the steps that load art and compile display
  // lists.
  initRenderState(kStartState);
  initKeyboard();
  initController();
  loadSharedArt();
  createSharedQuadric();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  buildDegreeTables();
  // Line smoothing is not part of RenderState, so setRenderState leaves it on.
  glEnable(GL_LINE_SMOOTH);
  fillClassSkins();
  compileDisplayLists();
  resetFrameClock();
  gShell.screen = MainMenu;
  currentGame().race = BlackFaith;
  // Set before loadSettings, so this default cannot overwrite a loaded value.
  gInputSettings.controlType = 1;
  removeLeftoverTemporaryFiles();
  loadSettings();
  loadFonts(gameFonts());
  installShotHooks();
  // The screen table starts empty, so the registrations come before enterScreen.
  registerScreenEntry();
  registerFrontEndScreens();
  registerEndScreens();
  enterScreen();
  return true;
}
