/*
 * Checks how the player and the ships turn, speed up, slow down and move in one frame. Most tests
 * hand a step straight to a flight function and compare the resulting speed, heading or position
 * with a value worked out by hand. The tests of playerController and shipStep set the global frame
 * clock instead, because those functions take no step. Headings count in degrees from straight up
 * and grow towards the left, so 90 points along negative x. The setup does not reset the frame
 * clock or gWorld, so a new test that depends on either must set it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/flight.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/mission.h"

namespace {

// A fresh player at heading 0 for each test, with play state, mission and current game back at
// their defaults.
class FlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The heading setter takes the direction from the sine and cosine tables, so they must be
    // built before it is called.
    buildDegreeTables();
    player = PlayerShip();
    setPlayerHeading(player, 0);
    gPlay = GameplayState();
    gMission = Mission();
    currentGame() = CurrentGame();
  }
  PlayerShip player;
};

// The part of the thrust that grows with the engine level is the same both ways and cancels. What
// remains is 0.005 along the heading, equal at levels 1, 4 and 8.
TEST_F(FlightTest, ForwardAndBackTogetherNetAFixedPush) {
  for (float engine : {1.0f, 4.0f, 8.0f}) {
    player.engineLevel = engine;
    setPlayerHeading(player, 90);
    // Thrust adds to the velocity, so the push of the previous level must be removed first.
    player.velocity = Vec3();
    FlightKeys keys;
    keys.forward = keys.back = true;
    steerAndThrust(player, keys, 0, 0.1f, 40);
    EXPECT_NEAR(player.velocity.x, 0.005f * player.direction.x, 1e-9f) << engine;
    EXPECT_NEAR(player.velocity.y, 0.005f * player.direction.y, 1e-9f) << engine;
  }
}

// Steps of 5 and 500 must give the same push. At engine level 1 it is 0.032 x 0.01 = 0.00032, the
// last factor being the length of the direction vector.
TEST_F(FlightTest, ThrustIsOncePerFrameWhateverTheStep) {
  FlightKeys keys;
  keys.forward = true;
  steerAndThrust(player, keys, 0, 0.1f, 5);
  const float small = player.velocity.y;
  player.velocity = Vec3();
  steerAndThrust(player, keys, 0, 0.1f, 500);
  EXPECT_FLOAT_EQ(player.velocity.y, small);
  EXPECT_FLOAT_EQ(small, (0.002f + 0.03f) * 0.01f);
}

// The turn is turnRate x step degrees, added for left and subtracted for right: 0.17 x 100 takes
// 90 down to 73, and 0.1 x 2 takes 359.9 past the top to 0.1.
struct TurnCase {
  float heading;
  bool left;
  float turnRate;
  double step;
  float expected;
};

TEST_F(FlightTest, TurningWrapsIntoZeroTo360) {
  const TurnCase cases[] = {
      {359.9f, true, 0.1f, 2, 0.1f},   // never 360
      {0.1f, false, 0.1f, 2, 359.9f},  // below 0 comes back from 360
      {90, true, 0.1f, 40, 94},
      {90, false, 0.17f, 100, 73},
  };
  for (const TurnCase& c : cases) {
    setPlayerHeading(player, c.heading);
    FlightKeys keys;
    (c.left ? keys.left : keys.right) = true;
    steerAndThrust(player, keys, 0, c.turnRate, c.step);
    EXPECT_NEAR(player.heading, c.expected, 1e-3f) << c.heading;
    EXPECT_LT(player.heading, 360.0f);
    // The direction must follow the new heading in the same call. It is compared with the table
    // entry, not with std::sin, because the heading is first reduced to a table index.
    const int index = degreeIndex(player.heading);
    EXPECT_FLOAT_EQ(player.direction.x, -gSinTable[index] / 100.0f);
    EXPECT_FLOAT_EQ(player.direction.y, gCosTable[index] / 100.0f);
  }
}

TEST_F(FlightTest, MouseControlPushesInFixedWorldDirections) {
  struct Case {
    FlightKeys keys;
    float x, y;
  };
  // At engine level 1 this is 0.027 x 0.01 = 0.00027. Two keys at once give the full push on both
  // axes; the diagonal is not shortened.
  const float push = (0.002f * 1 + 0.025f) * 0.01f;
  const Case cases[] = {
      {{true, false, false, false}, 0, push},   {{false, true, false, false}, 0, -push},
      {{false, false, true, false}, -push, 0},  {{false, false, false, true}, push, 0},
      {{true, false, false, true}, push, push},
  };
  setPlayerHeading(player, 137);  // the heading plays no part
  for (const Case& c : cases) {
    player.velocity = Vec3();
    steerAndThrust(player, c.keys, 1, 0.1f, 40);
    EXPECT_FLOAT_EQ(player.velocity.x, c.x);
    EXPECT_FLOAT_EQ(player.velocity.y, c.y);
    EXPECT_EQ(player.heading, 137.0f);
  }
}

TEST_F(FlightTest, SpeedLimitFollowsTheEngineLevel) {
  EXPECT_FLOAT_EQ(playerSpeedLimit(8), 0.9f);
  EXPECT_FLOAT_EQ(playerSpeedLimit(1), 0.2f);
  player.engineLevel = 1;
  // A speed of 5 must shrink to 0.2 with its direction kept, which gives (0.12, 0.16) and the
  // ratio 0.75.
  player.velocity = Vec3(3, 4, 0);
  player.dampingAccumulator = 0;
  dampAndLimit(player, 1);  // no damping at this step, only the limit
  EXPECT_NEAR(length2d(player.velocity.x, player.velocity.y), 0.2f, 1e-6f);
  EXPECT_NEAR(player.velocity.x / player.velocity.y, 0.75f, 1e-5f);
}

// The accumulator carries the unused part of the step from frame to frame: 20 frames at step 5
// make 10 damped ones, 40 at step 2 make 8. The tolerance of 1 leaves open on which frame the
// count starts.
TEST_F(FlightTest, DampingCadenceFollowsTheStep) {
  struct Case {
    double step;
    int frames;
    int dampedFrames;
  };
  // Below a step of 10 the damping runs on about step / 10 of the frames; from 10 on every frame.
  const Case cases[] = {{5, 20, 10}, {10, 20, 20}, {40, 20, 20}, {2, 40, 8}};
  for (const Case& c : cases) {
    // Level 8 allows a speed of 0.9, so a drop below 0.1 can come only from damping and not from
    // the limit.
    player.engineLevel = 8;
    player.dampingAccumulator = 0;
    int damped = 0;
    for (int frame = 0; frame < c.frames; ++frame) {
      // Restored each frame, so that every damped frame shows up as a new drop.
      player.velocity = Vec3(0.1f, 0, 0);
      dampAndLimit(player, c.step);
      if (player.velocity.x < 0.1f) ++damped;
    }
    EXPECT_NEAR(damped, c.dampedFrames, 1) << c.step;
  }
}

// A lift of -60 creeps towards zero by 0.3 at this step, one above 40 is cut to 40 at once, and
// 0.5 lies between and stays.
TEST_F(FlightTest, CameraLiftIsDrawnBackAndCapped) {
  float lift = -60;
  drawBackCamera(lift, 100);
  EXPECT_FLOAT_EQ(lift, -59.7f);
  lift = 50;
  drawBackCamera(lift, 100);
  EXPECT_FLOAT_EQ(lift, 40);
  lift = 0.5f;
  drawBackCamera(lift, 100);
  EXPECT_FLOAT_EQ(lift, 0.5f);
}

TEST_F(FlightTest, BriefingOrDyingPlayerDoesNotMove) {
  gFrameClock.frameStep = 40;
  gInputSettings.controlType = 0;
  struct Case {
    int lineCount;
    float deathTimer;
    bool moves;
  };
  const Case cases[] = {{0, 0, true}, {5, 0, false}, {0, 0.5f, false}};
  for (const Case& c : cases) {
    player.position = Vec3(10, 10, 0);
    player.velocity = Vec3(0.1f, 0, 0);
    gMission.lineCount = c.lineCount;
    gWorld.clocks.deathTimer = c.deathTimer;
    playerController(player);
    // The velocity is 0.1 in all three cases, so an unchanged position means that the motion
    // itself was held back.
    EXPECT_EQ(player.position.x != 10, c.moves) << c.lineCount << c.deathTimer;
  }
}

TEST_F(FlightTest, MouseSteeringPointsAtThePointer) {
  struct Case {
    float dx, dy;  // pointer centre relative to the player on screen
    float heading;
  };
  // The pointer image's corner is 16 below and left of its centre; the camera is over the player.
  const Case cases[] = {{0, 100, 0}, {0, -100, 180}, {-100, 0, 90}, {100, 0, 270}, {-100, 100, 45}};
  for (const Case& c : cases) {
    const float heading = headingTowardsPointer(512 - 16 + c.dx, 384 - 16 + c.dy, 50, 20, 50, 20);
    // The remainder gives the shortest way round: 359.8 against 0 counts as 0.2 apart, not 359.8.
    const float off = std::fabs(std::remainder(heading - c.heading, 360.0f));
    EXPECT_LT(off, 0.6f) << c.dx << "," << c.dy << " -> " << heading;
  }
}

class ShipFlightTest : public FlightTest {
 protected:
  void SetUp() override {
    FlightTest::SetUp();
    clearShips(table);
    // The class setter resets the slot to its preset, so the other setters have to follow it.
    setShipClass(table, 0, 3);
    setShipHitPoints(table, 0, 100);
    setShipExpValue(table, 0, 1);
    setShipSpeed(table, 0, 80);
  }
  Ship& ship() { return table.ships[0]; }
  ShipTable table;
};

TEST_F(ShipFlightTest, KinematicsMoveAlongTheHeadingAndClampTheSpeed) {
  ship().heading = 90;
  ship().speed = 2;  // above the top speed of 0.4
  moveShip(ship(), 0, 10);
  EXPECT_FLOAT_EQ(ship().speed, 0.4f);
  // The velocity was built from the speed before the clamp; the motion uses it.
  EXPECT_NEAR(ship().position.x, -0.01f * 2 * 10, 1e-5f);
  EXPECT_NEAR(ship().position.y, 0, 1e-5f);

  // NaN fails every ordered comparison, so a range check alone would let it through; moveShip has
  // to turn it into 0.
  ship().heading = std::nanf("");
  moveShip(ship(), 0, 10);
  EXPECT_EQ(ship().heading, 0);
}

// An ordinary ship at heading 0 would move 0.3 x 0.01 x 40 = 0.12 up the y axis here.
TEST_F(ShipFlightTest, BossesAndStationaryShipsNeverMove) {
  for (int role : {ShipRole::Boss, ShipRole::Stationary}) {
    ship().role = role;
    ship().position = Vec3(5, 5, 0);
    ship().speed = 0.3f;
    moveShip(ship(), 0, 40);
    EXPECT_EQ(ship().position.x, 5);
    EXPECT_EQ(ship().position.y, 5);
  }
}

// Speeding up and slowing down both change the speed by 0.0025 per unit of step. Coasting takes no
// step: each call keeps 98 percent, 0.15 x 0.98 = 0.147.
TEST_F(ShipFlightTest, SpeedControl) {
  ship().speed = 0.1f;
  accelerateShip(ship(), 40);
  EXPECT_FLOAT_EQ(ship().speed, 0.2f);
  decelerateShip(ship(), 20);
  EXPECT_FLOAT_EQ(ship().speed, 0.15f);
  coastShip(ship());
  EXPECT_FLOAT_EQ(ship().speed, 0.147f);
}

TEST_F(ShipFlightTest, TimeDistortionSlowsHostilesTenfoldOnly) {
  // The frame has already cut its step to a tenth.
  gWorld.clocks.timeDistortionTimer = 500;
  gPlay.unscaledStep = 40;
  gFrameClock.frameStep = 4;
  float covered[2];
  for (int team : {0, 2}) {
    ship().team = team;
    ship().position = Vec3();
    ship().speed = 0.4f;
    ship().heading = 0;
    // While the distortion runs, shipStep returns the unscaled 40 for team 0 and the cut step of 4
    // for team 2, so they cover 0.16 and 0.016.
    moveShip(ship(), 0, shipStep(ship()));
    covered[team ? 1 : 0] = ship().position.y;
  }
  EXPECT_FLOAT_EQ(covered[0], 10 * covered[1]);
  EXPECT_FLOAT_EQ(covered[0], 0.4f * 0.01f * 40);
  gWorld.clocks.timeDistortionTimer = 0;
  EXPECT_EQ(shipStep(ship()), 4);
}

TEST_F(ShipFlightTest, BreakAwayTurnsUntilTheChosenAngle) {
  for (int turn : {90, -45}) {
    ship().heading = 10;
    ship().evading = true;
    ship().evadeTimer = 200;
    ship().evadeTurn = turn;
    ship().evadeTurned = 0;
    for (int frame = 0; frame < 200; ++frame) breakAwayFlight(ship(), 0, 40);
    // 1 degree per frame at this step until the turn is reached
    EXPECT_NEAR(ship().evadeTurned, float(turn), 1.01f);
    // A turn of -45 from 10 ends at -35, which may be stored as 325; the remainder treats both as
    // the same. The tolerance allows for one extra frame of turning.
    EXPECT_NEAR(std::remainder(ship().heading - (10 + turn), 360.0f), 0, 1.01f);
    EXPECT_FALSE(ship().evading);
    EXPECT_FLOAT_EQ(ship().speed, ship().maxSpeed);
  }
}

TEST_F(ShipFlightTest, EscortFliesToTheTargetAndStopsWhenTheGuardedShipArrives) {
  Mission mission;
  mission.target = Vec3(0, 100, 0);
  mission.protectedShip = 1;
  setShipClass(table, 1, 0);
  setShipHitPoints(table, 1, 10);
  // The guarded ship is off to the right, where the heading would be 315. The expected 0 shows
  // that the escort steers for the mission's target instead.
  setShipPosition(table, 1, 50, 50);
  escortFlight(ship(), 0, 40, mission, table);
  EXPECT_NEAR(ship().heading, 0, 1e-3f);  // straight up the y axis
  EXPECT_GT(ship().position.y, 0);
  // About 7 units from the target, which counts as arrived.
  setShipPosition(table, 1, 5, 95);
  escortFlight(ship(), 0, 40, mission, table);
  EXPECT_EQ(ship().speed, 0);
}

TEST_F(ShipFlightTest, AimingAngleTable) {
  struct Case {
    float tx, ty, heading;
  };
  const Case cases[] = {{0, 10, 0}, {-10, 0, 90}, {0, -10, 180}, {10, 0, 270}, {-10, 10, 45}};
  for (const Case& c : cases)
    EXPECT_NEAR(std::remainder(aimingAngle(0, 0, c.tx, c.ty) - c.heading, 360.0f), 0, 1e-3f) << c.tx << "," << c.ty;
}

}  // namespace
