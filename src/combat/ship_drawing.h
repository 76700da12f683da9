#pragma once
// How ships look: the class models, asteroids flown as ships, the boss, the shield bubbles and
// status bars over AI ships, and the player's ship with its cloak, shield and invincibility glow.
#include "combat/draw_list.h"
#include "combat/ship.h"
#include "core/render_state.h"

// Ships are solid models: depth-tested so their own faces sort, lit, normally blended.
inline constexpr RenderState kShipState{
    .lighting = true, .blending = true, .texturing = true, .depthTest = true, .depthWrite = true};

// Lit with material 4: the state every ship is drawn in.
void beginShipPass();
// Within the view volume (a boss with a margin for its size).
bool shipInView(const Ship& ship);
// Shows the ship as it stands; a lit boss's hit flash then runs down.
void showShipAndFadeFlash(DrawList& list, Ship& ship);
void drawShip(const Ship& ship);
// Draws the ships in the ship pass: those of each class in one batch, then asteroids, the boss
// and cloaked allies one by one in their order.
void drawShips(const Ship* ships, int count);

// A recently hit shield that is still up shows its bubble.
bool bubbleShowing(const Ship& ship);
// Shows what a ship in view carries: its bubble when asked and its status bar (none on
// asteroids and cloaked enemies).
void showOverlay(DrawList& list, const Ship& ship, bool bubble);
// Fades the bubbles of recently hit shields, recharges the others and shows the bubbles and
// status bars (gDrawList).
void fadeOrRechargeShields(ShipTable& table);
// Bubbles and status bars in their order, the bars between two bubbles in one batch.
void drawShipOverlays(const ShipOverlay* overlays, int count);

// The frame of a status bar, in the colour of the ship's side.
struct BarColour {
  float red, green, blue;
};
BarColour barFrameColour(int shipClass);
// Length of a ship's status bar: the shield while it is up, else the hull, 4 units when full
// (14 for the boss).
float statusBarLength(const Ship& ship);

// The player's bubble shows while a recent hit flashes on a shield still up, and not once dying.
bool playerShieldShowing(const PlayerShip& player);
void showPlayer(DrawList& list, const PlayerShip& player, bool shield, int invincibilityTimer);
// While the player's ship is shown its cloak shimmer and shield bubble fade; then it is shown.
void showPlayerAndFadeEffects(DrawList& list);
void drawPlayerShip(const PlayerView& view);
void drawPlayerShield(const PlayerView& view);
void drawInvincibilityGlow(const PlayerView& view);
