#include "core/random.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t InitialState = 1;
std::uint32_t gRandState = InitialState;
// gameRand returns values below this.
constexpr int RandRange = 32768;

}  // namespace

int gameRand() {
  gRandState = gRandState * 214013u + 2531011u;
  return static_cast<int>((gRandState >> 16) & 0x7FFFu);
}

void resetGameRand() { gRandState = InitialState; }

float randomStep(float min, float max, float step) {
  // The count of values comes from the quotient of the float inputs taken in double precision:
  // a float step of 0.1 is slightly above a tenth, so (0, 1, 0.1) gives 9.99999985 -> 10 values.
  // Arguments outside the contract (max < min, step <= 0, NaN) yield min instead of a division
  // by zero; counts above the generator's range behave alike, so they are capped there.
  const double quotient = (static_cast<double>(max) - min) / step;
  const double bounded = quotient >= 0.0 ? std::fmin(quotient, static_cast<double>(RandRange)) : 0.0;
  const int count = static_cast<int>(std::trunc(bounded)) + 1;
  const int index = gameRand() % count;
  return static_cast<float>(min + static_cast<double>(step) * index);
}

Vec3 randomVec3(const Vec3& lo, const Vec3& hi) {
  constexpr float Step = 0.1f;
  Vec3 result;
  result.z = randomStep(lo.z, hi.z, Step);
  result.y = randomStep(lo.y, hi.y, Step);
  result.x = randomStep(lo.x, hi.x, Step);
  return result;
}
