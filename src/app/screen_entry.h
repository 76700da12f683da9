#pragma once
// The screen entry shared by every screen, and the entries of the screens that run a mission:
// Playing starts a new game, or continues the one a save slot loaded; both dress the player's side
// and load the level.
#include "app/options.h"
#include "core/screens.h"

// Makes enterGameScreen the screen entry and registers the screens that run a mission; start-up
// calls it before entering the first screen.
void registerScreenEntry();

// The entry of any screen after a switch: the common part (the world emptied, the player at the
// origin, a fade-in), the screen module's own enter (or resume), then the common lights and render state.
void enterGameScreen(int screen, Switch how);

// The hull and shield hit radii of the side's ship.
struct SideRadii {
  float shield;
  float hull;
};
SideRadii sideRadii(int race);

// Exhaust offset of the side's ship in hundredths of a unit; the Vudariian ship's differs
// between a new and a resumed game.
float sideExhaustOffset(int race, bool resumed);

// The --mission and --survival jump: a new game on the side, level and difficulty, entered as
// the screen entry of Playing enters it from the side selection. Runs after start-up.
void startQuickGame(const QuickStart& start);
