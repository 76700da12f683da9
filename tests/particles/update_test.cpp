/*
 * Checks one pass of updateParticles: movement, ageing, death by running out of alpha, removal and
 * the choice of time step. Each test fills a private pool, runs one or more updates with a chosen
 * step and reads the slots afterwards. A step of 100 is one dt unit, the unit in which speeds and
 * lives count, while age counts the raw step. Removal moves the last particle into the freed slot,
 * so slot numbers do not identify particles across an update.
 */
#include <gtest/gtest.h>

#include "combat/weapons.h"
#include "particle_test_support.h"

namespace {

// Particle i moves along x at speed i + 1, so a second update of one slot shows in its position.
std::unique_ptr<ParticleSystem> tenMovingParticles() {
  auto pool = makePool();
  // The y coordinate holds the index and has no speed, so it still tells which particle sits in a
  // slot after removals.
  for (int i = 0; i < 10; ++i) emitPlain(*pool, {0, static_cast<float>(i), 0}, {static_cast<float>(i + 1), 0, 0});
  return pool;
}

TEST(ParticleUpdate, SwapRemovalMovesTheLastParticleInAndUpdatesItOnce) {
  auto pool = tenMovingParticles();
  // Life 100 takes 0.01 of alpha per dt unit, so 0.001 does not survive a single one.
  pool->particles[3].alpha = 0.001f;         // dies in this update
  updateParticles(*pool, plainStep(100.0));  // one dt unit
  ASSERT_EQ(pool->count, 9);
  const Particle& moved = pool->particles[3];
  EXPECT_FLOAT_EQ(moved.position.y, 9.0f);   // particle 9
  EXPECT_FLOAT_EQ(moved.position.x, 10.0f);  // moved once by its speed 10
  for (int i : {0, 1, 2, 4, 8}) EXPECT_FLOAT_EQ(pool->particles[i].position.x, static_cast<float>(i + 1)) << i;
}

TEST(ParticleUpdate, ARemovedSlotIsProcessedAgainSoAChainOfDeathsEmptiesIt) {
  auto pool = tenMovingParticles();
  pool->particles[3].alpha = 0.001f;
  pool->particles[9].alpha = 0.001f;  // moved into slot 3, dies there too
  pool->particles[8].alpha = 0.001f;  // then this one
  updateParticles(*pool, plainStep(100.0));
  // Slot 3 takes in particle 9, then 8, then 7, which lives. Three deaths leave seven, and
  // particle 7 has moved once by its speed of 8.
  ASSERT_EQ(pool->count, 7);
  EXPECT_FLOAT_EQ(pool->particles[3].position.y, 7.0f);
  EXPECT_FLOAT_EQ(pool->particles[3].position.x, 8.0f);
}

TEST(ParticleUpdate, DeathEffectsAppendedDuringThePassAreUpdatedInIt) {
  auto pool = makePool();
  emitPlain(*pool, {5, 5, 0}, {}, PlainGlow, 0, 0, DeathEffect::HarmlessFragments);
  pool->particles[0].alpha = 0.001f;
  updateParticles(*pool, plainStep(100.0));
  ASSERT_EQ(pool->count, 4);  // the four fragments, each aged and moved once
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pool->particles[i].age, 100) << i;
    EXPECT_NE(pool->particles[i].position.x, 5.0f) << i;
  }
}

// Alpha falls by 0.01 per update, so 90 updates leave 0.1 and an age of 90 * 100 = 9000. Eleven
// more make 101, one past the nominal life, so rounding near zero cannot keep the particle alive.
TEST(ParticleUpdate, LifeCountsInHundredsOfStepUnitsAndFadeOffKeepsTheSpawnAlpha) {
  auto pool = makePool();
  emit(*pool, {.life = 100.0f});
  for (int frame = 0; frame < 90; ++frame) updateParticles(*pool, plainStep(100.0));
  ASSERT_EQ(pool->count, 1);
  EXPECT_NEAR(pool->particles[0].alpha, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(pool->particles[0].alpha0, 1.0f);
  EXPECT_EQ(pool->particles[0].age, 9000);
  for (int frame = 0; frame < 11; ++frame) updateParticles(*pool, plainStep(100.0));
  EXPECT_EQ(pool->count, 0);
}

TEST(ParticleUpdate, AgeIsTruncatedToWholeStepUnits) {
  auto pool = makePool();
  emitPlain(*pool, {}, {});
  updateParticles(*pool, plainStep(2.7));
  updateParticles(*pool, plainStep(2.7));
  // Each step is cut to 2 before it is added, giving 4. Adding first would give 5.4 and then 5.
  EXPECT_EQ(pool->particles[0].age, 4);
}

TEST(ParticleUpdate, NothingMovesWhilePaused) {
  auto pool = tenMovingParticles();
  // Would die in any real update, so the unchanged count shows that the pause stops deaths as well
  // as movement.
  pool->particles[3].alpha = 0.001f;
  ParticleStep step = plainStep(100.0);
  step.paused = true;
  updateParticles(*pool, step);
  EXPECT_EQ(pool->count, 10);
  EXPECT_FLOAT_EQ(pool->particles[5].position.x, 0.0f);
}

struct DistortionCase {
  int hostile;
  float expectedX;
};

TEST(ParticleUpdate, TimeDistortionSlowsOnlyHostileParticlesTenfold) {
  // A hostile value of 0 uses the unscaled step, one dt unit at speed 10. The values 2 and -1 use
  // the frame step of 10, a tenth of a unit, so a negative value counts as hostile too.
  const DistortionCase cases[] = {{0, 10.0f}, {2, 1.0f}, {-1, 1.0f}};
  for (const DistortionCase& c : cases) {
    auto pool = makePool();
    emitPlain(*pool, {}, {10, 0, 0}, PlainGlow, c.hostile);
    ParticleStep step;
    step.unscaledStep = 100.0;
    step.frameStep = 10.0;  // the frame's step already slowed
    step.timeDistortion = true;
    updateParticles(*pool, step);
    EXPECT_FLOAT_EQ(pool->particles[0].position.x, c.expectedX) << c.hostile;
  }
}

TEST(ParticleUpdate, WithoutTimeDistortionEveryParticleUsesTheFrameStep) {
  auto pool = makePool();
  emitPlain(*pool, {}, {10, 0, 0}, PlainGlow, 2);
  ParticleStep step;
  step.unscaledStep = 100.0;
  step.frameStep = 50.0;
  updateParticles(*pool, step);
  // Half a dt unit at speed 10. The unscaled step would have given 10, and an age of 100.
  EXPECT_FLOAT_EQ(pool->particles[0].position.x, 5.0f);
  EXPECT_EQ(pool->particles[0].age, 50);
}

TEST(ParticleUpdate, ColourAndSizeReachTheirEndValuesAtTheEndOfLife) {
  auto pool = makePool();
  emit(*pool,
       {.colour = {0.2f, 1.0f, 0.8f, 0.0f, 0.5f, 0.5f}, .size0 = 8.0f, .size1 = 1.5f, .life = 10.0f, .fade = true});
  // Stopping just short of the end keeps the particle alive to be read: size is 8 - 6.5 * 0.999,
  // about 1.507, within the tolerance of 1.5.
  updateParticles(*pool, plainStep(999.0));  // 9.99 of 10 dt units
  ASSERT_EQ(pool->count, 1);
  EXPECT_NEAR(pool->particles[0].red, 1.0f, 0.01f);
  EXPECT_NEAR(pool->particles[0].green, 0.0f, 0.01f);
  EXPECT_NEAR(pool->particles[0].size, 1.5f, 0.01f);
}

}  // namespace
