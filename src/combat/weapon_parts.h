#pragma once
// Pieces the weapon files share: whole-degree directions and cooldowns.
#include "combat/world.h"
#include "core/vec.h"
#include "render/particles.h"

// A whole-degree angle (truncated first, then brought into 0..359) of heading + offset.
int wholeDegrees(float heading, float offset);
// The direction of length 0.01 along a whole-degree angle, from the degree tables.
Vec3 degreeDirection(int angle);
// The unit vector at right angles to a direction in the play plane (to its left).
Vec3 perpendicularUnit(const Vec3& direction);

// A cooldown or delay falls by 0.01 per step unit while it is positive.
void countDown(float& timer, double step);
