#include "app/startup.h"

#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "assets/font.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_table.h"
#include "combat/weapons.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "frontend/ending_screens.h"
#include "frontend/frontend_screens.h"
#include "persist/settings.h"
#include "persist/user_dirs.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

bool startUp() {
  if (!audio::initSound(platform::displayHeadless())) return false;
  audio::loadSoundCatalogue();
  initRenderState(kStartUpState);
  initKeyboard();
  initController();
  loadSharedArt();
  createSharedQuadric();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  buildDegreeTables();
  glEnable(GL_LINE_SMOOTH);
  fillClassSkins();
  compileDisplayLists();
  resetFrameClock();
  gShell.screen = MainMenu;
  currentGame().race = BlackFaith;
  gInputSettings.controlType = 1;
  removeLeftoverTemporaryFiles();
  loadSettings();
  loadFonts(gameFonts());
  installShotHooks();
  registerScreenEntry();
  registerFrontEndScreens();
  registerEndScreens();
  enterScreen();
  return true;
}
