#pragma once
// The side selection: four side panels, the hovered one under a pulsing box with its ship
// turning above it; a click starts the game on that side.
#include "frontend/menu_navigation.h"

struct RaceSelectState {
  float modelSpin = 0.0f;  // degrees, the hovered side's ship
  MenuNavigation navigation;
};

extern RaceSelectState gRaceSelect;

void enterRaceSelect();
void runRaceSelect();
void leaveRaceSelect();
