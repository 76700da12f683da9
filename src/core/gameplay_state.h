#pragma once
// The frame-wide values of the gameplay frame that the screens and overlays share: where the
// camera looks, the frame step before Time Distortion, the blink value and whether the pause
// menu is open. The simulation's own clocks live with the world.
#include "core/vec.h"

struct GameplayState {
  Vec3 cameraEye;
  Vec3 cameraTarget;
  double unscaledStep = 0.0;  // the frame step before Time Distortion slowed it
  float pulse = 0.0f;         // blink value 0..0.5
  bool pulseRising = true;
  bool paused = false;  // the pause menu is open
};

extern GameplayState gPlay;

// The shared blink value bounces between 0 and 0.5 at 0.0002 per step unit; every screen that
// pulses (menus, briefing, HUD) advances it once per frame.
void advancePulse(double step);
