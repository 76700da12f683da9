/*
 * Drives the mission objectives one evaluation at a time and checks which flags, messages and
 * timers change. ObjectiveTest passes its own Mission and ShipTable to the evaluators, though
 * radio messages still land in the shared gHudMessage, so SetUp clears it. SupplyItemTest works on
 * the globals instead, because evaluateObjective and updateItems take no arguments: it prepares
 * the world, the frustum and the frame step, and each test then moves gPlayer before evaluating.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/radio_message.h"
#include "core/render_state.h"
#include "missions/objectives.h"
#include "missions/supply_items.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "support/gl_environment.h"

namespace {

class ObjectiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mission = Mission();
    // The briefing counts as closed when progress has reached the line count, here 5 of 5; at 0 of
    // 5 evaluateDefend leaves the countdown where it is.
    mission.lineCount = 5;
    mission.briefingProgress = 5;  // the briefing is closed
    clearShips(ships);
    gHudMessage = HudMessage();
  }

  void placeShip(int slot, float x, float y, int team) {
    setShipClass(ships, slot, 4);
    setShipHitPoints(ships, slot, 300);
    setShipPosition(ships, slot, x, y);
    setShipTeam(ships, slot, team);
  }

  // One defence step that takes the countdown from `from` to `to`.
  void countDown(Race race, float from, float to) {
    mission.countdown = from;
    // The countdown falls by 0.01 per unit of frame step, so the step is the wanted drop divided
    // by 0.01: going from 7495 to 6995 takes 50000 units.
    evaluateDefend(mission, race, ships, (from - to) / 0.01);
  }

  Mission mission;
  ShipTable ships;
};

TEST_F(ObjectiveTest, ReachPointNeedsThePlayerStrictlyInsideTheSquare) {
  mission.target = Vec3(100, -4900, 0);
  // x is exactly 10 away from the target here, which is still outside; 9.9 on both axes below is
  // inside.
  evaluateReachPoint(mission, Vec3(90, -4900, 0));
  EXPECT_FALSE(mission.complete);
  evaluateReachPoint(mission, Vec3(109.9f, -4890.1f, 0));
  EXPECT_TRUE(mission.complete);
}

TEST_F(ObjectiveTest, EscortCompletesWithBothOnTheTargetAndFailsWhenTheShipIsLost) {
  mission.target = Vec3(200, 200, 0);
  mission.protectedShip = 0;
  // The ship is 5 off on each axis and counts as arrived, so the distant player is what holds
  // completion back.
  placeShip(0, 195, 205, 0);
  evaluateEscort(mission, Vec3(0, 0, 0), ships);
  EXPECT_FALSE(mission.complete);
  EXPECT_FALSE(mission.failed);
  evaluateEscort(mission, Vec3(201, 199, 0), ships);
  EXPECT_TRUE(mission.complete);

  // Destroyed on the target, with the player standing on it too: lost, not won.
  mission = Mission();
  mission.target = Vec3(200, 200, 0);
  // The ship still stands on the target, so the loss has to take precedence over arrival or this
  // would be scored as a win.
  ships.ships[0].hitPoints = 0;
  evaluateEscort(mission, Vec3(200, 200, 0), ships);
  EXPECT_TRUE(mission.failed);
  EXPECT_FALSE(mission.complete);
}

TEST_F(ObjectiveTest, CountdownAcrossTwoMarksSpeaksOnlyTheHigherOne) {
  placeShip(0, -52, 52, 0);
  mission.spawnInterval = 45000;
  countDown(LordsOfPolis, 7495, 6995);
  ASSERT_NE(gHudMessage.text, nullptr);
  EXPECT_STREQ(gHudMessage.text, "This is General Hammond, we lost power, we need help out here!");
  EXPECT_FLOAT_EQ(gHudMessage.timer, 0.8f);
  EXPECT_FLOAT_EQ(gHudMessage.decay, 0.005f);

  // The 7000 mark was skipped for good: the next step below it says nothing new.
  gHudMessage = HudMessage();
  countDown(LordsOfPolis, 6995, 6990);
  EXPECT_EQ(gHudMessage.text, nullptr);

  // Passing 4000 also halves the spawn interval, from 45000 to 22500.
  countDown(LordsOfPolis, 4001, 3999);
  EXPECT_STREQ(gHudMessage.text, "Just a little more time...");
  EXPECT_EQ(mission.spawnInterval, 22500);
  countDown(LordsOfPolis, 1000, 999);
  EXPECT_STREQ(gHudMessage.text, "Almost there...");
  EXPECT_FALSE(mission.complete);
  EXPECT_FALSE(mission.failed);
}

TEST_F(ObjectiveTest, DefenceEndsWithTheClosingCallEveryFrameAndARelievedShip) {
  placeShip(0, -52, 52, 0);
  // A step of 100 units carries the countdown below zero. The ship was placed with 300 hit points
  // and ends with 1000 of 1000 and no shield.
  countDown(LordsOfPolis, 0.5f, -0.5f);
  EXPECT_TRUE(mission.complete);
  EXPECT_STREQ(gHudMessage.text, "We are all set, thanks for your help!");
  EXPECT_EQ(ships.ships[0].hitPoints, 1000);
  EXPECT_EQ(ships.ships[0].maxHitPoints, 1000);
  EXPECT_EQ(ships.ships[0].shield, 0);
  // Runs the timer down by hand, so that a restarted message can be told from one left alone.
  gHudMessage.timer = 0.1f;
  evaluateDefend(mission, LordsOfPolis, ships, 40);
  EXPECT_FLOAT_EQ(gHudMessage.timer, 0.8f);  // restarted while the mission fades out
}

TEST_F(ObjectiveTest, DefenceWaitsForTheBriefing) {
  placeShip(0, -52, 52, 0);
  mission.countdown = 7500;
  mission.briefingProgress = 0;
  // A step of 40 would take 0.4 off the countdown if the briefing did not hold it.
  evaluateDefend(mission, LordsOfPolis, ships, 40);
  EXPECT_EQ(mission.countdown, 7500);
}

TEST_F(ObjectiveTest, LostProtectedShipFailsTheDefence) {
  placeShip(0, -52, 52, 0);
  // Hit points can be carried past zero, so a negative value must count as lost too.
  ships.ships[0].hitPoints = -3;
  countDown(LordsOfPolis, 5000, 4990);
  EXPECT_TRUE(mission.failed);
}

TEST_F(ObjectiveTest, ClearingDefenceBringsTheNextWaveThenCompletes) {
  placeShip(0, 0, 0, 0);
  placeShip(7, 50, 50, 1);
  // For the sides passed here the defence turns on hostile ships, not on time. With 4 of 10 ships
  // spawned, an empty field sets spawnTimer to the full interval of 30000, which makes the next
  // wave due. At 10 of 10 the same empty field completes the mission.
  mission.spawnLimit = 10;
  mission.spawnedCount = 4;
  mission.spawnInterval = 30000;
  mission.spawnTimer = 12;
  evaluateDefend(mission, Vudariian, ships, 40);
  EXPECT_EQ(mission.spawnTimer, 12);  // a hostile ship is still there

  ships.ships[7].hitPoints = 0;
  evaluateDefend(mission, BlackFaith, ships, 40);
  EXPECT_EQ(mission.spawnTimer, 30000);
  EXPECT_FALSE(mission.complete);

  mission.spawnedCount = 10;
  evaluateDefend(mission, Vudariian, ships, 40);
  EXPECT_TRUE(mission.complete);
  EXPECT_FALSE(mission.failed);
}

// Supply items with a view that sees the cube -1..1 around the origin.
class SupplyItemTest : public GlTest {
 protected:
  void SetUp() override {
    initRenderState(kStartUpState);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    buildFrustum(gFrustum, identity, identity);
    resetWorld(gWorld, WorldReset::Fresh);
    gMission.objective = Collect;
    // Item 0 lies at the origin, in view, and item 1 at x 100, far outside it.
    gMission.itemCount = 2;
    gMission.itemX = {0, 100};
    gMission.itemY = {0, 0};
    gFrameClock.frameStep = 40;
  }
};

TEST_F(SupplyItemTest, AnItemOutOfViewCannotBeCollected) {
  EXPECT_TRUE(supplyItemShown(gMission, 0, gFrustum));
  EXPECT_FALSE(supplyItemShown(gMission, 1, gFrustum));
  // The player stands within reach of item 1, so distance can't be what keeps it from being taken.
  gPlayer.position = Vec3(100, 1, 0);
  evaluateObjective();
  EXPECT_FALSE(gMission.itemTaken[1]);
  EXPECT_EQ(gMission.itemsTaken, 0);
  EXPECT_EQ(gParticles.count, 0);
}

TEST_F(SupplyItemTest, TouchingTheLastShownItemCompletesTheMission) {
  gPlayer.position = Vec3(2.5f, -2.5f, 0);
  // Item 1 is marked as taken beforehand, so picking up item 0 makes two of two. An offset of 2.5
  // on both axes is still within reach.
  gMission.itemTaken[1] = true;
  gMission.itemsTaken = 1;
  evaluateObjective();
  EXPECT_TRUE(gMission.itemTaken[0]);
  EXPECT_EQ(gMission.itemsTaken, 2);
  EXPECT_TRUE(gMission.complete);
  EXPECT_EQ(gParticles.count, 6);
  EXPECT_FALSE(supplyItemShown(gMission, 0, gFrustum));  // taken items are gone
  EXPECT_FLOAT_EQ(gMission.itemSpin, 0.8f);

  gPlayer.position = Vec3(2.6f, 0, 0);  // the reach is strict
  // The fresh record loses the objective set in SetUp, so updateItems is called directly instead
  // of through evaluateObjective.
  gMission = Mission();
  gMission.itemCount = 1;
  updateItems();
  EXPECT_EQ(gMission.itemsTaken, 0);
}

}  // namespace
