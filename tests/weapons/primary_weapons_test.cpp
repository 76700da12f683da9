// The sides' primary weapons and what the controller's fire half does with them.
#include <cmath>

#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

// Adds nothing to the shared fixture; the separate name groups these tests.
class PrimaryWeaponsTest : public WeaponsTest {};

// The heading a shot of length-0.01 direction units flies along, in whole degrees.
int flightHeading(const Vec3& velocity) {
  // Tries each whole degree and compares both components with a speed of 0.01 * 140 = 1.4.
  // Neighbouring degrees are about 0.024 apart at that speed, so the tolerance of 1e-4 cannot
  // confuse them. The search fails with -1 when the player's own velocity has been added or the
  // angle is not whole.
  for (int angle = 0; angle < 360; ++angle) {
    const Vec3 d = Vec3(-gSinTable[angle], gCosTable[angle], 0) * (1.0f / 100);
    if (std::fabs(d.x * 140 - velocity.x) < 1e-4f && std::fabs(d.y * 140 - velocity.y) < 1e-4f) return angle;
  }
  return -1;
}

TEST_F(PrimaryWeaponsTest, EarthShotCountGrowsWithWeapon1UpToSeven) {
  struct Case {
    float weapon1;
    int shots;
    int centreDamage;
  };
  // From level 2 the count is the level less one, so 3 gives 2 shots and 8 gives 7, where it
  // stops. Level 1 also fires one shot, but with centre damage 10 instead of 15.
  const Case cases[] = {{1, 1, 10}, {2, 1, 15}, {3, 2, 15}, {5, 4, 15}, {8, 7, 15}, {9, 7, 15}, {12, 7, 15}};
  for (const Case& c : cases) {
    clearParticles(gParticles);
    // The previous case left a cooldown of 5, which would keep this one from firing.
    gPlayer.primaryCooldown = 0;
    gPlayer.weapon1Level = c.weapon1;
    preparePlayerWeapons(gPlayer, Earth);
    firePrimary(gPlayer, Earth, 40);
    const auto shots = liveParticles();
    ASSERT_EQ(int(shots.size()), c.shots) << c.weapon1;
    // The centre shot is emitted first, so index 0 is the strong one and every later index is a
    // side shot with damage 8.
    EXPECT_EQ(shots[0].damage, c.centreDamage);
    for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i].damage, 8);
    for (const Particle& shot : shots) {
      EXPECT_EQ(shot.type, RotatedShot);
      EXPECT_EQ(shot.hostile, 0);
    }
    EXPECT_FLOAT_EQ(gPlayer.primaryCooldown, 5);
  }
}

TEST_F(PrimaryWeaponsTest, EarthSideShotsFlyAlongTruncatedWrappedAngles) {
  struct Case {
    float heading;
    float weapon1;
    int shot;  // index among the shots: 0 centre, then k = 3, 4, ...
    int angle;
  };
  // Side shots come in pairs, plus before minus: index 1 is h + 20, 2 is h - 20, 5 is h + 60 and 6
  // is h - 60. The angle is truncated toward zero before it wraps, so -9.5 becomes -9 and then
  // 351; rounding down would give 350. Each level is the lowest that fires the shot being tested.
  const Case cases[] = {
      {20.5f, 4, 2, 0},    // h - 20 = 0.5
      {359.5f, 3, 1, 19},  // h + 20 = 379.5 -> 379 -> 19
      {10.5f, 4, 2, 351},  // h - 20 = -9.5 truncates to -9, then 351
      {0, 8, 6, 300},      // h - 60
      {300.9f, 7, 5, 0},   // h + 60 = 360.9 -> 360 -> 0
  };
  for (const Case& c : cases) {
    clearParticles(gParticles);
    gPlayer.primaryCooldown = 0;
    gPlayer.weapon1Level = c.weapon1;
    setPlayerHeading(gPlayer, c.heading);
    firePrimary(gPlayer, Earth, 40);
    const auto shots = liveParticles();
    ASSERT_GT(int(shots.size()), c.shot) << c.heading;
    // The angle is checked twice, as the stored parameter and as the direction flown, so that the
    // two cannot drift apart.
    EXPECT_FLOAT_EQ(shots[std::size_t(c.shot)].parameter, float(c.angle)) << c.heading;
    EXPECT_EQ(flightHeading(shots[std::size_t(c.shot)].velocity), c.angle) << c.heading;
  }
}

TEST_F(PrimaryWeaponsTest, ShotsCarryThePlayersVelocityTimesTheStep) {
  gPlayer.velocity = Vec3(0.01f, 0, 0);
  firePrimary(gPlayer, Earth, 40);
  ASSERT_EQ(gParticles.count, 1);
  // The player's 0.01 times the step of 40 gives 0.4 sideways. The shot's own 1.4 points along +y
  // at heading 0 and is not changed by it.
  EXPECT_FLOAT_EQ(gParticles.particles[0].velocity.x, 0.4f);
  EXPECT_FLOAT_EQ(gParticles.particles[0].velocity.y, 1.4f);
  EXPECT_FLOAT_EQ(gParticles.particles[0].position.y, 1.5f);
}

TEST_F(PrimaryWeaponsTest, CooldownHoldsFireBack) {
  preparePlayerWeapons(gPlayer, LordsOfPolis);
  firePrimary(gPlayer, LordsOfPolis, 40);
  firePrimary(gPlayer, LordsOfPolis, 40);
  // The second call falls within the cooldown the first one set, so it adds no shot and leaves the
  // cooldown at 10 rather than restarting it.
  EXPECT_EQ(gParticles.count, 1);
  EXPECT_FLOAT_EQ(gPlayer.primaryCooldown, 10);
}

TEST_F(PrimaryWeaponsTest, VudariianTwinShotsAndReloadByWeapon1) {
  gPlayer.weapon1Level = 4;
  setPlayerHeading(gPlayer, 90);  // along -x: the twins sit above and below the ship
  firePrimary(gPlayer, Vudariian, 40);
  const auto shots = liveParticles();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(gPlayer.primaryCooldown, 6);
  // The twins sit 1.6 to either side of the ship, across the heading. At heading 90 that offset
  // lies wholly along y, which is why both have x near 0.
  EXPECT_NEAR(std::fabs(shots[0].position.y - shots[1].position.y), 3.2f, 1e-5f);
  for (const Particle& shot : shots) {
    EXPECT_NEAR(shot.position.x, 0, 1e-5f);
    EXPECT_FLOAT_EQ(shot.position.z, -1);
    EXPECT_NEAR(shot.velocity.x, -3.12f, 1e-5f);
    EXPECT_EQ(shot.type, WedgeShot);
    EXPECT_EQ(shot.damage, 5);
  }
}

TEST_F(PrimaryWeaponsTest, LordsOfPolisFansOutFromWeapon1Five) {
  for (float weapon1 : {4.0f, 5.0f}) {
    clearParticles(gParticles);
    gPlayer.primaryCooldown = 0;
    gPlayer.weapon1Level = weapon1;
    firePrimary(gPlayer, LordsOfPolis, 40);
    const auto shots = liveParticles();
    // Level 4 is the last with a single shot and level 5 the first with three, so the two passes
    // stand on either side of the change.
    ASSERT_EQ(shots.size(), weapon1 < 5 ? 1u : 3u);
    for (const Particle& shot : shots) {
      EXPECT_EQ(shot.type, FlameGlow);
      EXPECT_EQ(shot.deathEffect, DeathEffect::FlameBurst);
      EXPECT_EQ(shot.damage, 6);
    }
  }
}

// Held fire through the controller's fire half, on the Black Faith side while cloaked.
TEST_F(PrimaryWeaponsTest, CloakedBlackFaithFiresOnlyFromWeapon2Four) {
  currentGame().race = BlackFaith;
  for (float weapon2 : {3.0f, 4.0f}) {
    clearParticles(gParticles);
    gPlayer.weapon1Level = 2;
    gPlayer.weapon2Level = weapon2;
    preparePlayerWeapons(gPlayer, BlackFaith);
    gPlayer.abilityActive = 1;  // cloaked
    holdKey(kSpace, true);
    firePlayerWeapons(gPlayer);
    // At level 3 held fire does nothing under the cloak; at level 4 one call emits five bolts. The
    // ability stays active in both cases, so firing does not end the cloak.
    EXPECT_EQ(gParticles.count, weapon2 < 4 ? 0 : 5) << weapon2;
    EXPECT_EQ(gPlayer.abilityActive, 1) << weapon2;
    EXPECT_TRUE(playerCloaked(gPlayer, BlackFaith));
  }
  // The pool is cleared at the start of each pass, so what remains here is the volley from level
  // 4.
  for (const Particle& shot : liveParticles()) {
    EXPECT_EQ(shot.type, BoltTrail);
    EXPECT_EQ(shot.damage, 5);
  }
}

TEST_F(PrimaryWeaponsTest, NothingFiresWithoutTheControl) {
  currentGame().race = Earth;
  firePlayerWeapons(gPlayer);
  EXPECT_EQ(gParticles.count, 0);
  // The unary plus turns each lambda into a plain function pointer, giving the list a single
  // element type.
  for (auto press : {+[] { gMouse.leftDown = true; }, +[] { gController.buttons[0] = 1; }}) {
    // Setting up again releases the control pressed in the previous pass, so each control is shown
    // to fire alone. It also resets the current game, so the race has to be chosen again.
    SetUp();
    currentGame().race = Earth;
    press();
    firePlayerWeapons(gPlayer);
    EXPECT_EQ(gParticles.count, 1);
  }
}

}  // namespace
