/*
 * Gives elapsed time since program start from a steady clock, which changes to the system time do
 * not move, or a stored value while the fixed clock is on.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {
bool gFixed = false;
uint32_t gVirtualMs = 0;
const auto gStart = std::chrono::steady_clock::now();
}  // namespace

uint32_t milliseconds() {
  if (gFixed) return gVirtualMs;
  auto elapsed = std::chrono::steady_clock::now() - gStart;
  // Wraps to 0 after 2^32 ms, about 49.7 days.
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void useFixedClock(bool fixed) { gFixed = fixed; }
bool fixedClock() { return gFixed; }
void setFixedClock(uint32_t ms) { gVirtualMs = ms; }

uint64_t wallMicroseconds() {
  auto elapsed = std::chrono::steady_clock::now() - gStart;
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

}  // namespace platform
