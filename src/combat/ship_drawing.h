#pragma once
// How ships look: the class models, asteroids flown as ships, the boss, the shield bubbles and
// status bars over AI ships, and the player's ship with its cloak, shield and invincibility glow.
#include "combat/ship.h"

// Lit with material 4: the state every ship is drawn in.
void beginShipPass();
void drawShip(Ship& ship);
// Marks which live ships are in view and draws those: what the ship pass shows while no ship
// moves (the game paused or the briefing up).
void drawShipsInView(ShipTable& table);

// Fades the bubbles of recently hit shields and draws them, then the status bars.
void drawShieldsAndBars(ShipTable& table);

// The frame of a status bar, in the colour of the ship's side.
struct BarColour {
  float red, green, blue;
};
BarColour barFrameColour(int shipClass);
// Length of a ship's status bar: the shield while it is up, else the hull, 4 units when full
// (14 for the boss).
float statusBarLength(const Ship& ship);

void drawPlayerShip();
void drawPlayerShield();
void drawInvincibilityGlow();
