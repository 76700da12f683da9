#pragma once
// The radar square in the upper right corner of the HUD: the player in its centre, rocks,
// supply spheres and ships around it, a world point mapped by its offset from the player.
#include "combat/ship.h"
#include "core/vec.h"

// Where a world point lands on the radar, and whether it lies inside the radar window.
struct RadarSpot {
  bool visible = false;
  float x = 0;
  float y = 0;
};
RadarSpot radarSpot(float worldX, float worldY, const Vec3& player);

struct RadarColour {
  float r = 1, g = 1, b = 1;
};
// A live ship's colour on the radar: asteroid ships magenta, the others by class (the side
// colours), the boss orange.
RadarColour radarShipColour(const Ship& ship);

// The radar background, the player, every live rock, the untaken supply spheres of a Collect
// mission and every live ship.
void drawRadar();
