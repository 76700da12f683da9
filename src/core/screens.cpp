#include "core/screens.h"

#include "core/fade.h"

ShellState gShell;

namespace {

ScreenModule gModules[11] = {};

}  // namespace

bool knownScreen(int screen) {
  switch (screen) {
    case MainMenu:
    case RaceSelect:
    case Playing:
    case Ending:
    case Credits:
    case SurvivalResult:
    case ResumeGame: return true;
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

void requestScreen(int successor) {
  gShell.pendingScreen = successor;
  startFade(FadeMode::FadeOut);
}
