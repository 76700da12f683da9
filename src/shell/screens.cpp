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

ScreenModule gModules[11] = {};
ScreenEntry gEntry = nullptr;

bool knownScreen(int screen) {
  switch (screen) {
    case MainMenu: case RaceSelect: case Playing: case Ending: case Credits: case SurvivalResult: case ResumeGame:
      return true;
    default:
      return false;
  }
}

// A screen whose subsystem has not registered its frame: it reads input, shows the cleared
// picture and follows the fade protocol, so switching and quitting still work.
void emptyScreenFrame() {
  pollInput();
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stepFade(gFrameClock.frameStep);
}

void runScreen(int screen) {
  if (auto frame = gModules[screen].frame) frame();
  else emptyScreenFrame();
}

void leaveScreen(int screen) {
  if (auto leave = gModules[screen].leave) leave();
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

void registerScreen(int screen, const ScreenModule& module) {
  if (knownScreen(screen)) gModules[screen] = module;
}

const ScreenModule& screenModule(int screen) {
  static const ScreenModule kNone;
  return knownScreen(screen) ? gModules[screen] : kNone;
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
  if (isPlayScreen(screen)) afterPlayFrame();
  else completeScreenSwitch();
  return true;
}

void requestScreen(int successor) {
  gShell.pendingScreen = successor;
  startFade(FadeMode::FadeOut);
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
