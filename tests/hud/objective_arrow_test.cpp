// The objective arrow: where it points, which objective it finds, the Tail meter's warnings and
// the Tail judgement, and the whole pass on the game's state.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "hud/objective_arrow.h"
#include "hud_gl.h"

namespace {

// The objective is an offset from the player, not a world position; the test adds the player's
// position to it.
struct AngleCase {
  const char* name;
  Vec3 objective;
  float expected;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in failure
// messages instead of the raw bytes.
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class ArrowAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(ArrowAngle, PointsFromThePlayerToTheObjective) {
  const AngleCase& c = GetParam();
  // The player stands away from the origin, so an angle taken from the objective's position alone
  // would come out wrong.
  const Vec3 player(10, -20, 0);
  EXPECT_NEAR(objectiveArrowAngle(player, player + c.objective), c.expected, 0.005) << c.name;
}

// Angles grow counterclockwise from up: left is 90, down 180, right 270. Up and down miss the
// round value by 0.0573 degrees, the arctangent of 0.1 / 100. That is more than the tolerance of
// 0.005, so an exact 360 or 180 would fail.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArrowAngle,
    testing::Values(AngleCase{"up", {0, 100, 0}, 359.9427f}, AngleCase{"down", {0, -100, 0}, 180.0573f},
                    AngleCase{"right", {100, 0, 0}, 270.0f}, AngleCase{"left", {-100, 0, 0}, 90.0f},
                    AngleCase{"up and right", {50, 50, 0}, 315.0f}, AngleCase{"down and left", {-50, -50, 0}, 135.0f}),
    [](const testing::TestParamInfo<AngleCase>& test) {
      // GoogleTest allows only letters, digits and underscores in a parameter name, so "up and
      // right" becomes "up_and_right".
      std::string name = test.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

struct WarningCase {
  float distance;
  TailWarning expected;
};

// The band runs from 50 to 100, which puts the limits at 50 + 18 = 68 and 100 - 18 = 82. Both
// limits themselves are still free of a warning, and distances outside the band, such as 40 and
// 120, keep the warning of their side.
TEST(TailMeter, WarnsEighteenUnitsInsideTheBand) {
  const WarningCase cases[] = {
      {60, TailWarning::TooClose}, {67.9f, TailWarning::TooClose}, {68, TailWarning::None},
      {75, TailWarning::None},     {82, TailWarning::None},        {82.1f, TailWarning::TooFar},
      {90, TailWarning::TooFar},   {40, TailWarning::TooClose},    {120, TailWarning::TooFar},
  };
  for (const WarningCase& c : cases) EXPECT_EQ(tailWarning(c.distance), c.expected) << "distance " << c.distance;
}

// The offset is (distance - 50) * 2.4, counted leftward from the right end: 75 gives 60 and 100
// gives 120.
TEST(TailMeter, MarkerStandsAtTheRightEndAtFiftyAndMovesLeft) {
  EXPECT_FLOAT_EQ(tailMarkerOffset(50), 0);
  EXPECT_FLOAT_EQ(tailMarkerOffset(75), 60);
  EXPECT_FLOAT_EQ(tailMarkerOffset(100), 120);
}

// The two results are independent of each other; the last case below expects both at once.
struct VerdictCase {
  const char* name;
  float distance;
  float hitPoints;
  Vec3 tailedAt;
  bool failed;
  bool complete;
};

TEST(TailJudgement, FailsOutsideTheBandOrWithTheTailedShipDeadAndCompletesAtTheTarget) {
  const Vec3 target(-1800, -1200, 0);
  const Vec3 away(0, 0, 0);
  // Both edges of the band belong to it: 50 and 100 pass, 49.9 and 100.1 fail. Arrival needs less
  // than 20 units to the target: y = -1180.1 is 19.9 away and counts, y = -1180 is exactly 20 away
  // and does not.
  const VerdictCase cases[] = {
      {"too close", 49.9f, 350, away, true, false},
      {"inner edge", 50.0f, 350, away, false, false},
      {"middle", 75.0f, 350, away, false, false},
      {"outer edge", 100.0f, 350, away, false, false},
      {"too far", 100.1f, 350, away, true, false},
      {"tailed ship dead", 75.0f, 0, away, true, false},
      {"arrived", 75.0f, 350, {-1800, -1180.1f, 0}, false, true},
      {"not yet arrived", 75.0f, 350, {-1800, -1180, 0}, false, false},
      {"arrived but strayed", 120.0f, 350, target, true, true},
  };
  for (const VerdictCase& c : cases) {
    Ship tailed;
    tailed.hitPoints = c.hitPoints;
    tailed.position = c.tailedAt;
    const TailVerdict verdict = judgeTail(c.distance, tailed, target);
    EXPECT_EQ(verdict.failed, c.failed) << c.name;
    EXPECT_EQ(verdict.complete, c.complete) << c.name;
  }
}

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Hit points of 100 make the ship count as alive; tests that need a dead one set them to 0
// afterwards.
Ship liveShip(int team, float x, float y, int role = ShipRole::Normal) {
  Ship ship;
  ship.hitPoints = 100;
  ship.team = team;
  ship.role = role;
  ship.position = Vec3(x, y, 0);
  return ship;
}

class ObjectiveChoice : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the table and mission changed by one test
  // never reach the next.
  void SetUp() override { clearShips(table_); }
  ShipTable table_;
  Mission mission_;
  // With the player at the origin, a ship's distance can be read straight from its coordinates.
  const Vec3 player_{0, 0, 0};
};

TEST_F(ObjectiveChoice, DestroyAllFindsTheNearestLiveHostileShipThatCounts) {
  mission_.objective = DestroyAll;
  // The ships in slots 0 to 2 are the nearest, at 5, 6 and 7, so wrongly accepting one of them
  // changes the result. Slot 5 is a valid target at 40 and comes before slot 7 at 30, so stopping
  // at the first hostile ship fails as well.
  table_.ships[0] = liveShip(0, 5, 0);                       // ally
  table_.ships[1] = liveShip(20, 6, 0, ShipRole::Asteroid);  // asteroid ship
  table_.ships[2] = liveShip(1, 7, 0);
  table_.ships[2].hitPoints = 0;  // dead
  table_.ships[5] = liveShip(1, 0, 40);
  table_.ships[7] = liveShip(2, 30, 0);
  table_.ships[9] = liveShip(3, -30, 0);  // as near as slot 7: the lower slot wins
  const ObjectiveFix fix = objectivePosition(mission_, table_, Earth, player_);
  ASSERT_TRUE(fix.found);
  EXPECT_EQ(fix.position.x, 30);
  EXPECT_EQ(fix.position.y, 0);
}

TEST_F(ObjectiveChoice, DestroyAllWithNoHostileShipLeftFindsNothing) {
  mission_.objective = DestroyAll;
  table_.ships[0] = liveShip(0, 5, 0);
  table_.ships[1] = liveShip(20, 6, 0, ShipRole::Asteroid);
  EXPECT_FALSE(objectivePosition(mission_, table_, Earth, player_).found);
}

TEST_F(ObjectiveChoice, DefendPointsAtTheProtectedShipExceptForTheVudariian) {
  mission_.objective = Defend;
  mission_.protectedShip = 3;
  table_.ships[3] = liveShip(0, 100, 100);
  // This hostile ship is 20 away, far nearer than the protected one at about 141. The three other
  // races must pass over it, while the Vudariian is led to it as in DestroyAll.
  table_.ships[4] = liveShip(1, -20, 0);
  for (int race : {Earth, BlackFaith, LordsOfPolis}) {
    const ObjectiveFix fix = objectivePosition(mission_, table_, race, player_);
    ASSERT_TRUE(fix.found);
    EXPECT_EQ(fix.position.x, 100) << "race " << race;
  }
  const ObjectiveFix vudariian = objectivePosition(mission_, table_, Vudariian, player_);
  ASSERT_TRUE(vudariian.found);
  EXPECT_EQ(vudariian.position.x, -20);
}

TEST_F(ObjectiveChoice, PointAndShipObjectives) {
  // The target point and the ship in slot 0 share no coordinate, so the value checked shows which
  // was chosen: y = 2600 for the point, x = -50 for the ship.
  mission_.target = Vec3(500, 2600, 0);
  table_.ships[0] = liveShip(1, -50, 50);
  for (int objective : {ReachPoint, Escort}) {
    mission_.objective = objective;
    EXPECT_EQ(objectivePosition(mission_, table_, Earth, player_).position.y, 2600) << objective;
  }
  for (int objective : {Tail, DestroyTarget}) {
    mission_.objective = objective;
    EXPECT_EQ(objectivePosition(mission_, table_, Earth, player_).position.x, -50) << objective;
  }
}

TEST_F(ObjectiveChoice, CollectFindsTheNearestSphereNotYetTaken) {
  mission_.objective = Collect;
  mission_.itemCount = 3;
  mission_.itemX = {10, 200, -300};
  mission_.itemY = {0, 0, 0};
  // The sphere at 10 is the nearest but already taken, so the answer is the one at 200, ahead of
  // the one at 300.
  mission_.itemTaken[0] = true;
  const ObjectiveFix fix = objectivePosition(mission_, table_, Earth, player_);
  ASSERT_TRUE(fix.found);
  EXPECT_EQ(fix.position.x, 200);
  mission_.itemTaken = {true, true, true};
  EXPECT_FALSE(objectivePosition(mission_, table_, Earth, player_).found);
}

// The whole pass on the game's state.
class ObjectiveArrowPass : public HudGlTest {
 protected:
  // A Tail mission with its briefing closed, the tailed ship straight above the player.
  void tailAt(float distance) {
    // A fresh mission drops the failed and complete flags left by an earlier case; tests that set
    // mission fields must do so after this call.
    gMission = Mission{};
    gMission.objective = Tail;
    gMission.lineCount = 11;
    // Progress equal to the line count is what closes the briefing; the Tail judgement waits for
    // that.
    gMission.briefingProgress = 11;
    gMission.target = Vec3(-1800, -1200, 0);
    gShips.ships[0] = liveShip(1, 0, distance);
    gPlayer.position = Vec3(0, 0, 0);
  }
  std::vector<FeedbackPrimitive> run() { return captureOverlay(drawObjectiveArrow); }
};

TEST_F(ObjectiveArrowPass, TailJudgementOnTheMission) {
  const struct {
    float distance;
    bool failed;
  } cases[] = {{49.9f, true}, {50, false}, {75, false}, {100, false}, {100.1f, true}};
  for (const auto& c : cases) {
    tailAt(c.distance);
    run();
    EXPECT_EQ(gMission.failed, c.failed) << "distance " << c.distance;
    EXPECT_FALSE(gMission.complete);
  }
}

TEST_F(ObjectiveArrowPass, TailCompletesWhenTheTailedShipReachesTheTarget) {
  tailAt(75);
  // The player is 75 below the tailed ship, the middle of the band, so completion is tested
  // without a failure beside it.
  gPlayer.position = Vec3(-1800, -1275, 0);
  gShips.ships[0].position = Vec3(-1800, -1200, 0);
  run();
  EXPECT_TRUE(gMission.complete);
  EXPECT_FALSE(gMission.failed);
}

TEST_F(ObjectiveArrowPass, NoTailJudgementWithThePlayerOnTheTailedShip) {
  tailAt(0);
  // Both the dead ship and the distance of 0 would fail the mission if it were judged; instead the
  // pass draws nothing and decides nothing.
  gShips.ships[0].hitPoints = 0;
  EXPECT_TRUE(run().empty());
  EXPECT_FALSE(gMission.failed);
}

TEST_F(ObjectiveArrowPass, NoTailJudgementWhileTheBriefingIsUp) {
  // A distance of 30 lies outside the band and would fail the mission once the briefing is closed.
  tailAt(30);
  gMission.briefingProgress = 0;
  EXPECT_FALSE(run().empty());  // the arrow and the meter are shown all the same
  EXPECT_FALSE(gMission.failed);
}

TEST_F(ObjectiveArrowPass, DrawsTheArrowTurnedTowardTheObjectiveAndTheMeterForTail) {
  tailAt(75);
  // The distance stays 75, so the meter's marker offset is still 60.
  gShips.ships[0].position = Vec3(75, 0, 0);  // to the right: the arrow turns by 270
  const auto primitives = run();
  ASSERT_GE(primitives.size(), 2u);
  // The arrow: a 32 x 32 square centred on (740, 688) turned a quarter, so its texture's
  // bottom-left corner lies at the top left.
  ASSERT_EQ(primitives[0].kind, FeedbackKind::Polygon);
  // Unturned, this corner would lie at (724, 672). Turning by 270 degrees about (740, 688) takes
  // the offset (-16, -16) to (-16, 16), hence (724, 704).
  const FeedbackVertex& first = primitives[0].vertices[0];
  EXPECT_NEAR(first.x, 740 - 16, 0.01);
  EXPECT_NEAR(first.y, 688 + 16, 0.01);
  EXPECT_EQ(first.s, 0);
  EXPECT_EQ(first.t, 0);
  // The meter: red ends, green centre; the outline; the marker at 554 - 60.
  int lines = 0;
  // The comparison adds 1 for a line and 0 for anything else; the meter's outline has four sides.
  for (const auto& p : primitives) lines += p.kind == FeedbackKind::Line;
  EXPECT_EQ(lines, 4);
  bool marker = false;
  // The marker is 4 wide and 30 high. It is looked for among all rectangles, so the drawing order
  // does not matter.
  for (const DrawnRect& r : rectanglesOf(primitives))
    marker |= near(r.left, 494) && near(r.right, 498) && near(r.bottom, 677) && near(r.top, 707);
  EXPECT_TRUE(marker);
}

TEST_F(ObjectiveArrowPass, NothingOnceDecidedOrInSurvivalOrWithoutAHostileShip) {
  tailAt(75);
  gMission.failed = true;
  EXPECT_TRUE(run().empty());

  tailAt(75);
  currentGame().survival = true;
  EXPECT_TRUE(run().empty());

  // Survival has to be switched off again, or the last check would pass because of it and not
  // because no hostile ship is left.
  currentGame().survival = false;
  gMission.objective = DestroyAll;
  // Team 0 turns the tailed ship into an ally, so DestroyAll finds no objective in it.
  gShips.ships[0].team = 0;
  EXPECT_TRUE(run().empty());
}

}  // namespace
