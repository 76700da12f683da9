#pragma once
// The frame clock: every motion and timer of the game is scaled by the frame step, the elapsed
// milliseconds since the previous frame times 4 (one step unit is a quarter of a millisecond).
#include <cstdint>

struct FrameClock {
  uint32_t lastTime = 0;
  double frameStep = 0.0;
  uint32_t lastTickTime = 0;
  int seconds = 0;
  uint32_t dispatchedStepMs = 0;  // the step the dispatcher measured for the current frame  // about one increment per
                                  // second; the controller re-scan's slow clock
};

extern FrameClock gFrameClock;

void tickFrameClock();
// Starts measuring from now (start-up, just before the first frame).
void resetFrameClock();
