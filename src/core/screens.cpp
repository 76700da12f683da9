/*
 * Keeps the callbacks of each screen in a table indexed by screen number, and the request to move
 * to another screen. requestScreen only records the successor and may start the fade;
 * gShell.screen is not changed here.
 */
#include "core/screens.h"

#include "core/fade.h"

ShellState gShell;

namespace {

// Sized for the highest screen number, SurvivalResult = 9. The numbers 6 to 8 belong to no screen,
// and knownScreen guards each access.
ScreenModule gModules[10] = {};

}  // namespace

bool knownScreen(int screen) {
  switch (screen) {
    case MainMenu:
    case RaceSelect:
    case Playing:
    case Ending:
    case Credits:
    case SurvivalResult: return true;
    default: return false;
  }
}

const char* screenName(int screen) {
  switch (screen) {
    case MainMenu: return "MainMenu";
    case RaceSelect: return "RaceSelect";
    case Playing: return "Playing";
    case Ending: return "Ending";
    case Credits: return "Credits";
    case SurvivalResult: return "SurvivalResult";
    default: return "Unknown";
  }
}

void registerScreen(int screen, const ScreenModule& module) {
  if (knownScreen(screen)) gModules[screen] = module;
}

const ScreenModule& screenModule(int screen) {
  // All parts are null, so an unknown number yields a module with nothing to run.
  static const ScreenModule kNone;
  return knownScreen(screen) ? gModules[screen] : kNone;
}

bool isSuccessor(int from, int to, Switch how) {
  switch (from) {
    case MainMenu: return to == RaceSelect || (to == Playing && how == Switch::ResumeSaved);
    case RaceSelect: return to != RaceSelect;
    case Playing:
      return to == MainMenu || to == Ending || to == SurvivalResult || (to == Playing && how == Switch::ResumeSaved);
    case Ending: return to == Credits;
    case Credits: return to == MainMenu;
    case SurvivalResult: return to != SurvivalResult;
    default: return false;
  }
}

void requestScreen(int successor, Switch how) {
  gShell.pendingScreen = successor;
  gShell.pendingSwitch = how;
  if (how != Switch::AtFrameEnd) startFade(FadeMode::FadeOut);
}

bool screenSwitchPending() {
  // ResumeSaved counts by itself because a save can be loaded while already Playing, when both
  // screen numbers are equal.
  return gShell.pendingScreen != gShell.screen || gShell.pendingSwitch == Switch::ResumeSaved;
}

bool returningToMenu() { return gShell.pendingScreen == MainMenu && gShell.screen != MainMenu; }

void dropReturnToMenu() {
  if (!returningToMenu()) return;
  // With both numbers equal and the switch no longer ResumeSaved, screenSwitchPending turns false.
  gShell.pendingScreen = gShell.screen;
  gShell.pendingSwitch = Switch::AfterFade;
}
