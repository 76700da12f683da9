/*
 * Checks the vector operators and helpers against hand-computed values, then the bounce rule built
 * on vectors. Division is driven by a table because its two forms differ near zero. Most
 * comparisons go through `expectVec`, which allows a few units of float rounding per component.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "combat/bounce.h"
#include "core/vec.h"

namespace {

const Vec3 Sample{3.0f, -6.0f, 9.0f};

void expectVec(const Vec3& actual, const Vec3& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// Two expected results are needed: for a divisor near zero, `/` returns the vector unchanged while
// `/=` clears it.
struct DivisionCase {
  float divisor;
  Vec3 quotient;  // a / divisor
  Vec3 inPlace;   // a after a /= divisor
};

void PrintTo(const DivisionCase& c, std::ostream* os) { *os << "divisor " << c.divisor; }

class VecDivision : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(VecDivision, NearZeroDivisorsAreDefined) {
  const DivisionCase& c = GetParam();
  expectVec(Sample / c.divisor, c.quotient);
  Vec3 a = Sample;
  // Copying the result of the assignment shows that the operator yields the updated vector, not
  // the old one.
  const Vec3 returned = (a /= c.divisor);
  expectVec(a, c.inPlace);
  expectVec(returned, c.inPlace);
}

// Divisors of 5e-9 count as zero with either sign, while 1e-7 still divides: 3 / 1e-7 = 3e7.
INSTANTIATE_TEST_SUITE_P(Cases, VecDivision,
                         ::testing::Values(DivisionCase{5e-9f, Sample, {}}, DivisionCase{-5e-9f, Sample, {}},
                                           DivisionCase{0.0f, Sample, {}},
                                           DivisionCase{1e-7f, {3e7f, -6e7f, 9e7f}, {3e7f, -6e7f, 9e7f}},
                                           DivisionCase{-3.0f, {-1.0f, 2.0f, -3.0f}, {-1.0f, 2.0f, -3.0f}}));

TEST(Vec3Ops, ArithmeticCrossDotAndLengths) {
  const Vec3 a{1.0f, 2.0f, 3.0f};
  const Vec3 b{-4.0f, 5.0f, 0.5f};
  expectVec(a + b, {-3.0f, 7.0f, 3.5f});
  expectVec(a - b, {5.0f, -3.0f, 2.5f});
  expectVec(a * 2.0f, {2.0f, 4.0f, 6.0f});
  Vec3 scaled = a;
  expectVec(scaled *= -1.0f, {-1.0f, -2.0f, -3.0f});
  // Written out as products to show the component order; the result is (-14, -12.5, 13).
  expectVec(cross(a, b), {2.0f * 0.5f - 3.0f * 5.0f, 3.0f * -4.0f - 1.0f * 0.5f, 1.0f * 5.0f - 2.0f * -4.0f});
  EXPECT_FLOAT_EQ(dot(a, b), -4.0f + 10.0f + 1.5f);
  EXPECT_FLOAT_EQ(length(Vec3{2.0f, 3.0f, 6.0f}), 7.0f);
  EXPECT_FLOAT_EQ(length2d(3.0f, -4.0f), 5.0f);
  expectVec(Vec3(), {0.0f, 0.0f, 0.0f});
}

// (3, 0, 4) has length 5, giving 0.6 and 0.8. A zero vector has no direction and must come back as
// exact zeros, not NaN.
TEST(Vec3Ops, NormalizeGivesUnitVectorAndKeepsZero) {
  expectVec(normalize(Vec3{3.0f, 0.0f, 4.0f}), {0.6f, 0.0f, 0.8f});
  const Vec3 zero = normalize(Vec3{});
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
  EXPECT_EQ(zero.z, 0.0f);
}

TEST(Vec2Ops, SetAndAdd) {
  Vec2 a{1.0f, 2.0f};
  a.set(-3.0f, 4.5f);
  const Vec2 sum = a + Vec2{1.0f, 0.5f};
  EXPECT_FLOAT_EQ(sum.x, -2.0f);
  EXPECT_FLOAT_EQ(sum.y, 5.0f);
}

TEST(BounceVelocity, ReplacesTheNormalPartAndStaysInThePlane) {
  // Bodies side by side along x: the normal is +x. The own x part (2) goes, 1.5 x the other's
  // x part (-1) comes in; the tangential y part stays and z is dropped.
  Vec3 velocity{2.0f, 3.0f, 7.0f};
  bounceVelocity(velocity, Vec3{-1.0f, 5.0f, 4.0f}, Vec3{10.0f, 0.0f, 0.0f}, Vec3{8.0f, 0.0f, 0.0f});
  expectVec(velocity, {-1.5f, 3.0f, 0.0f});
}

// Equal positions define no normal, so x and y stay as they were and the other body's velocity of
// 9s has no effect. The z part is still dropped.
TEST(BounceVelocity, CoincidentBodiesKeepTheirVelocityInThePlane) {
  Vec3 velocity{2.0f, 3.0f, 1.0f};
  bounceVelocity(velocity, Vec3{9.0f, 9.0f, 9.0f}, Vec3{1.0f, 1.0f, 0.0f}, Vec3{1.0f, 1.0f, 0.0f});
  expectVec(velocity, {2.0f, 3.0f, 0.0f});
}

}  // namespace
