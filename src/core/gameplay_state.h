#pragma once
// The frame-wide values of the gameplay frame that other subsystems read.
#include "core/vec.h"

struct GameplayState {
  Vec3 cameraEye;
  Vec3 cameraTarget;
  // Added to the camera height of 80: -60 when a level loads, drawn back into -1..1 while the
  // mission runs, rising while a finished mission fades out.
  float cameraLift = 0.0f;
  double unscaledStep = 0.0;  // the frame step before Time Distortion slowed it
  float pulse = 0.0f;         // blink value 0..0.5
  bool pulseRising = true;
  // Shared rotation clocks in degrees, advanced at 0.3, 0.05, 0.004 and 0.01 per step unit.
  float rapidSpin = 0.0f;
  float fastSpin = 0.0f;
  float slowSpin = 0.0f;
  float mediumSpin = 0.0f;
  int smokeAccumulator = 0;  // damage smoke of the player's ship
  float deathTimer = 0.0f;   // grows from the moment the player's hull reaches 0
  int invincibilityTimer = 0;
  int timeDistortionTimer = 0;  // the whole simulation runs at a tenth while above 0
  bool paused = false;          // the pause menu is open
  float screenFlash = 0.0f;     // set to 0.4 by explosions; the HUD fades it out
};

extern GameplayState gPlay;

inline bool timeDistortionActive() { return gPlay.timeDistortionTimer > 0; }

// The shared blink value bounces between 0 and 0.5 at 0.0002 per step unit; every screen that
// pulses (menus, briefing, HUD) advances it once per frame.
void advancePulse(double step);
