#include "core/stable_math.h"

#include <cmath>
#include <limits>

namespace {

// pi/2 split into pieces whose products with a quadrant count stay exact (the leading piece has
// 33 significant bits), so the reduced argument keeps its accuracy.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiMiddle = 6.07710050630396597660e-11;
constexpr double kHalfPiLow = 2.02226624879595063154e-21;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kHalfPi = 1.57079632679489655800e+00;

constexpr double inverseFactorial(int n) {
  double factorial = 1.0;
  for (int i = 2; i <= n; ++i) factorial *= i;
  return 1.0 / factorial;
}

// Taylor series on |r| <= pi/4: the first term left out is below 1e-24 there.
double sinKernel(double r) {
  const double r2 = r * r;
  double sum = inverseFactorial(21);
  for (int n = 19; n >= 3; n -= 2) sum = (n % 4 == 3 ? -inverseFactorial(n) : inverseFactorial(n)) + r2 * sum;
  return r + r * r2 * sum;
}

double cosKernel(double r) {
  const double r2 = r * r;
  double sum = inverseFactorial(22);
  for (int n = 20; n >= 4; n -= 2) sum = (n % 4 == 2 ? -inverseFactorial(n) : inverseFactorial(n)) + r2 * sum;
  return 1.0 - (0.5 * r2 - r2 * r2 * sum);
}

struct Reduced {
  double r;      // the argument less a whole number of quarter turns, in -pi/4..pi/4
  int quadrant;  // that number of quarter turns, modulo 4
};

Reduced reduce(double x) {
  const double turns = std::nearbyint(x * kTwoOverPi);
  const double r = ((x - turns * kHalfPiHigh) - turns * kHalfPiMiddle) - turns * kHalfPiLow;
  const long long whole = static_cast<long long>(std::fmod(turns, 4.0));
  return {r, int((whole % 4 + 4) % 4)};
}

double sinOfQuadrant(const Reduced& reduced) {
  switch (reduced.quadrant) {
    case 0: return sinKernel(reduced.r);
    case 1: return cosKernel(reduced.r);
    case 2: return -sinKernel(reduced.r);
    default: return -cosKernel(reduced.r);
  }
}

// Series for |x| <= tan(pi/16) (about 0.199): the first term left out is below 1e-19.
double atanSeries(double x) {
  const double x2 = x * x;
  double sum = 0.0;
  for (int n = 27; n >= 3; n -= 2) sum = (n % 4 == 3 ? -1.0 : 1.0) / n + x2 * sum;
  return x + x * x2 * sum;
}

// atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))): twice halves any angle of 0..pi/4 into 0..pi/16.
double atanOfUnit(double x) {
  for (int i = 0; i < 2; ++i) x = x / (1.0 + std::sqrt(1.0 + x * x));
  return 4.0 * atanSeries(x);
}

}  // namespace

double stableSin(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  // Below 2^-27 the sine rounds to the argument itself (and keeps the sign of zero).
  if (std::fabs(radians) < 0x1p-27) return radians;
  return sinOfQuadrant(reduce(radians));
}

double stableCos(double radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<double>::quiet_NaN();
  Reduced reduced = reduce(radians);
  reduced.quadrant = (reduced.quadrant + 1) % 4;
  return sinOfQuadrant(reduced);
}

double stableAtan(double x) {
  if (std::isnan(x)) return x;
  const double magnitude = std::fabs(x);
  const double angle = magnitude <= 1.0 ? atanOfUnit(magnitude) : kHalfPi - atanOfUnit(1.0 / magnitude);
  return std::copysign(angle, x);
}

double stableAsin(double x) {
  const double magnitude = std::fabs(x);
  if (!(magnitude <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
  if (magnitude == 1.0) return std::copysign(kHalfPi, x);
  return stableAtan(x / std::sqrt((1.0 - x) * (1.0 + x)));
}
