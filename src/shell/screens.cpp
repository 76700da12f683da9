#include "shell/screens.h"

#include "audio/sound_settings.h"
#include "flow/current_game.h"
#include "platform/gl.h"
#include "render/fade.h"
#include "shell/frame_clock.h"
#include "shell/input.h"
#include "shell/render_state.h"

ShellState gShell;

namespace {

ScreenFrame gFrames[11] = {};
ScreenEntry gEntry = nullptr;

bool knownScreen(int screen) {
  switch (screen) {
    case MainMenu: case RaceSelect: case Playing: case Ending: case Credits: case SurvivalResult: case ResumeGame:
      return true;
    default:
      return false;
  }
}

// A screen whose subsystem has not registered its frame yet: it reads input, shows the cleared
// picture and follows the fade protocol, so switching and quitting still work.
void emptyScreenFrame() {
  pollInput();
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stepFade(gFrameClock.frameStep);
  completeScreenSwitch();
}

void runScreen(int screen) {
  ScreenFrame frame = gFrames[screen];
  if (frame) frame();
  else emptyScreenFrame();
}

bool isPlayScreen(int screen) { return screen == Playing || screen == ResumeGame; }

// The dispatcher's tests after a gameplay frame, in their order.
void afterPlayFrame() {
  if (gShell.returnToMenu && screenDark()) {
    gShell.screen = MainMenu;
    enterScreen();
  } else if (currentGame().levelIndex > 13) {
    // The fourteenth mission was won and the picture is already dark: no fifteenth level.
    gShell.screen = Ending;
    audio::soundSettings.musicOn = true;
    enterScreen();
  } else if ((gShell.screen == ResumeGame || gShell.screen == SurvivalResult) && screenDark()) {
    enterScreen();
  }
}

}  // namespace

const char* screenName(int screen) {
  switch (screen) {
    case MainMenu: return "MainMenu";
    case RaceSelect: return "RaceSelect";
    case Playing: return "Playing";
    case Ending: return "Ending";
    case Credits: return "Credits";
    case SurvivalResult: return "SurvivalResult";
    case ResumeGame: return "ResumeGame";
    default: return "Unknown";
  }
}

void setScreenFrame(int screen, ScreenFrame frame) {
  if (knownScreen(screen)) gFrames[screen] = frame;
}

void setScreenEntry(ScreenEntry entry) { gEntry = entry; }

bool isSuccessor(int from, int to) {
  switch (from) {
    case MainMenu: return to == RaceSelect || to == ResumeGame;
    case RaceSelect: return to != RaceSelect;
    case Ending: return to == Credits;
    case Credits: return to == MainMenu;
    case SurvivalResult: return to != SurvivalResult;
    default: return false;
  }
}

bool runFrame() {
  tickFrameClock();
  gFrameClock.dispatchedStepMs = uint32_t(gFrameClock.frameStep / 4.0);
  int screen = gShell.screen;
  if (!knownScreen(screen)) return true;
  runScreen(screen);
  if (screen == RaceSelect) {
    if (gShell.screen != RaceSelect) enterScreen();
  } else if (isPlayScreen(screen)) {
    afterPlayFrame();
  }
  return true;
}

void requestScreen(int successor) {
  gShell.pendingScreen = successor;
  startFade(FadeMode::FadeOut);
}

bool completeScreenSwitch() {
  if (gShell.pendingScreen == gShell.screen || !isSuccessor(gShell.screen, gShell.pendingScreen)) return false;
  if (!screenDark()) return false;
  int leaving = gShell.screen;
  gShell.screen = gShell.pendingScreen;
  // The race selection's switch is entered by the dispatcher, the others here.
  if (leaving != RaceSelect) enterScreen();
  return true;
}

void enterScreen() {
  gShell.pendingScreen = gShell.screen;
  if (gEntry) gEntry(gShell.screen);
  else startFade(FadeMode::FadeIn);
  tickFrameClock();
}
