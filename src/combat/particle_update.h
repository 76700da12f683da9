#pragma once
// The particle pool's update. Combat owns it because the pool carries the shots: every live
// particle ages, fades and moves; a homing shot steers before it moves, a shot is hit-tested after
// it moved, and a dying particle leaves its death effect in the pool. Render only draws the pool.
#include "render/particles.h"

struct ParticleStep {
  double frameStep = 0.0;     // the frame's step, already slowed while Time Distortion runs
  double unscaledStep = 0.0;  // the measured step before Time Distortion
  bool timeDistortion = false;
  bool paused = false;
};

// Ages, moves, homes and hit-tests every live particle; removes the dead ones (spawning their
// death effects, which are updated in the same pass). During Time Distortion hostile particles
// move at a tenth of the unscaled step, all others at the full unscaled step.
void updateParticles(ParticleSystem& system, const ParticleStep& step);
