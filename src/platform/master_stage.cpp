#include "platform/master_stage.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kFullScale = 32768.0f;

// Rounds half away from zero, as std::lround does, without its library call: a float's value
// plus one half is exact in a double, so truncating the sum rounds the float exactly.
std::int16_t toSample(float value) {
  const double exact = value;
  return static_cast<std::int16_t>(static_cast<long>(exact + std::copysign(0.5, exact)));
}

// Unchanged up to the knee; above it a tanh curve that leaves the knee with slope 1 and flattens
// towards the ceiling, so loud peaks are rounded off instead of cut.
float softLimit(float level) {
  const float magnitude = std::fabs(level);
  if (magnitude <= kLimiterKnee) return level;
  constexpr float room = kLimiterCeiling - kLimiterKnee;
  return std::copysign(kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room), level);
}

}  // namespace

std::int16_t withHeadroom(std::int16_t sample) { return toSample(float(sample) * kVoiceHeadroom); }

void storeWithHeadroom(std::int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) samples[i] = withHeadroom(samples[i]);
}

std::int16_t masterSample(std::int16_t mixed) {
  const float level = float(mixed) / kVoiceHeadroom / kFullScale;
  return toSample(softLimit(level) * kFullScale);
}

void applyMasterStage(std::int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) samples[i] = masterSample(samples[i]);
}

}  // namespace platform
