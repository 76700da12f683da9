// The computer ships' weapons and the boss's homing missiles.
#include <cmath>

#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

// Arms a single ship in slot 0 and fires it through fireShip, so that each test can read the
// resulting missiles, shots and cooldown.
class AiWeaponsTest : public WeaponsTest {
 protected:
  // A hostile ship in slot 0 heading 0 (its direction set as the kinematics would).
  Ship& armedShip(int weaponKind, int shipClass = 0) {
    Ship& ship = placeShip(0, 10, 20, 2, shipClass);
    ship.weaponKind = weaponKind;
    // A direction is a hundredth of a unit vector long; missiles fly at 60 times it, which gives
    // the 0.6 expected below.
    ship.direction = Vec3(0, 0.01f, 0);
    return ship;
  }
};

TEST_F(AiWeaponsTest, MissileVolleySizesByDifficultyAndCarrier) {
  struct Case {
    int difficulty;
    int shipClass;
    int weaponKind;
    std::size_t missiles;
    float cooldown;
  };
  // Difficulty sets 2, 4 or 6 missiles. Class 8 doubles that and has a cooldown of 20 for both
  // weapon kinds, where class 0 waits 65 or 35.
  const Case cases[] = {
      {Easy, 0, 3, 2, 65}, {Medium, 0, 3, 4, 65}, {Hard, 0, 4, 6, 35}, {Easy, 8, 3, 4, 20}, {Hard, 8, 4, 12, 20}};
  for (const Case& c : cases) {
    // Missiles of the previous case would otherwise be counted again.
    gMissiles = MissileTable();
    currentGame().difficulty = c.difficulty;
    Ship& ship = armedShip(c.weaponKind, c.shipClass);
    fireShip(0);
    const auto missiles = liveMissiles();
    ASSERT_EQ(missiles.size(), c.missiles) << c.difficulty << " " << c.shipClass;
    EXPECT_FLOAT_EQ(ship.fireCooldown, c.cooldown);
    for (std::size_t i = 0; i < missiles.size(); ++i) {
      const Missile& m = missiles[i];
      EXPECT_EQ(m.kind, c.weaponKind - 1);
      EXPECT_EQ(m.side, 2);
      EXPECT_FLOAT_EQ(m.position.z, 0);
      EXPECT_FLOAT_EQ(m.velocity.y, 0.6f);
      // Pairs to either side along the perpendicular: 0.8, then 1 farther out per pair.
      const float offset = 0.8f + float(i / 2);
      // The integer division gives both missiles of a pair the same offset: numbers 4 and 5 sit at
      // 2.8, and the last pair of twelve at 5.8.
      EXPECT_NEAR(std::fabs(m.position.x - 10), offset, 1e-5f) << i;
      // The absolute value above hides the side, so the second of each pair must also mirror the
      // first.
      if (i % 2 == 1) {
        EXPECT_NEAR(m.position.x - 10, -(missiles[i - 1].position.x - 10), 1e-5f);
      }
    }
  }
}

TEST_F(AiWeaponsTest, ShotDamageByDifficulty) {
  struct Case {
    int weaponKind;
    int difficulty;
    int shots;
    int damage;
    float cooldown;
  };
  const Case cases[] = {{0, Medium, 1, 1, 12}, {0, Hard, 1, 4, 12},    {1, Easy, 1, 1, 10},
                        {1, Hard, 1, 4, 10},   {2, Medium, 15, 1, 25}, {2, Hard, 15, 3, 25}};
  for (const Case& c : cases) {
    clearParticles(gParticles);
    currentGame().difficulty = c.difficulty;
    Ship& ship = armedShip(c.weaponKind);
    fireShip(0);
    const auto shots = liveParticles();
    ASSERT_EQ(int(shots.size()), c.shots) << c.weaponKind;
    for (const Particle& shot : shots) {
      EXPECT_EQ(shot.damage, c.damage) << c.weaponKind;
      // The shot carries the side of the ship that fired it, here 2.
      EXPECT_EQ(shot.hostile, 2);
    }
    EXPECT_FLOAT_EQ(ship.fireCooldown, c.cooldown);
  }
}

TEST_F(AiWeaponsTest, NothingFiresWhileTheCooldownRuns) {
  armedShip(1).fireCooldown = 0.01f;
  fireShip(0);
  EXPECT_EQ(gParticles.count, 0);
  // Slot numbers are checked before use, so an empty or out-of-range slot simply fires nothing.
  fireShip(5);   // a free slot
  fireShip(-1);  // not a slot at all
  fireShip(400);
  EXPECT_EQ(gParticles.count, 0);
}

TEST_F(AiWeaponsTest, FullMissileTableStillSetsTheCooldown) {
  // A nonzero age marks a slot as taken, which leaves no room for a launch. The ship still waits
  // its full 65 instead of trying again every frame.
  for (Missile& m : gMissiles.missiles) m.age = 1;
  Ship& ship = armedShip(3);
  fireShip(0);
  EXPECT_FLOAT_EQ(ship.fireCooldown, 65);
}

TEST_F(AiWeaponsTest, HomingRingSurroundsTheBossAndHuntsThePlayer) {
  Ship& boss = placeShip(0, 100, 0, 1, 9);
  // The start angle is cut to whole degrees: 90.5 used as it stands would put the first missile at
  // x = 68.0012, outside the tolerance of 0.001.
  launchHomingMissiles(0, 32, 90.5f, 4);
  const auto missiles = liveMissiles();
  ASSERT_EQ(missiles.size(), 4u);
  for (const Missile& m : missiles) {
    EXPECT_EQ(m.kind, MissileKind::Tracking);
    EXPECT_EQ(m.target, PlayerTarget);
    EXPECT_EQ(m.side, 1);
    EXPECT_NEAR(length2d(m.position.x - boss.position.x, m.position.y - boss.position.y), 32, 1e-3f);
  }
  // The first one sits at 90 degrees (along -x), the next a quarter turn on.
  EXPECT_NEAR(missiles[0].position.x, 68, 1e-3f);
  // 90 + 90 = 180 degrees, where the cosine of -1 times the radius of 32 gives -32.
  EXPECT_NEAR(missiles[1].position.y, -32, 1e-3f);
  // They close in on the player at (0, 0).
  const float before = length(gMissiles.missiles[0].position);
  // Just slot 0 is flown, and with the player at the origin the length of its position is the
  // distance left to cover.
  for (int i = 0; i < 5; ++i) flyMissile(0, 40);
  EXPECT_LT(length(gMissiles.missiles[0].position), before);
}

}  // namespace
