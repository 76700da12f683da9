/*
 * Turns the platform's millisecond clock into the frame step: 16 ms gives 64.
 */
#include "core/frame_clock.h"

#include "platform/clock.h"

FrameClock gFrameClock;

void tickFrameClock() {
  uint32_t now = platform::milliseconds();
  gFrameClock.frameStep = double(now - gFrameClock.lastTime) * 4.0;
  gFrameClock.lastTime = now;
  // A gap of several seconds between frames still counts as one.
  if (now - gFrameClock.lastTickTime > 1000) {
    gFrameClock.seconds += 1;
    gFrameClock.lastTickTime = now;
  }
}

void resetFrameClock() { gFrameClock.lastTime = platform::milliseconds(); }
