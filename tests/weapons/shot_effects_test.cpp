// Steering, homing shots and the bursts dying shots leave.
#include <algorithm>
#include <cmath>

#include "combat/particle_update.h"
#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

class ShotEffectsTest : public WeaponsTest {
 protected:
  // Builds a shot by hand, outside the pool, with three different colour values so that a burst
  // which copies them can be told from one with its own colours.
  static Particle dyingShot(int deathEffect, int side = 0) {
    Particle shot;
    shot.position = Vec3(3, 4, 0);
    shot.size = 2;
    shot.red = 0.5f;
    shot.green = 0.25f;
    shot.blue = 1;
    shot.hostile = side;
    shot.deathEffect = deathEffect;
    return shot;
  }
};

TEST_F(ShotEffectsTest, ChainBoltsHuntEveryVisibleHostileShipNearTheOrb) {
  gPlayer.weapon2Level = 3;
  // This ship is 37 away in x and 36 in y, about 51.6 in a straight line, yet it is hunted. The
  // ship 51 away in x alone is not, so the reach is tested on each axis separately and not as a
  // circle.
  placeShip(0, 40, 40, 2);                // near
  placeShip(1, 3, 4, 0);                  // an ally
  placeShip(2, 10, 4, 2).cloaked = true;  // cloaked
  placeShip(3, 54, 4, 2);                 // 51 away in x
  // Lying 49 away in y, this ship is inside the reach. With slot 3 left out at 51, the limit falls
  // between the two.
  placeShip(4, 3, -45, 5);                // near, another hostile team
  spawnDeathEffect(gParticles, dyingShot(DeathEffect::ChainBolts));
  const auto bolts = liveParticles();
  ASSERT_EQ(bolts.size(), 2u);
  // A bolt's parameter holds the slot of the ship it hunts. Slots are searched in rising order,
  // one bolt for each ship found.
  EXPECT_FLOAT_EQ(bolts[0].parameter, 0);
  EXPECT_FLOAT_EQ(bolts[1].parameter, 4);
  for (const Particle& bolt : bolts) {
    EXPECT_EQ(bolt.type, HomingOnShip);
    EXPECT_EQ(bolt.deathEffect, DeathEffect::HarmlessFragments);
    EXPECT_EQ(bolt.damage, 300);
    EXPECT_EQ(bolt.hostile, 0);
  }
}

TEST_F(ShotEffectsTest, ChainBoltsWithoutAShipLeaveFourHarmlessFragments) {
  // The one ship in reach is an ally, so the hunt finds no target and the orb breaks up instead.
  placeShip(0, 3, 4, 0);
  spawnDeathEffect(gParticles, dyingShot(DeathEffect::ChainBolts));
  const auto fragments = liveParticles();
  ASSERT_EQ(fragments.size(), 4u);
  for (const Particle& fragment : fragments) {
    EXPECT_EQ(fragment.damage, 0);
    // The fragments take their colour from the dying shot, not from a fixed one.
    EXPECT_FLOAT_EQ(fragment.red, 0.5f);
    EXPECT_FLOAT_EQ(fragment.blue, 1);
  }
}

TEST_F(ShotEffectsTest, BurstsByEffect) {
  struct Case {
    int effect;
    int difficulty;
    float weapon2;
    int particles;
    int damage;
  };
  // Difficulty raises the damage of fragments from 1 to 2 but leaves the harmless kind at 0. For
  // the flame burst, weapon 2 raises the number of particles from 3 to 10 while the damage of each
  // stays 4. Effects 0 and 2 leave nothing at all.
  const Case cases[] = {
      {DeathEffect::RedSparks, Medium, 1, 3, 0},
      {DeathEffect::YellowSparks, Medium, 1, 3, 0},
      {DeathEffect::Fragments, Medium, 1, 4, 1},
      {DeathEffect::Fragments, Hard, 1, 4, 2},
      {DeathEffect::HarmlessFragments, Hard, 1, 4, 0},
      {DeathEffect::FlameBurst, Medium, 1, 3, 4},
      {DeathEffect::FlameBurst, Medium, 8, 10, 4},
      {0, Medium, 1, 0, 0},
      {2, Medium, 1, 0, 0},
  };
  for (const Case& c : cases) {
    clearParticles(gParticles);
    currentGame().difficulty = c.difficulty;
    gPlayer.weapon2Level = c.weapon2;
    spawnDeathEffect(gParticles, dyingShot(c.effect, 2));
    const auto burst = liveParticles();
    ASSERT_EQ(int(burst.size()), c.particles) << c.effect;
    for (const Particle& p : burst) {
      EXPECT_EQ(p.damage, c.damage) << c.effect;
      // The side is checked on damaging particles only, since it is those that must keep hurting
      // the same opponents as the shot they came from.
      if (c.damage > 0) {
        EXPECT_EQ(p.hostile, 2) << c.effect;
      }
    }
  }
}

TEST_F(ShotEffectsTest, SparkColoursRedForHostileImpactsYellowForThePlayers) {
  spawnDeathEffect(gParticles, dyingShot(DeathEffect::RedSparks));
  spawnDeathEffect(gParticles, dyingShot(DeathEffect::YellowSparks));
  // Sparks whose life jitter went negative start with alpha 0; colours start where they start.
  const auto sparks = liveParticles();
  // Each burst adds three sparks and the red one was spawned first, so indices 0 to 2 are red and
  // 3 to 5 are yellow. Green is what separates them: under 0.3 for red, over 0.7 for yellow.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(sparks[std::size_t(i)].red, 0.9f);
    EXPECT_LT(sparks[std::size_t(i)].green, 0.3f);
    EXPECT_GT(sparks[std::size_t(i + 3)].green, 0.7f);
  }
}

TEST_F(ShotEffectsTest, SteeringHeadingFacesTheTarget) {
  struct Case {
    Vec3 to;
    float heading;
  };
  // Headings count counterclockwise from +y, so -x is 90 and +x is 270. The diagonals make sure
  // that the quadrant is right as well as the axes.
  const Case cases[] = {{{0, 10, 0}, 0},   {{-10, 0, 0}, 90},  {{0, -10, 0}, 180},
                        {{10, 0, 0}, 270}, {{-10, 10, 0}, 45}, {{10, 10, 0}, 315}};
  for (const Case& c : cases) {
    Vec3 velocity;
    // Starting at -1, which is no valid heading, shows that the call really writes 0 for the
    // target straight ahead.
    float heading = -1;
    steerToward(velocity, Vec3(), c.to, 0.5f, &heading);
    EXPECT_NEAR(heading, c.heading, 1e-3f) << c.to.x << "," << c.to.y;
    // The velocity starts at zero, so its length afterwards is exactly the pull of 0.5 that was
    // passed in.
    EXPECT_NEAR(length(velocity), 0.5f, 1e-6f);
  }
  // On the target itself: no pull and the heading stays.
  Vec3 velocity(1, 2, 3);
  float heading = 33;
  // The two points coincide, so there is no direction to turn to; dividing by their distance would
  // be a division by zero. Velocity and heading must come back as they went in.
  steerToward(velocity, Vec3(5, 5, 0), Vec3(5, 5, 0), 0.5f, &heading);
  EXPECT_FLOAT_EQ(heading, 33);
  EXPECT_FLOAT_EQ(velocity.y, 2);
}

TEST_F(ShotEffectsTest, HomingShotsAreCappedAndLoseDeadTargets) {
  placeShip(7, 100, 0, 2);
  Particle bolt;
  bolt.type = HomingOnShip;
  bolt.deathEffect = DeathEffect::HarmlessFragments;
  bolt.parameter = 7;
  bolt.velocity = Vec3(5, 0, 0);
  // The result tells whether the bolt still has a target. The speed of 5 is over the limit, so
  // steering also cuts it to 2.8.
  EXPECT_TRUE(homeOnShip(bolt));
  EXPECT_NEAR(length(bolt.velocity), 2.8f, 1e-5f);
  gShips.ships[7].hitPoints = 0;
  EXPECT_FALSE(homeOnShip(bolt));
  // No ship was placed under this number, so the bolt has no target and the call must report that
  // too.
  bolt.parameter = 400;
  EXPECT_FALSE(homeOnShip(bolt));

  Particle seeker;
  seeker.position = Vec3(0, -10, 0);
  // Repeated pulls build up speed from rest until the limit of 0.9 holds it. The player is at the
  // origin, straight above the seeker, so nearly all of that speed is along +y.
  for (int i = 0; i < 10; ++i) homeOnPlayer(seeker);
  EXPECT_NEAR(length(seeker.velocity), 0.9f, 1e-5f);
  EXPECT_GT(seeker.velocity.y, 0.89f);
}

// Through the pool: a ship-homing bolt whose target dies ends at its next update with its burst.
TEST_F(ShotEffectsTest, AShipHomingBoltWhoseTargetDiedEndsInItsBurstAtItsNextUpdate) {
  // The ship is dead before the bolt is emitted, so the bolt's very first update has to end it,
  // long before its life of 175 runs out.
  placeShip(3, 50, 50, 2).hitPoints = 0;
  emit(gParticles, {.size0 = 8,
                    .size1 = 8,
                    .life = 175,
                    .deathEffect = DeathEffect::HarmlessFragments,
                    .damage = 100,
                    .type = HomingOnShip,
                    .parameter = 3});
  updateParticles(gParticles, {40, 40, false, false});
  // Exactly four particles means that the bolt itself has left the pool and only its burst
  // remains. The fragments do no damage although the bolt carried 100.
  EXPECT_EQ(gParticles.count, 4);
  for (const Particle& fragment : liveParticles()) EXPECT_EQ(fragment.damage, 0);
}

// Before it moves, a ship seeker (type 6 carrying the homing effect) turns toward its ship and a
// player seeker toward the player; the chain orb, type 6 without that effect, flies straight.
TEST_F(ShotEffectsTest, TheUpdateSteersOnlyTheSeekersBeforeTheyMove) {
  placeShip(3, 0, 100, 2);
  // The start lies midway between the ship at y = 100 and the player at y = 0, so the sign of the
  // move tells which of them a particle turned toward.
  const Vec3 start(0, 50, 0);
  emit(gParticles, {.position = start,
                    .life = 100,
                    .fade = true,
                    .deathEffect = HomingDeathEffect,
                    .type = HomingOnShip,
                    .parameter = 3});
  emit(gParticles, {.position = start, .life = 100, .fade = true, .hostile = 1, .type = HomingOnPlayer});
  emit(gParticles, {.position = start,
                    .life = 100,
                    .fade = true,
                    .deathEffect = DeathEffect::ChainBolts,
                    .type = HomingOnShip,
                    .parameter = 3});
  // All three particles start at rest, so any movement after a single update comes from steering
  // done before the move. The third has the same type and parameter as the first and differs in
  // its death effect, which is what keeps it still.
  updateParticles(gParticles, {100, 100, false, false});
  const auto moved = liveParticles();
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_GT(moved[0].position.y, start.y);
  EXPECT_LT(moved[1].position.y, start.y);
  EXPECT_FLOAT_EQ(moved[2].position.y, start.y);
}

// A shot is tested where it has just moved to: one that reaches a hostile ship hurts it and ends
// in sparks; one flying away lives on; a harmless particle crossing the ship is never tested.
TEST_F(ShotEffectsTest, TheUpdateHitTestsShotsWhereTheyMoved) {
  // The ship stands at x = 12, exactly where a velocity of 12 carries a particle from x = 0 in
  // this update. A test at the starting point would be made 12 units away from it.
  Ship& target = placeShip(0, 12, 50, 2);
  emit(gParticles, {.position = Vec3(0, 50, 0), .velocity = Vec3(12, 0, 0), .life = 100, .damage = 30});
  emit(gParticles, {.position = Vec3(0, 50, 0), .velocity = Vec3(-12, 0, 0), .life = 100, .damage = 30});
  emit(gParticles, {.position = Vec3(0, 50, 0), .velocity = Vec3(12, 0, 0), .life = 100});
  updateParticles(gParticles, {100, 100, false, false});
  EXPECT_LT(target.hitPoints, 100);
  const auto left = liveParticles();
  // The sparks of the hit and the harmless particle both have damage 0, so counting positive
  // damage leaves just the shot that flew away. The assertion on this count also guarantees that
  // the search below finds something to read.
  const long shots = std::count_if(left.begin(), left.end(), [](const Particle& p) { return p.damage > 0; });
  ASSERT_EQ(shots, 1);
  const auto missed = std::find_if(left.begin(), left.end(), [](const Particle& p) { return p.damage > 0; });
  EXPECT_FLOAT_EQ(missed->position.x, -12);
  const long crossing = std::count_if(left.begin(), left.end(), [](const Particle& p) {
    // Exact comparison works here because these small whole numbers have exact float values.
    // Having reached the ship's centre at age 100 shows that the particle moved and was not ended
    // by the hit test.
    return p.damage == 0 && p.position.x == 12 && p.position.y == 50 && p.age == 100;
  });
  EXPECT_GE(crossing, 1) << "the harmless particle flew on through the ship";
}

}  // namespace
