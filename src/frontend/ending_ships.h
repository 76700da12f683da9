#pragma once
// The ships of the ending scenes: the Lords of Polis fleet flying home, the lone Earth ship
// passing its world, and the Black Faith swarm circling its station inside a fixed box.
#include "combat/ship.h"

inline constexpr int kLordsFleetSize = 40;
inline constexpr int kBlackFaithSwarmSize = 90;

// The Black Faith swarm stays inside |x| <= 105, -350 <= z <= 30.
struct SwarmBox {
  float halfWidth = 105.0f;
  float nearZ = 30.0f;
  float farZ = -350.0f;
};
inline constexpr SwarmBox kSwarmBox{};

bool insideSwarmBox(const Vec3& position);

// Fills the ship table with the side's ending ships (the Vudariian ending has none).
void placeEndingShips(ShipTable& table, int race);

// One frame of every live ending ship: marked in view, moved by its velocity, the class-0 ship
// trailing exhaust, drawn when in view, and a Black Faith ship that left the box sent in again
// from one of its edges.
void flyEndingShips(ShipTable& table, int race, double frameStep);
