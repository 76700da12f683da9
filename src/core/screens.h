#pragma once
// The screens of the game and the shell's state: exactly one screen runs per frame. A screen
// leaves by naming its successor in pendingScreen and fading out; when the picture is dark the
// dispatcher (the game's screen machine) leaves it, makes the successor current and enters it.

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

// Leaves the current screen: names the successor and starts a fade-out.
void requestScreen(int successor);

// A value of the screen table.
bool knownScreen(int screen);

// Whether `to` is a successor the screen `from` switches to by itself.
bool isSuccessor(int from, int to);
