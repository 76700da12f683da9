#pragma once
// The screen state machine: exactly one screen runs per frame. A screen leaves by naming its
// successor in pendingScreen and fading out; when the picture is dark the dispatcher leaves it,
// makes the successor current and enters that one.

enum ScreenState {
  MainMenu = 0,
  RaceSelect = 1,
  Playing = 2,
  Ending = 3,
  Credits = 4,
  SurvivalResult = 9,
  ResumeGame = 10,
};

const char* screenName(int screen);

struct ShellState {
  int screen = MainMenu;
  int pendingScreen = MainMenu;
  bool quitRequested = false;
  bool windowActive = true;
  bool fullscreen = true;
  bool returnToMenu = false;
};

extern ShellState gShell;

// One screen of the game, as its subsystem registers it. Every part is optional.
//  enter: loads and resets what the screen shows; runs inside the game's common entry (the world
//         emptied before it, the common lights and render state after it).
//  frame: one frame of the screen: input, simulation, drawing and stepping the fade. A screen
//         that wants to leave calls requestScreen; the dispatcher completes the switch.
//  leave: releases what only this screen used, before the successor is entered.
struct ScreenModule {
  void (*enter)() = nullptr;
  void (*frame)() = nullptr;
  void (*leave)() = nullptr;
};

void registerScreen(int screen, const ScreenModule& module);
const ScreenModule& screenModule(int screen);

// The dispatcher: one frame of the current screen, then the switch rules. Always returns true.
bool runFrame();

// Leaves the current screen: names the successor and starts a fade-out.
void requestScreen(int successor);

// When the pending screen is one of the current screen's successors and the picture is dark:
// leave the current screen, make the successor current and enter it. Returns true when it
// switched. The dispatcher runs it after every frame of a menu-like screen.
bool completeScreenSwitch();

// Leaves the current screen and enters `screen` at once, without a fade (start-up's quick start).
void switchScreen(int screen);

// Prepares the current screen after a switch (start-up uses it for the first screen too).
void enterScreen();
// The game's entry of a screen: the common part around the module's own enter. Installed by
// start-up; without one a screen only starts its fade-in (unit tests of the machine).
using ScreenEntry = void (*)(int screen);
void setScreenEntry(ScreenEntry entry);

// Whether `to` is a successor the screen `from` switches to by itself.
bool isSuccessor(int from, int to);
