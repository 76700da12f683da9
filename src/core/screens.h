#pragma once
// The screens of the game and the shell's state: exactly one screen runs per frame. A screen
// leaves only by requestScreen, naming its successor and how it is reached; the dispatcher (the
// game's screen machine) performs the switch between frames: it leaves the current screen, makes
// the successor current and enters it.

enum ScreenState {
  MainMenu = 0,
  RaceSelect = 1,
  Playing = 2,
  Ending = 3,
  Credits = 4,
  SurvivalResult = 9,
};

// How a requested screen is reached.
enum class Switch {
  AfterFade,    // the picture fades out; the successor is entered afresh once it is dark
  ResumeSaved,  // the same, entering Playing with the game a save slot has just loaded
  AtFrameEnd,   // the picture is already dark: the successor is entered after this frame
};

const char* screenName(int screen);

struct ShellState {
  int screen = MainMenu;  // written by the screen machine alone
  // The successor a screen asked for, and how it is reached; the current screen when none is.
  int pendingScreen = MainMenu;
  Switch pendingSwitch = Switch::AfterFade;
  bool quitRequested = false;
  bool windowActive = true;
  bool fullscreen = true;
};

extern ShellState gShell;

// One screen of the game, as its subsystem registers it. Every part is optional.
//  enter: loads and resets what the screen shows; runs inside the game's common entry (the world
//         emptied before it, the common lights and render state after it).
//  frame: one frame of the screen: input, simulation, drawing and stepping the fade. A screen
//         that wants to leave calls requestScreen; the dispatcher completes the switch.
//  leave: releases what only this screen used, before the successor is entered.
//  resume: the entry of a screen reached by Switch::ResumeSaved (Playing), in place of enter.
struct ScreenModule {
  void (*enter)() = nullptr;
  void (*frame)() = nullptr;
  void (*leave)() = nullptr;
  void (*resume)() = nullptr;
};

void registerScreen(int screen, const ScreenModule& module);
const ScreenModule& screenModule(int screen);

// Leaves the current screen for `successor`: a later request replaces an earlier one. Every
// switch but AtFrameEnd starts the fade-out.
void requestScreen(int successor, Switch how = Switch::AfterFade);

// Whether a screen has asked to leave and the switch has not been made yet.
bool screenSwitchPending();

// Whether the screen is waiting to go back to the main menu.
bool returningToMenu();

// A new level forgets a return to the main menu the pause menu asked for: the mission goes on.
void dropReturnToMenu();

// A value of the screen table.
bool knownScreen(int screen);

// Whether `to`, reached by `how`, is a successor the screen `from` switches to.
bool isSuccessor(int from, int to, Switch how = Switch::AfterFade);
