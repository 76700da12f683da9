/*
 * Turns the options and the display's rate into a frame period, then sleeps off what is left of
 * it, counting from the start time the pacer carries between calls.
 */
#include "app/frame_pacer.h"

#include <chrono>
#include <thread>

#include "app/options.h"
#include "platform/clock.h"

int frameRateCap(const RunOptions& options, int refreshRate) {
  if (options.maxFps) return *options.maxFps;
  const bool everyFrame =
      !options.vsync || !options.timedemo.empty() || options.fixedStepMs || !options.replayFile.empty();
  if (everyFrame) return 0;
  return refreshRate > 0 ? refreshRate : kUnknownRefreshCap;
}

FramePacer makeFramePacer(int framesPerSecond) {
  FramePacer pacer;
  if (framesPerSecond > 0) pacer.periodUs = 1000000 / uint64_t(framesPerSecond);
  pacer.lastStartUs = platform::wallMicroseconds();
  return pacer;
}

uint64_t frameDelayUs(const FramePacer& pacer, uint64_t nowUs) {
  const uint64_t elapsed = nowUs - pacer.lastStartUs;
  // At 144 frames per second the period is 6944 us: 6000 us elapsed waits 944, 6250 waits none. A
  // period of 0 always returns here.
  if (elapsed + pacer.periodUs / 10 >= pacer.periodUs) return 0;
  return pacer.periodUs - elapsed;
}

void paceFrame(FramePacer& pacer) {
  const uint64_t delay = frameDelayUs(pacer, platform::wallMicroseconds());
  if (delay > 0) std::this_thread::sleep_for(std::chrono::microseconds(delay));
  // The clock is read again because the sleep may overrun.
  pacer.lastStartUs = platform::wallMicroseconds();
}
