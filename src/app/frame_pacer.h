#pragma once
// Holds the main loop to a frame rate when the buffer swap does not (vsync off, or not honoured
// by the driver), so that a menu does not draw as fast as the machine allows.
#include <cstdint>

struct RunOptions;

constexpr int kUnknownRefreshCap = 144;  // frames per second when the display does not tell its rate

// Frames per second to hold to, 0 for every frame. --max-fps always wins; otherwise every frame
// is drawn when vsync is switched off, in timedemos and in fixed-clock runs (fixed steps and
// replays, which tests run as fast as they can); anything else holds to the display's rate.
int frameRateCap(const RunOptions& options, int refreshRate);

struct FramePacer {
  uint64_t periodUs = 0;     // 0: no cap
  uint64_t lastStartUs = 0;  // when the previous frame began
};

FramePacer makeFramePacer(int framesPerSecond);
// How long the frame that could begin at nowUs waits: until one period after the previous
// frame began. A frame less than a tenth of a period early does not wait at all, so a swap that
// already waits for the display is never held back further.
uint64_t frameDelayUs(const FramePacer& pacer, uint64_t nowUs);
// Waits as frameDelayUs says, then marks the beginning of the next frame.
void paceFrame(FramePacer& pacer);
