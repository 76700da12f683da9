#pragma once
// The dispatcher of the screen table: runs the current screen's frame, then the switch rules
// (fade-gated switches, the return to the menu, the campaign's end), leaving and entering
// screens through their modules.

// The dispatcher: one frame of the current screen, then the switch rules. Always returns true.
bool runFrame();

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
