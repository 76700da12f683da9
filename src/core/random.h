#pragma once
// The game's only random source: the linear congruential generator of the Windows C runtime,
// never seeded, so every run draws the same sequence.
#include "core/vec.h"

// Returns 0..32767.
int gameRand();
// Puts the generator back at the start of its sequence (tests, deterministic scenes).
void resetGameRand();

// One of min, min + step, ..., min + (k - 1) * step with k = trunc((max - min) / step) + 1.
// Callers pass max >= min and step > 0.
float randomStep(float min, float max, float step);

// Each component drawn by randomStep with step 0.1, in the order z, y, x.
Vec3 randomVec3(const Vec3& lo, const Vec3& hi);
