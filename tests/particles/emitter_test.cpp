/*
 * Checks what an emission writes into a particle pool: the slot it takes, the fields it fills, how
 * its values are jittered, and what happens when the pool is full or the life is not positive. The
 * tests emit into a private pool from makePool and read the slots directly. Exact jitter checks
 * reset the shared game generator, emit, reset it again and repeat the same draws, so a draw
 * added, dropped or reordered in an emitter breaks them. Two tests loop over everyEmitter, so an
 * emitter missing from that list misses the full-pool and append checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "combat/weapons.h"
#include "core/random.h"
#include "particle_test_support.h"

namespace {

// One emission that can be run against whatever pool the test passes in, so the same list serves a
// full pool and a nearly empty one. The name only labels failures.
struct EmitterCase {
  std::string name;
  std::function<void(ParticleSystem&)> call;
};

// The three components differ, so an emitter that mixed up two axes would not match.
const Vec3 kAt{1.0f, 2.0f, 3.0f};
const Vec3 kMoving{0.5f, -0.5f, 0.25f};

// The jitter flags are on wherever a case sets them, because the full-pool test can only notice
// stray random draws from emissions that would normally make some.
std::vector<EmitterCase> everyEmitter() {
  return {
      {"emit",
       [](ParticleSystem& s) {
         emit(s, {.position = kAt,
                  .velocity = kMoving,
                  .colour = {0, 1, 0, 1, 0, 1},
                  .size1 = 2,
                  .life = 10,
                  .jitterPosition = true,
                  .jitterVelocity = true,
                  .jitterSize = true,
                  .jitterColour = true,
                  .fade = true});
       }},
      {"emitShot",
       [](ParticleSystem& s) {
         // The same emit call as the case before, plus damage and a hostile value, so a shot goes
         // through the same full-pool and append checks.
         emit(s, {.position = kAt,
                  .velocity = kMoving,
                  .colour = {0, 1, 0, 1, 0, 1},
                  .size1 = 2,
                  .life = 10,
                  .jitterPosition = true,
                  .jitterVelocity = true,
                  .jitterSize = true,
                  .jitterColour = true,
                  .fade = true,
                  .damage = 5,
                  .hostile = 1});
       }},
      {"emitSpark",
       [](ParticleSystem& s) {
         emitSpark(s, {.position = kAt,
                       .velocity = kMoving,
                       .colour = {0, 1, 0, 1, 0, 1},
                       .size1 = 2,
                       .life = 10,
                       .jitterPosition = true,
                       .jitterVelocity = true,
                       .jitterSize = true,
                       .jitterColour = true,
                       .fade = true});
       }},
      {"emitPuff",
       [](ParticleSystem& s) {
         emitPuff(s, {.position = kAt,
                      .velocity = kMoving,
                      .colour = {0, 1, 0, 1, 0, 1},
                      .size1 = 2,
                      .life = 10,
                      .jitterSize = true,
                      .jitterColour = true});
       }},
      {"emitText",
       [](ParticleSystem& s) {
         emitText(s, {.position = kAt,
                      .velocity = kMoving,
                      .size0 = 10,
                      .size1 = 10,
                      .life = 60,
                      .type = NumberText,
                      .parameter = 7,
                      .text = "+%d"});
       }},
  };
}

// The pool is filled once and shared by the cases, since none of them may change it. The dropped
// emission must also leave the generator alone, or a full pool would shift the random numbers that
// later code receives.
TEST(ParticleEmitters, FullPoolDropsEveryKindOfEmissionWithoutDrawingRandomNumbers) {
  auto pool = makePool();
  for (int i = 0; i < ParticleCapacity; ++i) emitPlain(*pool, {static_cast<float>(i), 0, 0}, {});
  // A copy, not a reference: a reference would follow an overwrite of the last slot and compare it
  // with itself.
  const Particle last = pool->particles[ParticleCapacity - 1];
  for (const EmitterCase& c : everyEmitter()) {
    resetGameRand();
    c.call(*pool);
    EXPECT_EQ(pool->count, ParticleCapacity) << c.name;
    EXPECT_FLOAT_EQ(pool->particles[ParticleCapacity - 1].position.x, last.position.x) << c.name;
    // If the emitter drew nothing, this is the first number after the reset and equals the first
    // number after the next reset. One hidden draw would make it the second number instead.
    const int firstDraw = gameRand();
    resetGameRand();
    EXPECT_EQ(firstDraw, gameRand()) << c.name << " consumed random numbers";
  }
}

TEST(ParticleEmitters, EachEmitterAppendsOneParticleAtCount) {
  for (const EmitterCase& c : everyEmitter()) {
    auto pool = makePool();
    // Occupies slot 0, so an emitter that wrote to a fixed slot instead of the one at count would
    // leave slot 1 wrong.
    emitPlain(*pool, {}, {});
    c.call(*pool);
    EXPECT_EQ(pool->count, 2) << c.name;
    // The generator is not reset here, so the offset is unknown and only bounded. The puff moves x
    // by up to 0.5, and 0.51 leaves a little room for rounding.
    EXPECT_NEAR(pool->particles[1].position.x, kAt.x, 0.51f) << c.name;
    EXPECT_EQ(pool->particles[1].age, 0) << c.name;
  }
}

// Replays the generator to get the draws the emitter must have used, in its documented order.
TEST(ParticleEmitters, EmitJittersSizeThenPositionThenVelocityThenColour) {
  auto pool = makePool();
  resetGameRand();
  emit(*pool, {.position = kAt,
               .velocity = kMoving,
               .colour = {0.99f, 0.5f, 0.2f, 0.3f, 0.4f, 0.6f},
               .size0 = 4.0f,
               .alpha = 0.8f,
               .life = 20.0f,
               .jitterPosition = true,
               .jitterVelocity = true,
               .jitterSize = true,
               .jitterColour = true,
               .deathEffect = 3,
               .damage = 9,
               .hostile = 2,
               .type = SparkTrail,
               .parameter = 45.0f});
  resetGameRand();
  // A remainder of 0 to 100 becomes -1 to 1 in steps of 0.02: a remainder of 75 gives 25 / 50 =
  // 0.5.
  auto big = [] { return static_cast<float>(gameRand() % 101 - 50) / 50.0f; };
  // A remainder of 0 to 50 becomes -0.05 to 0.05 in steps of 0.002.
  auto fine = [] { return static_cast<float>(gameRand() % 51 - 25) / 500.0f; };
  const float size0 = 4.0f + big();
  // The emission leaves size1 out, so 1.0 is the default it is expected to have. Its draw comes
  // second, after the one for size0.
  const float size1 = 1.0f + big();
  // Braces evaluate their elements from left to right, so x, y and z take their draws in that
  // order. Function arguments would not guarantee it.
  const Vec3 position{kAt.x + fine(), kAt.y + fine(), kAt.z + fine()};
  const Vec3 velocity{kMoving.x + fine(), kMoving.y + fine(), kMoving.z + fine()};
  // The cap matters for red, where 0.99 plus up to 0.05 can pass 1. The colour list holds start
  // and end per channel, yet the draws take the three starts first and then the three ends.
  const float red0 = std::fmin(0.99f + fine(), 1.0f);
  const float green0 = std::fmin(0.2f + fine(), 1.0f);
  const float blue0 = std::fmin(0.4f + fine(), 1.0f);
  const float red1 = 0.5f + fine();
  const float green1 = 0.3f + fine();
  const float blue1 = 0.6f + fine();

  const Particle& p = pool->particles[0];
  EXPECT_FLOAT_EQ(p.size, size0);
  // Rates are the change over the whole life divided by that life, using the jittered ends rather
  // than the requested ones.
  EXPECT_FLOAT_EQ(p.sizeRate, (size1 - size0) / 20.0f);
  EXPECT_FLOAT_EQ(p.position.x, position.x);
  EXPECT_FLOAT_EQ(p.position.y, position.y);
  EXPECT_FLOAT_EQ(p.position.z, position.z);
  EXPECT_FLOAT_EQ(p.velocity.x, velocity.x);
  EXPECT_FLOAT_EQ(p.velocity.z, velocity.z);
  EXPECT_FLOAT_EQ(p.red, red0);
  EXPECT_LE(p.red, 1.0f);
  EXPECT_FLOAT_EQ(p.green, green0);
  EXPECT_FLOAT_EQ(p.blue, blue0);
  EXPECT_FLOAT_EQ(p.redRate, (red1 - red0) / 20.0f);
  EXPECT_FLOAT_EQ(p.greenRate, (green1 - green0) / 20.0f);
  EXPECT_FLOAT_EQ(p.blueRate, (blue1 - blue0) / 20.0f);
  // Alpha runs from 0.8 to nothing over 20 units, which is -0.04 per unit.
  EXPECT_FLOAT_EQ(p.alphaRate, -0.8f / 20.0f);
  EXPECT_FLOAT_EQ(p.alpha0, 0.8f);
  EXPECT_EQ(p.fade, 0);
  EXPECT_EQ(p.deathEffect, 3);
  EXPECT_EQ(p.damage, 9);
  EXPECT_EQ(p.hostile, 2);
  EXPECT_EQ(p.type, SparkTrail);
  EXPECT_FLOAT_EQ(p.parameter, 45.0f);
}

// The emission sets no jitter flag, yet x and y of position and velocity move, and z draws no
// number at all. An extra draw for z would shift the velocity values replayed below.
TEST(ParticleEmitters, PuffAlwaysJittersPlaneButNeverDepth) {
  auto pool = makePool();
  resetGameRand();
  emitPuff(*pool, {.position = kAt,
                   .velocity = kMoving,
                   .colour = {0.1f, 1, 0.1f, 1, 0.1f, 1},
                   .size0 = 0.05f,
                   .size1 = 3,
                   .life = 18});
  resetGameRand();
  // Up to 0.5 either way, ten times the position jitter of emit.
  const float dx = static_cast<float>(gameRand() % 101 - 50) / 100.0f;
  const float dy = static_cast<float>(gameRand() % 101 - 50) / 100.0f;
  const float vx = static_cast<float>(gameRand() % 51 - 25) / 500.0f;
  const float vy = static_cast<float>(gameRand() % 51 - 25) / 500.0f;
  const Particle& p = pool->particles[0];
  EXPECT_FLOAT_EQ(p.position.x, kAt.x + dx);
  EXPECT_FLOAT_EQ(p.position.y, kAt.y + dy);
  EXPECT_FLOAT_EQ(p.position.z, kAt.z);
  EXPECT_FLOAT_EQ(p.velocity.x, kMoving.x + vx);
  EXPECT_FLOAT_EQ(p.velocity.y, kMoving.y + vy);
  EXPECT_FLOAT_EQ(p.velocity.z, kMoving.z);
  // Neither the type nor the fade is set in the call, so both values come from emitPuff itself.
  EXPECT_EQ(p.type, EmissionGlow);
  EXPECT_EQ(p.fade, 1);
  EXPECT_EQ(p.hostile, 0);
  EXPECT_EQ(p.damage, 0);
}

TEST(ParticleEmitters, TextKeepsItsFormatAndNumberWithoutJitter) {
  auto pool = makePool();
  emitText(*pool, {.position = kAt,
                   .velocity = {0, 0.14f, 0},
                   .size0 = 10,
                   .size1 = 10,
                   .life = 60,
                   .type = NumberText,
                   .parameter = 25,
                   .text = "+%d"});
  const Particle& p = pool->particles[0];
  // The format is stored unexpanded and the number stays apart in parameter, so whoever shows the
  // text has to combine them.
  EXPECT_STREQ(p.text, "+%d");
  EXPECT_FLOAT_EQ(p.parameter, 25.0f);
  EXPECT_FLOAT_EQ(p.position.x, kAt.x);
  EXPECT_EQ(p.type, NumberText);
  EXPECT_EQ(p.fade, 1);
}

TEST(ParticleEmitters, SparkWithNegativeLifeIsBornInvisibleAndDiesAtItsFirstUpdate) {
  auto pool = makePool();
  // The life jitter adds at most 99, so any life below -99 ends negative.
  emitSpark(
      *pool,
      {.position = kAt, .size0 = 2, .life = -100.0f, .fade = true, .deathEffect = DeathEffect::HarmlessFragments});
  ASSERT_EQ(pool->count, 1);
  EXPECT_EQ(pool->particles[0].alpha, 0.0f);
  EXPECT_FLOAT_EQ(pool->particles[0].alphaRate, 0.0f);
  EXPECT_TRUE(std::isfinite(pool->particles[0].sizeRate));
  // With a step of 0 nothing ages or moves, so the spark is removed for its zero alpha alone, and
  // the fragments still sit exactly at the spark's x.
  updateParticles(*pool, plainStep(0.0));
  // The spark is gone; what is left is its death effect, the four fragments.
  ASSERT_EQ(pool->count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(pool->particles[i].position.x, kAt.x) << i;
}

TEST(ParticleEmitters, SparkLifeMovesByMinus101ToPlus99) {
  auto pool = makePool();
  resetGameRand();
  emitSpark(*pool, {.position = kAt, .size0 = 2, .life = 200.0f, .fade = true});
  resetGameRand();
  // The range is lopsided: remainders 0 to 200 become -101 to 99, so this life lies between 99 and
  // 299.
  const float life = 200.0f + static_cast<float>(gameRand() % 201 - 101);
  EXPECT_FLOAT_EQ(pool->particles[0].alphaRate, -1.0f / life);
  EXPECT_EQ(pool->particles[0].hostile, 0);
}

// A life of exactly 0 would give infinite and undefined rates; it dies at once instead.
TEST(ParticleEmitters, ZeroLifeGivesFiniteRatesAndAnImmediateDeath) {
  auto pool = makePool();
  // Colours and size differ between start and end, so a plain division by this life would give
  // infinite rates.
  emit(*pool, {.position = kAt, .colour = {0, 1, 0, 1, 0, 1}, .size1 = 2, .life = 0.0f, .fade = true});
  const Particle& p = pool->particles[0];
  EXPECT_TRUE(std::isfinite(p.redRate));
  EXPECT_TRUE(std::isfinite(p.sizeRate));
  EXPECT_EQ(p.alpha, 0.0f);
  updateParticles(*pool, plainStep(4.0));
  EXPECT_EQ(pool->count, 0);
}

TEST(ParticleEmitters, ClearEmptiesThePoolAndZeroesEveryAlpha) {
  auto pool = makePool();
  for (int i = 0; i < 50; ++i) emitPlain(*pool, {}, {});
  clearParticles(*pool);
  EXPECT_EQ(pool->count, 0);
  // Slot 49 was the last one filled and now lies beyond count, so this shows that clearing wipes
  // old slots as well as resetting the count.
  EXPECT_EQ(pool->particles[49].alpha, 0.0f);
}

}  // namespace
