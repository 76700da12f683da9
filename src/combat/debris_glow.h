#pragma once
// The glowing debris of explosions and broken rocks: pale green fading to orange, every jitter
// drawn, fading out; most of it shrinks to 1.5 over 35 dt units. Each use places it and sets its
// start size and alpha.
#include "render/particles.h"

inline constexpr ParticleSpec kDebrisGlow{.colour = {0.8f, 1, 0.8f, 0.5f, 0.8f, 0},
                                          .size1 = 1.5f,
                                          .life = 35,
                                          .jitterPosition = true,
                                          .jitterVelocity = true,
                                          .jitterSize = true,
                                          .jitterColour = true,
                                          .fade = true};
