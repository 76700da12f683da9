#pragma once
// The main loop: dispatch waiting window events, otherwise run one frame, then flush and swap.

// Hooks around each frame, used by headless runs (scripts, screenshots, reports, timedemos).
#include "platform/events.h"

struct FrameHooks {
  void (*onEvent)(long frame, const platform::Event& event) = nullptr;  // before the window procedure
  void (*beforeFrame)(long frame) = nullptr;                            // after events, before the frame runs
  void (*afterFrame)(long frame) = nullptr;                             // after the frame ran, before the swap
  bool (*finished)(long frame) = nullptr;                               // true ends the loop (a frame limit)
  int maxFps = 0;                                                       // the frame rate to hold to, 0 for every frame
};

// Runs until the window closes, the game asks to quit, or the hooks say finished.
// Returns the number of frames run.
long runMainLoop(const FrameHooks& hooks);
