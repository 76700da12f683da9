#pragma once
// The broadphase of the shot hit test: grids of the rocks, missiles and ships, built at the
// start of a particle pass. During the pass nothing moves; ships and missiles only end (their
// exact tests see that) and rocks may split into new slots, which destroyRock reports. The
// searches give exactly the slot the walk over every slot in order finds first.
#include "render/particles.h"

void buildShotBroadphase();
void dropShotBroadphase();
bool shotBroadphaseReady();

// A rock has been placed in this slot while the broadphase was ready (a split piece).
void noteRockPlaced(int slot);

// The lowest slot of each kind the shot touches, or -1.
int broadphaseRock(const Particle& shot);
int broadphaseMissile(const Particle& shot);
int broadphaseShip(const Particle& shot);
