#include <gtest/gtest.h>

#include <set>

#include "core/random.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGameRand(); }
};

TEST_F(RandomTest, GameRandFollowsTheWindowsRuntimeSequence) {
  // The first outputs of that runtime's rand() without srand.
  const int known[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int expected : known) EXPECT_EQ(gameRand(), expected);
  resetGameRand();
  EXPECT_EQ(gameRand(), 41);
}

std::set<float> drawMany(float min, float max, float step) {
  std::set<float> values;
  for (int i = 0; i < 50000; ++i) values.insert(randomStep(min, max, step));
  return values;
}

TEST_F(RandomTest, RandomStepCountsValuesFromTheSinglePrecisionQuotient) {
  // 0.1f is slightly above a tenth: only 0 .. 0.9 can come out, never 1.
  const std::set<float> tenths = drawMany(0.0f, 1.0f, 0.1f);
  EXPECT_EQ(tenths.size(), 10u);
  EXPECT_EQ(*tenths.begin(), 0.0f);
  EXPECT_FLOAT_EQ(*tenths.rbegin(), 0.9f);
  // 0.01f is slightly below a hundredth: 601 values, both ends included.
  const std::set<float> hundredths = drawMany(4.0f, 10.0f, 0.01f);
  EXPECT_EQ(hundredths.size(), 601u);
  EXPECT_EQ(*hundredths.begin(), 4.0f);
  EXPECT_EQ(*hundredths.rbegin(), 10.0f);
  EXPECT_EQ(drawMany(5.0f, 5.0f, 1.0f), std::set<float>{5.0f});
}

TEST_F(RandomTest, RandomStepTakesTheNextGeneratorValueModuloTheCount) {
  // (-1, 1, 0.5) has 5 values; the first draws are 41 % 5 = 1 and 18467 % 5 = 2.
  EXPECT_EQ(randomStep(-1.0f, 1.0f, 0.5f), -0.5f);
  EXPECT_EQ(randomStep(-1.0f, 1.0f, 0.5f), 0.0f);
}

TEST_F(RandomTest, RandomStepOutsideItsContractGivesMinWithoutFaulting) {
  EXPECT_EQ(randomStep(3.0f, 1.0f, 0.5f), 3.0f);
  EXPECT_EQ(randomStep(1.0f, 2.0f, 0.0f), 1.0f);
  EXPECT_EQ(randomStep(1.0f, 2.0f, -0.5f), 1.0f);
  // Each of those still took a draw, keeping the sequence aligned with valid calls.
  EXPECT_EQ(gameRand(), 26500);
  // A count beyond the generator's range is harmless: the draw is the generator value itself.
  resetGameRand();
  EXPECT_EQ(randomStep(0.0f, 1e9f, 1.0f), 41.0f);
}

TEST_F(RandomTest, RandomVec3DrawsZThenYThenX) {
  // Each axis 0..100 in steps of 0.1 has 1000 values: draws 41, 18467, 6334 give z, y, x.
  const Vec3 v = randomVec3(Vec3{0.0f, 0.0f, 0.0f}, Vec3{100.0f, 100.0f, 100.0f});
  EXPECT_FLOAT_EQ(v.z, 4.1f);
  EXPECT_FLOAT_EQ(v.y, 46.7f);
  EXPECT_FLOAT_EQ(v.x, 33.4f);
}

}  // namespace
