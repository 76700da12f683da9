#pragma once
// Moving ships: the player controller (input into heading and velocity, integration, damping
// and the speed limit) and the kinematics every AI ship flies by.
#include "combat/player_ship.h"
#include "combat/ship.h"

struct Mission;

struct FlightKeys {
  bool forward = false, back = false, left = false, right = false;
};

// The four movement queries of the keyboard state (keys, arrows and the controller stick).
FlightKeys heldFlightKeys();

// Control type 0 turns with left and right and thrusts along the heading; control type 1 (the
// heading follows the mouse) pushes in fixed world directions. Thrust is once per frame and
// not scaled by the step.
void steerAndThrust(PlayerShip& player, const FlightKeys& keys, int controlType, float turnRate, double step);
// Highest speed at engine level 1..8: 0.2 .. 0.9.
float playerSpeedLimit(float engineLevel);
// One damping step per 15 accumulated step units at most once per frame, then the speed limit.
void dampAndLimit(PlayerShip& player, double step);
// Draws the camera lift back into the band -1..1 and caps it at 40.
void drawBackCamera(float& lift, double step);

// The whole controller for one frame, on the game's state: steering, thrust, engine sound,
// exhaust, integration, damping and the camera. Runs only while the game runs (not paused); steps
// that move the ship do not run during the briefing or while the player is dying.
void playerController(PlayerShip& player);

// The step a ship of a team moves by: during Time Distortion only the player's side keeps the
// full (unscaled) step.
double shipStep(const Ship& ship);

// AI speed control.
void accelerateShip(Ship& ship, double step);
void decelerateShip(Ship& ship, double step);
void coastShip(Ship& ship);  // no target: 2 % slower each frame

// Heading that points exactly from (x, y) at (targetX, targetY).
float aimingAngle(float x, float y, float targetX, float targetY);

// Heading into direction and velocity, speed clamped, exhaust and motion (the kinematics shared
// by every AI flight mode). Bosses and stationary ships never move.
void moveShip(Ship& ship, int slot, double step);
// Turning away after coming too close to the target, then the kinematics.
void breakAwayFlight(Ship& ship, int slot, double step);
// Flying to the mission's target point; stops when the protected ship has arrived there.
void escortFlight(Ship& ship, int slot, double step, const Mission& mission, const ShipTable& table);
