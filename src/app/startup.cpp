/*
 * Brings the game up in stages around the title screen: pictures are queued for decoding, startUp
 * prepares sound, render state, input, settings and fonts and enters the title, and finishStartUp
 * loads the art that other screens need.
 */
#include "app/startup.h"

#include <span>
#include <vector>

#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "assets/font.h"
#include "assets/image_prefetch.h"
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
#include "frontend/main_menu.h"
#include "persist/settings.h"
#include "persist/user_dirs.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {
bool gRestOfArtPending = false;  // startUp has run and left the rest of the shared art
}  // namespace

void prefetchStartUpImages() {
  std::vector<ImageFile> files;
  for (std::span<const ImageFile> part : {pointerArtImages(), fontImages(), mainMenuImages(), sharedArtImages()})
    files.insert(files.end(), part.begin(), part.end());
  prefetchImages(files);
}

bool startUp() {
  gRestOfArtPending = true;
  if (!audio::initSound(platform::displayHeadless())) return false;
  audio::loadSoundCatalogue();
  initRenderState(kStartUpState);
  initKeyboard();
  initController();
  loadPointerArt();
  createSharedQuadric();
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  buildDegreeTables();
  glEnable(GL_LINE_SMOOTH);
  resetFrameClock();
  // These values go in before loadSettings, so whatever it writes to the same fields wins.
  currentGame().race = BlackFaith;
  gInputSettings.controlType = 1;
  removeLeftoverTemporaryFiles();
  loadSettings();
  loadFonts(gameFonts());
  // Registration must precede startScreen: without an entry the title would only start its
  // fade-in.
  registerScreenEntry();
  registerFrontEndScreens();
  registerEndScreens();
  startScreen(MainMenu);
  return true;
}

void finishStartUp() {
  if (!gRestOfArtPending) return;
  // Cleared before the loading, so that a further call returns at once.
  gRestOfArtPending = false;
  loadSharedArt();
  fillClassSkins();
  compileDisplayLists();
  // Comes last because the pictures of the shared art are among those prefetched.
  endPrefetch();
}
