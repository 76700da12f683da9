#pragma once
// What the gameplay frame shows of the world, taken by the update passes at the moment each
// object is shown: a rock before it moves, a ship after its flight, the shields and status bars
// before the missiles strike, the particle pool as it stands once the missiles have flown. The
// draw step then submits exactly that, so what is seen does not depend on when the GL work runs.
#include <array>

#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"

// A ship's shield bubble and status bar as they stand once its shield faded or recharged.
struct ShipOverlay {
  Ship ship;
  bool bubble = false;
  bool bar = false;
};

// The player's ship, its shield bubble and its invincibility glow.
struct PlayerView {
  PlayerShip ship;
  bool shown = false;
  bool shield = false;
  int invincibilityTimer = 0;
};

struct DrawList {
  int rockCount = 0;
  std::array<Rock, kRockSlots> rocks;
  int itemCount = 0;
  std::array<BonusItem, kBonusItemSlots> items;
  int shipCount = 0;
  std::array<Ship, kShipSlots> ships;
  int overlayCount = 0;
  std::array<ShipOverlay, kShipSlots> overlays;
  PlayerView player;
  int missileCount = 0;
  std::array<Missile, kMissileSlots> missiles;
  int particleCount = 0;  // the particles of slots 0 .. particleCount - 1 are drawn
};

extern DrawList gDrawList;

// Nothing to show (every frame starts so).
void clearDrawList(DrawList& list);

// Each pass shows every object once, so no table overflows.
inline void showRock(DrawList& list, const Rock& rock) { list.rocks[std::size_t(list.rockCount++)] = rock; }
inline void showItem(DrawList& list, const BonusItem& item) { list.items[std::size_t(list.itemCount++)] = item; }
inline void showShip(DrawList& list, const Ship& ship) { list.ships[std::size_t(list.shipCount++)] = ship; }
inline void showMissile(DrawList& list, const Missile& missile) {
  list.missiles[std::size_t(list.missileCount++)] = missile;
}

// The world as it stands, shown whole: what a frame that simulates nothing (the game paused)
// draws.
void showStillWorld(DrawList& list);

// The ships, then their shield bubbles and status bars.
void drawShownShips(const DrawList& list);
// Submits the list: rocks, bonus items, ships, shield bubbles and status bars, the player's ship,
// missiles, then the particles.
void drawShownWorld(const DrawList& list);
