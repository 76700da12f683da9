#pragma once
// The screen state machine: exactly one screen runs per frame. A screen leaves by naming its
// successor in pendingScreen and fading out; when the picture is dark the successor becomes
// current and enterScreen prepares it.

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

// The per-frame function of each screen. Screens register theirs as their subsystems land;
// an unregistered screen shows a cleared picture and follows the fade protocol only.
using ScreenFrame = void (*)();
void setScreenFrame(int screen, ScreenFrame frame);

// The dispatcher: one frame of the current screen. Always returns true.
bool runFrame();

// Leaves the current screen: names the successor and starts a fade-out.
void requestScreen(int successor);

// End of a screen's frame: when the pending screen is one of this screen's successors and the
// picture is dark, switch to it and enter it. Returns true when it switched.
bool completeScreenSwitch();

// Prepares the current screen after a switch (start-up uses it for the first screen too).
void enterScreen();
using ScreenEntry = void (*)(int screen);
void setScreenEntry(ScreenEntry entry);

// Whether `to` is a successor the screen `from` switches to by itself.
bool isSuccessor(int from, int to);
