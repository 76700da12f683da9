#pragma once
#include "core/screens.h"

// The dispatcher of the screen table: runs the current screen's frame, then performs the switch
// a screen requested, leaving and entering screens through their modules. It alone writes the
// current screen.

// The dispatcher: one frame of the current screen, then the requested switch. Always returns true.
bool runFrame();

// When the pending screen is one of the current screen's successors and the picture is dark (or
// the switch was asked for at the frame's end): leave the current screen, make the successor
// current and enter it. Returns true when it switched. The dispatcher runs it after every frame.
bool completeScreenSwitch();

// Leaves the current screen and enters `screen` at once, without a fade (start-up's quick start).
void switchScreen(int screen);

// Makes `screen` the first one and enters it, leaving none (start-up; a test's starting screen).
void startScreen(int screen, Switch how = Switch::AfterFade);

// Makes `screen` current as it stands, neither leaving nor entering one (a timedemo dresses its
// own scene).
void adoptScreen(int screen);

// Prepares the current screen after a switch (start-up uses it for the first screen too).
void enterScreen();

// The game's entry of a screen: the common part around the module's own enter. Installed by
// start-up; without one a screen only starts its fade-in (unit tests of the machine).
using ScreenEntry = void (*)(int screen, Switch how);
void setScreenEntry(ScreenEntry entry);
