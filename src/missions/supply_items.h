#pragma once
// The supply spheres of a Collect mission: drawn while in view, with a pulsing glow, and taken
// when the player flies through one that is shown.
#include "core/mission.h"
#include "render/frustum.h"

// An item is shown while it is not taken and a sphere of radius 2 around it is in view; only a
// shown item can be collected.
bool supplyItemShown(const Mission& mission, int item, const Frustum& frustum);

// Once per gameplay frame for a Collect mission: draws the shown items, collects the ones the
// player touches (completing the mission with the last) and turns the spheres.
void updateItems();
