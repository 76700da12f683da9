#include "app/screen_machine.h"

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

}  // namespace

void setScreenEntry(ScreenEntry entry) { gEntry = entry; }

bool runFrame() {
  tickFrameClock();
  gFrameClock.dispatchedStepMs = uint32_t(gFrameClock.frameStep / 4.0);
  if (!knownScreen(gShell.screen)) return true;
  runScreen(gShell.screen);
  completeScreenSwitch();
  return true;
}

bool completeScreenSwitch() {
  if (!screenSwitchPending() || !isSuccessor(gShell.screen, gShell.pendingScreen, gShell.pendingSwitch)) return false;
  if (gShell.pendingSwitch != Switch::AtFrameEnd && !screenDark()) return false;
  enterSuccessor(gShell.pendingScreen);
  return true;
}

void switchScreen(int screen) { enterSuccessor(screen); }

void startScreen(int screen, Switch how) {
  gShell.screen = screen;
  gShell.pendingSwitch = how;
  enterScreen();
}

void adoptScreen(int screen) {
  gShell.screen = gShell.pendingScreen = screen;
  gShell.pendingSwitch = Switch::AfterFade;
}

void enterScreen() {
  const Switch how = gShell.pendingSwitch;
  gShell.pendingScreen = gShell.screen;
  gShell.pendingSwitch = Switch::AfterFade;
  if (gEntry) gEntry(gShell.screen, how);
  else startFade(FadeMode::FadeIn);
  tickFrameClock();
}
