// The game's own trigonometry: accurate to the last place or two against the C library, exact
// at the angles that matter, and the same bits on every system (checked through fingerprints
// of many results, which a Windows build must reproduce under Wine).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>

#include "core/degree_tables.h"
#include "core/stable_math.h"

namespace {

std::uint64_t bitsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::int64_t ulpsApart(double a, double b) {
  const std::int64_t x = std::int64_t(bitsOf(a)), y = std::int64_t(bitsOf(b));
  return x > y ? x - y : y - x;
}

// FNV-1a over the bit patterns of the results.
struct Fingerprint {
  std::uint64_t hash = 1469598103934665603ull;
  void add(std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      hash ^= (bits >> (8 * i)) & 0xFF;
      hash *= 1099511628211ull;
    }
  }
};

struct Function {
  const char* name;
  double (*ours)(double);
  double (*library)(double);
  double first, step;  // the arguments swept
};

// The libraries themselves are off by up to a few units (Windows' more than Linux's); a wrong
// term or a bad reduction would be off by thousands.
constexpr std::int64_t kMaxUlps = 8;

const Function kFunctions[] = {
    {"sin", stableSin, [](double x) { return std::sin(x); }, -40.0, 0.0004},
    {"cos", stableCos, [](double x) { return std::cos(x); }, -40.0, 0.0004},
    {"atan", stableAtan, [](double x) { return std::atan(x); }, -100.0, 0.001},
    {"asin", stableAsin, [](double x) { return std::asin(x); }, -1.0, 0.00001},
};
constexpr int kSamples = 200000;

TEST(StableMath, AgreesWithTheLibraryToTheLastPlaces) {
  for (const Function& f : kFunctions) {
    std::int64_t worst = 0;
    for (int i = 0; i < kSamples; ++i) {
      const double x = f.first + f.step * i;
      worst = std::max(worst, ulpsApart(f.ours(x), f.library(x)));
    }
    EXPECT_LE(worst, kMaxUlps) << f.name;
  }
}

TEST(StableMath, ExactWhereTheAnswerIsExact) {
  EXPECT_EQ(stableSin(0.0), 0.0);
  EXPECT_EQ(stableCos(0.0), 1.0);
  EXPECT_EQ(stableAtan(0.0), 0.0);
  EXPECT_EQ(stableAsin(1.0), std::numbers::pi / 2);
  EXPECT_EQ(stableAsin(-1.0), -std::numbers::pi / 2);
  EXPECT_EQ(stableAtan(std::numeric_limits<double>::infinity()), std::numbers::pi / 2);
  EXPECT_TRUE(std::signbit(stableSin(-0.0)));
  EXPECT_TRUE(std::isnan(stableAsin(1.0000001)));
  EXPECT_TRUE(std::isnan(stableSin(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(stableAtan(std::numeric_limits<double>::quiet_NaN())));
}

// The fingerprints were taken on Linux; a build for any other system must give the same bits,
// or a replay recorded on one system would drift on the other.
TEST(StableMath, SameBitsOnEverySystem) {
  Fingerprint all;
  for (const Function& f : kFunctions) {
    for (int i = 0; i < kSamples; ++i) all.add(bitsOf(f.ours(f.first + f.step * i)));
  }
  EXPECT_EQ(all.hash, 0x23679235136c82a8ull);
}

TEST(StableMath, DegreeTablesAreTheSameBitsOnEverySystem) {
  buildDegreeTables();
  Fingerprint tables;
  for (int degree = 0; degree < 360; ++degree) {
    std::uint32_t cosine, sine;
    std::memcpy(&cosine, &gCosTable[degree], 4);
    std::memcpy(&sine, &gSinTable[degree], 4);
    tables.add(cosine);
    tables.add(sine);
  }
  EXPECT_EQ(tables.hash, 0xe466b246563eb77eull);
  EXPECT_EQ(gCosTable[0], 1.0f);
  EXPECT_EQ(gSinTable[90], 1.0f);
  EXPECT_EQ(gCosTable[180], -1.0f);
}

}  // namespace
