// The rock field: wrapping, collisions with the player, ships and missiles, motion, and the
// splitting of destroyed rocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "combat/world.h"
#include "combat_fixture.h"

namespace {

// One run against a 200-point rock: the shield the player starts with, then the shield and hull
// expected afterwards. The hull starts at 250 in each run, so hullAfter is written as 250 minus
// the loss.
struct PlayerRockCase {
  int difficulty;
  float shield;
  float shieldAfter, hullAfter;
};

// A fifth of 200 is 40; a fifteenth is 13.3, of which the fraction is dropped. With 25 shield
// points the same 40 leaves 25 - 40 = -15: the shield goes negative and the excess does not reach
// the hull.
TEST_F(CollisionsTest, RockCostsThePlayerAFifthOfItsHitPointsAFifteenthOnEasy) {
  const PlayerRockCase cases[] = {
      {Easy, 0, 0, 250 - 13},
      {Medium, 0, 0, 250 - 40},
      {Hard, 0, 0, 250 - 40},
      {Medium, 25, -15, 250},  // the shield takes it all while up
  };
  for (const PlayerRockCase& c : cases) {
    // updateRocks works on globals, so the pieces and damage of the previous case must be cleared
    // before this case sets its own values.
    resetCombatWorld();
    currentGame().difficulty = c.difficulty;
    gPlayer.position = Vec3(0, 0, 0);
    // Straight at the rock on the y axis, so the whole velocity lies along the line between them
    // and the bounce must cancel all of it.
    gPlayer.velocity = Vec3(0, 0.5f, 0);
    gPlayer.shield = c.shield;
    // The last slot: its pieces land in lower slots, which this frame's walk has passed.
    Rock& rock = placeTestRock(kRockSlots - 1, 0, 3, 0.4f);
    // Hit points are 500 times the size, so 0.4 gives 200. The expected losses rest on this
    // number, hence the assertion before the update.
    ASSERT_EQ(rock.hitPoints, 200);
    updateRocks();
    EXPECT_FLOAT_EQ(gPlayer.shield, c.shieldAfter) << c.difficulty;
    EXPECT_FLOAT_EQ(gPlayer.hitPoints, c.hullAfter) << c.difficulty;
    EXPECT_EQ(gPlayer.hullFlash, c.shield > 0 ? 0 : 600);
    // The player bounces off (the rock stood still): nothing left along the line between them.
    EXPECT_FLOAT_EQ(gPlayer.velocity.y, 0);
    // The reference still names the parent's slot, which stays dead because the pieces take the
    // lowest free slots.
    EXPECT_EQ(rock.alive, 0);
    EXPECT_GT(liveRockCount(gRocks), 0) << "it split";
  }
}

TEST_F(CollisionsTest, InvinciblePlayerStillBreaksTheRockAndBounces) {
  gPlayer.position = Vec3(0, 0, 0);
  gPlayer.velocity = Vec3(0.5f, 0, 0);
  gWorld.clocks.invincibilityTimer = 5;
  // A rock of 0.29 is too small to split, so a live count of 0 afterwards means that it broke.
  placeTestRock(0, 2, 0, 0.29f);
  updateRocks();
  EXPECT_FLOAT_EQ(gPlayer.hitPoints, 250);
  EXPECT_FLOAT_EQ(gPlayer.shield, 25);
  EXPECT_FLOAT_EQ(gPlayer.velocity.x, 0);
  EXPECT_EQ(liveRockCount(gRocks), 0);
}

TEST_F(CollisionsTest, SmallRocksDoNotSplitLargerOnesSplitOnceIntoQuadrants) {
  placeTestRock(0, 50, 50, 0.29f);
  destroyRock(0);
  EXPECT_EQ(liveRockCount(gRocks), 0);

  // Collected over all 80 splits: each possible number of pieces has to turn up at least once.
  std::set<int> counts;
  float smallest = 1, largest = 0;
  for (bool defend : {false, true}) {
    gMission.objective = defend ? Defend : DestroyAll;
    // Piece speeds per axis run from 2 to 27 over this divisor: 0.005 to 0.0675 normally, and a
    // third faster in a Defend mission, up to 0.09.
    const float divisor = defend ? 300.0f : 400.0f;
    for (int attempt = 0; attempt < 40; ++attempt) {
      clearRocks(gRocks);
      placeTestRock(5, 50, 50, 0.45f);
      destroyRock(5);
      const int pieces = liveRockCount(gRocks);
      counts.insert(pieces);
      for (int slot = 0; slot < pieces; ++slot) {
        const Rock& piece = gRocks.rocks[std::size_t(slot)];  // the lowest free slots, in order
        ASSERT_NE(piece.alive, 0);
        smallest = std::min(smallest, piece.size);
        largest = std::max(largest, piece.size);
        EXPECT_EQ(piece.hitPoints, int(piece.size * 500));
        // A piece starts its own size away from the parent's centre on both axes, so the sign of
        // dx and dy tells its quadrant and the velocity must share those signs.
        const float dx = piece.position.x - 50, dy = piece.position.y - 50;
        EXPECT_NEAR(std::fabs(dx), piece.size, 1e-5f);
        EXPECT_NEAR(std::fabs(dy), piece.size, 1e-5f);
        EXPECT_GT(dx * piece.velocity.x, 0) << "flies away from the parent";
        EXPECT_GT(dy * piece.velocity.y, 0);
        for (float v : {piece.velocity.x, piece.velocity.y}) {
          EXPECT_GE(std::fabs(v), 2 / divisor - 1e-7f);
          EXPECT_LE(std::fabs(v), 27 / divisor + 1e-7f);
        }
      }
      // Pieces never split again.
      for (int slot = 0; slot < pieces; ++slot) destroyRock(slot);
      EXPECT_EQ(liveRockCount(gRocks), 0);
    }
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
  // The tolerance is far smaller than the range, so the splits must actually have drawn both end
  // sizes, 0.23 and 0.27.
  EXPECT_NEAR(smallest, 0.23f, 1e-6f);
  EXPECT_NEAR(largest, 0.27f, 1e-6f);
}

// The first quadrant is left open; only the order is checked. After quadrant 3 comes (3 + 1) % 4 =
// 0. A split into one piece has no neighbour to compare and passes.
TEST_F(CollisionsTest, PiecesTakeConsecutiveQuadrants) {
  // Quadrants 0..3 have the signs (-, +), (+, +), (+, -), (-, -).
  auto quadrant = [](const Rock& piece) {
    const bool right = piece.position.x > 0, up = piece.position.y > 0;
    return up ? (right ? 1 : 0) : (right ? 2 : 3);
  };
  for (int attempt = 0; attempt < 30; ++attempt) {
    clearRocks(gRocks);
    placeTestRock(0, 0, 0, 0.5f);
    destroyRock(0);
    const int pieces = liveRockCount(gRocks);
    for (int slot = 1; slot < pieces; ++slot)
      EXPECT_EQ(quadrant(gRocks.rocks[std::size_t(slot)]), (quadrant(gRocks.rocks[std::size_t(slot - 1)]) + 1) % 4);
  }
}

TEST_F(CollisionsTest, AFullTableKeepsFewerPieces) {
  // Fill the whole table first, then overwrite slot 17 with a rock large enough to split.
  for (int i = 0; i < kRockSlots; ++i) placeTestRock(i, float(i), 100, 0.2f);
  placeTestRock(17, 0, 0, 0.5f);
  destroyRock(17);
  EXPECT_EQ(liveRockCount(gRocks), kRockSlots);  // only the parent's slot was free
  // Smaller than the parent, so the slot holds a piece and not the old rock.
  EXPECT_LT(gRocks.rocks[17].size, 0.5f);
}

TEST_F(CollisionsTest, DestroyedRocksLeaveDebrisAndRocksShotByThePlayerGiveExperience) {
  for (bool survival : {false, true}) {
    resetCombatWorld();
    currentGame().survival = survival;
    placeTestRock(0, 0, 0, 0.29f);
    Particle shot = testShot(0, 0, 200, 0);
    EXPECT_FALSE(hitTest(shot));
    EXPECT_EQ(liveRockCount(gRocks), 0);
    // A square of debris, one per tenth of a unit of the size each way, plus the "+2" label.
    int debris = 0;
    // Counting by type keeps the experience label out of the sum. The 36 is 6 by 6: a span of 2 x
    // 0.29 = 0.58 has room for six points a tenth apart.
    for (int i = 0; i < gParticles.count; ++i) debris += gParticles.particles[i].type == PlainGlow ? 1 : 0;
    EXPECT_EQ(debris, 36);
    // Survival counts kills only: a rock is not one.
    EXPECT_EQ(currentGame().score, survival ? 0 : 2);
  }
}

TEST_F(CollisionsTest, RocksWrapAroundThePlayer) {
  gPlayer.position = Vec3(100, -50, 0);
  // The limits are 280 to each side and 250 up and down from the player, and a rock beyond one is
  // moved by twice that. This one, 281 to the left, goes from -181 to 379, which is 279 to the
  // right.
  Rock& left = placeTestRock(0, 100 - 281, 0, 0.3f);
  Rock& high = placeTestRock(1, 0, -50 + 251, 0.3f);
  // One unit inside both limits, so it must stay where it is.
  Rock& inside = placeTestRock(2, 100 + 279, -50 - 249, 0.3f);
  updateRocks();
  EXPECT_FLOAT_EQ(left.position.x, 100 - 281 + 560);
  EXPECT_FLOAT_EQ(high.position.y, -50 + 251 - 500);
  EXPECT_FLOAT_EQ(inside.position.x, 379);
  EXPECT_FLOAT_EQ(inside.position.y, -299);
}

struct ShipRockCase {
  int role;
  float shield, hull;
  float shieldAfter, hullAfter;
  bool rockBreaks;
};

TEST_F(CollisionsTest, RocksHitTheFirstShipTheyTouchAndBreak) {
  // Size 0.29: 145 hit points, a fifth of them is 29; radius 2.378 + hit radius 2.3.
  const ShipRockCase cases[] = {
      {ShipRole::Normal, 50, 100, 21, 100, true},
      {ShipRole::Normal, 20, 100, -9, 100, true},  // no overflow into the hull here
      {ShipRole::Normal, 0, 100, 0, 71, true},
      {ShipRole::Normal, 0, 20, 0, -9, true},
      {ShipRole::Asteroid, 0, 100, 0, 100, false},
  };
  for (const ShipRockCase& c : cases) {
    resetCombatWorld();
    // The contact test is a square, not a circle: 4.6 on each axis is below 2.378 + 2.3 = 4.678,
    // although the straight distance is about 6.5.
    Ship& ship = placeTestShip(3, 4.6f, -4.6f, 2, c.shield, c.hull);
    setShipRole(gShips, 3, c.role);
    placeTestRock(0, 0, 0, 0.29f);
    updateRocks();
    EXPECT_FLOAT_EQ(ship.shield, c.shieldAfter) << c.shield << " " << c.hull;
    EXPECT_FLOAT_EQ(ship.hitPoints, c.hullAfter) << c.shield << " " << c.hull;
    EXPECT_EQ(liveRockCount(gRocks), c.rockBreaks ? 0 : 1);
    EXPECT_EQ(currentGame().score, 0);  // no experience for rock kills
  }
  // Just outside the square on one axis: no contact.
  resetCombatWorld();
  // Now 4.7 exceeds 4.678 on x alone, which is enough to miss.
  Ship& clear = placeTestShip(0, 4.7f, 0, 2, 0, 100);
  placeTestRock(0, 0, 0, 0.29f);
  updateRocks();
  EXPECT_FLOAT_EQ(clear.hitPoints, 100);
  EXPECT_EQ(liveRockCount(gRocks), 1);
}

// A missile goes off within the rock's radius plus 1, here 5.1, measured as a true distance in the
// plane: (5, 0) and (3, 3), at 4.24, are inside.
TEST_F(CollisionsTest, MissilesDetonateOnRocksAndNudgeThem) {
  Rock& rock = placeTestRock(0, 0, 0, 0.5f);  // radius 4.1
  Missile& near = placeTestMissile(3, 5, 0, 0, 0);
  near.velocity = Vec3(0.01f, 0, 0.8f);  // still rising from below
  Missile& diagonal = placeTestMissile(9, 3, 3, 2, 0);
  diagonal.velocity = Vec3(0, 0.02f, 0);
  Missile& far = placeTestMissile(4, 4, 4, 1, 0);  // 5.66 is not below 5.1
  gPlay.paused = false;
  updateRocks();
  EXPECT_TRUE(missileFree(near));
  EXPECT_TRUE(missileFree(diagonal));
  EXPECT_FALSE(missileFree(far));
  // The share of a missile's velocity that the rock takes on, 0.0004. One missile moves only along
  // x and the other only along y in the plane, so each nudge can be checked on its own axis.
  const float push = 0.5f * 0.00008f * 10;
  EXPECT_FLOAT_EQ(rock.velocity.x, 0.01f * push);
  EXPECT_FLOAT_EQ(rock.velocity.y, 0.02f * push);
  EXPECT_EQ(rock.velocity.z, 0) << "rocks stay in the play plane";
  EXPECT_NE(rock.alive, 0);
}

TEST_F(CollisionsTest, RocksDriftAndSpinOnlyWhileTheMissionRuns) {
  Rock& rock = placeTestRock(0, 10, 10, 0.3f);
  rock.velocity = Vec3(0.1f, -0.2f, 0);
  rock.spinRate = 2;
  rock.spinAngle = 359.5f;
  updateRocks();
  // The frame moves the rock by 0.4 of its velocity: 0.1 x 0.4 = 0.04 on x and -0.08 on y. The
  // spin gains 2 x 0.4 = 0.8, and 360.3 wraps to 0.3.
  EXPECT_FLOAT_EQ(rock.position.x, 10.04f);
  EXPECT_FLOAT_EQ(rock.position.y, 9.92f);
  EXPECT_NEAR(rock.spinAngle, 0.3f, 1e-4f);

  gMission.lineCount = 5;  // the briefing is up
  updateRocks();
  EXPECT_FLOAT_EQ(rock.position.x, 10.04f);
}

}  // namespace
