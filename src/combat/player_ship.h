#pragma once
// The player's ship: one record, not a slot of the ship table.
#include "render/vec.h"

struct PlayerShip {
  Vec3 position;
  Vec3 velocity;
  Vec3 direction;     // (-sin h, cos h) / 100 of the heading h
  float heading = 0;  // degrees 0..360, 0 along +y, 90 along -x
};

extern PlayerShip gPlayer;

// Sets the heading and the direction that goes with it (from the degree tables).
void setPlayerHeading(PlayerShip& player, float heading);
