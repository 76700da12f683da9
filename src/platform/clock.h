#pragma once
// The game's millisecond clock. Normally the system's; with a fixed step (deterministic runs,
// replays and timedemos) it is a virtual clock that moves only when the main loop advances it.
#include <cstdint>

namespace platform {

uint32_t milliseconds();

void useFixedClock(bool fixed);
bool fixedClock();
// Sets the virtual clock (fixed clock only).
void setFixedClock(uint32_t ms);

// Wall-clock time in microseconds for measurements (frame-time statistics), never for the game.
uint64_t wallMicroseconds();

}  // namespace platform
