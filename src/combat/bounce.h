#pragma once
#include "core/vec.h"

// Collision response between two bodies: the part of velocity along the line from other to
// position is replaced by 1.5 times the other velocity's part along that line, and the result
// is kept in the arena plane (z = 0).
void bounceVelocity(Vec3& velocity, const Vec3& otherVelocity, const Vec3& position, const Vec3& otherPosition);
