#pragma once
// The frame-wide values of the gameplay frame that other subsystems read.
#include "render/vec.h"

struct GameplayState {
  Vec3 cameraEye;
  Vec3 cameraTarget;
  float cameraLift = 0.0f;
  double unscaledStep = 0.0;
  bool paused = false;
};

extern GameplayState gPlay;
