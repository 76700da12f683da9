#pragma once
// The supply spheres of a Collect mission: drawn while in view, with a pulsing glow, and taken
// when the player flies through one that is shown.
#include "core/mission.h"
#include "render/frustum.h"

// An item is shown while it is not taken and a sphere of radius 2 around it is in view; only a
// shown item can be collected.
bool supplyItemShown(const Mission& mission, int item, const Frustum& frustum);

// Once per running gameplay frame for a Collect mission: shows the items in view, collects the
// shown ones the player touches (completing the mission with the last) and turns the spheres.
void updateItems();
// Shows the items in view as they stand (a frame that simulates nothing).
void showSupplyItems(const Mission& mission);
// The items last shown, with their pulsing glows.
void drawSupplyItems();
