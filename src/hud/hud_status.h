#pragma once
// The second HUD pass: the hull, shield and energy bars, the Vudariian launcher status, the radio
// message, the selected bonus weapon, the "LEVEL UP!" banner and the experience readout; then
// the level-up check.
#include <array>
#include <string>

#include "combat/player_ship.h"

struct CornerColour {
  float r, g, b;
};

// One bar along the bottom edge: from its left edge, as wide as its fraction of 125 units, with
// the colours of its corners (left-bottom, right-bottom, right-top, left-top).
struct StatusBar {
  float left;
  float width;
  std::array<CornerColour, 4> corners;
};

struct StatusBars {
  std::array<StatusBar, 3> bars;
  int count;  // the Vudariian ship has no energy bar
};

// The hull, the shield and (every side but Vudariian) the ability energy.
StatusBars statusBars(const PlayerShip& player, int race);

// The Vudariian launcher: "RELOADING" while the reload runs, else "READY".
const char* launcherStatus(const PlayerShip& player);
bool launcherReloading(const PlayerShip& player);

// "SPREAD 50" and its siblings for the selected bonus weapon; empty when it has no ammunition.
std::string bonusWeaponReadout(const PlayerShip& player);

// "Kills: %d" in Survival; otherwise "maxed %d" from 300000 on, else "%d/%d" with the next
// level's score.
std::string experienceReadout(bool survival, int score, int nextLevelScore);

// The whole pass, then checkLevelUp.
void drawHudStatus();
