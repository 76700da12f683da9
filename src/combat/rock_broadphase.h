#pragma once
// The broadphase of the rock update: grids of the ships and missiles, built when the rock walk
// starts. During the walk ships and missiles do not move and none appear; they only end, which
// the exact tests see. The searches give exactly what the walk over every slot in order finds.
#include <array>

#include "combat/missiles.h"
#include "combat/rocks.h"

void buildRockBroadphase();

// The lowest ship slot the rock touches, or -1.
int broadphaseShipForRock(const Rock& rock);

// The missile slots the rock touches, lowest first.
struct MissileContacts {
  std::array<int, kMissileSlots> slots;
  int count = 0;
};
void broadphaseMissilesForRock(const Rock& rock, MissileContacts& contacts);
