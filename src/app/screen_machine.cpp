#include "app/screen_machine.h"

#include "audio/sound_settings.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "platform/gl.h"

namespace {

ScreenEntry gEntry = nullptr;

// A screen whose subsystem has not registered its frame: it reads input, shows the cleared
// picture and follows the fade protocol, so switching and quitting still work.
void emptyScreenFrame() {
  pollInput();
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stepFade(gFrameClock.frameStep);
}

void runScreen(int screen) {
  if (auto frame = screenModule(screen).frame) frame();
  else emptyScreenFrame();
}

void leaveScreen(int screen) {
  if (auto leave = screenModule(screen).leave) leave();
}

// The current screen gives way to `successor`, which is entered at once.
void enterSuccessor(int successor) {
  leaveScreen(gShell.screen);
  gShell.screen = successor;
  enterScreen();
}

bool isPlayScreen(int screen) { return screen == Playing || screen == ResumeGame; }

// The dispatcher's tests after a gameplay frame, in their order.
void afterPlayFrame() {
  if (gShell.returnToMenu && screenDark()) {
    enterSuccessor(MainMenu);
  } else if (campaignWon(currentGame())) {
    // The last mission was won and the picture is already dark: no further level is loaded.
    audio::soundSettings.musicOn = true;
    enterSuccessor(Ending);
  } else if ((gShell.screen == ResumeGame || gShell.screen == SurvivalResult) && screenDark()) {
    // The gameplay frame has already named the screen; the play screen leaves nothing behind.
    enterScreen();
  }
}

}  // namespace

void setScreenEntry(ScreenEntry entry) { gEntry = entry; }

bool runFrame() {
  tickFrameClock();
  gFrameClock.dispatchedStepMs = uint32_t(gFrameClock.frameStep / 4.0);
  int screen = gShell.screen;
  if (!knownScreen(screen)) return true;
  runScreen(screen);
  if (isPlayScreen(screen)) afterPlayFrame();
  else completeScreenSwitch();
  return true;
}

bool completeScreenSwitch() {
  if (gShell.pendingScreen == gShell.screen || !isSuccessor(gShell.screen, gShell.pendingScreen)) return false;
  if (!screenDark()) return false;
  enterSuccessor(gShell.pendingScreen);
  return true;
}

void switchScreen(int screen) { enterSuccessor(screen); }

void enterScreen() {
  gShell.pendingScreen = gShell.screen;
  if (gEntry) gEntry(gShell.screen);
  else startFade(FadeMode::FadeIn);
  tickFrameClock();
}
