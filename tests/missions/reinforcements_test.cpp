#include <gtest/gtest.h>

#include <vector>

#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "missions/mission_table.h"
#include "render/particles.h"

namespace {

class ReinforcementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameRand();
    currentGame() = CurrentGame();
    gPlay = GameplayState();
    resetWorld(gWorld, WorldReset::Fresh);
    gMission.lineCount = 5;
    gMission.briefingProgress = 5;  // briefing dismissed
  }

  // A schedule of the mission table: limit ships, one wave (or ship) every interval units.
  static Mission schedule(int limit, int interval, std::initializer_list<int> types, int team = 2) {
    Mission mission;
    mission.spawnLimit = limit;
    mission.spawnInterval = interval;
    for (int type : types) mission.spawnTeam[std::size_t(type)] = team;
    return mission;
  }

  static void withWaves(Mission& mission, int size, int growth, int interval) {
    mission.burstEnabled = true;
    mission.burstSize = size;
    mission.burstGrowth = growth;
    mission.burstInterval = interval;
  }

  // Runs frames of the given step and returns how many ships came in each frame.
  static std::vector<int> run(Mission& mission, int frames, double step) {
    std::vector<int> perFrame;
    for (int frame = 0; frame < frames; ++frame) {
      const int before = liveShipCount(gShips);
      runReinforcementTimer(mission, gShips, step, 3);
      perFrame.push_back(liveShipCount(gShips) - before);
    }
    return perFrame;
  }

  // Consecutive frames with arrivals, summed: the sizes of the waves.
  static std::vector<int> waves(const std::vector<int>& perFrame) {
    std::vector<int> sizes;
    bool inWave = false;
    for (int count : perFrame) {
      if (count > 0 && inWave) sizes.back() += count;
      if (count > 0 && !inWave) sizes.push_back(count);
      inWave = count > 0;
    }
    return sizes;
  }
};

TEST_F(ReinforcementTest, ALimitOfZeroSpawnsNothingWhateverTheRestOfTheSchedule) {
  // The tutorial's schedule: bursts of 3, type 5 with team 1, but no reinforcements in total.
  Mission mission = schedule(0, 30000, {5});
  withWaves(mission, 3, 0, 1000);
  const std::vector<int> perFrame = run(mission, 400, 1000);
  EXPECT_EQ(liveShipCount(gShips), 0);
  EXPECT_EQ(mission.spawnedCount, 0);
  EXPECT_EQ(waves(perFrame).size(), 0u);
}

TEST_F(ReinforcementTest, WavesWithoutGapComeOutOneShipPerFrame) {
  Mission mission = schedule(50, 20000, {6});
  withWaves(mission, 4, 0, 0);
  const std::vector<int> perFrame = run(mission, 21, 1000);
  // 20 frames to the first wave, then its four ships in four consecutive frames.
  EXPECT_EQ(std::vector<int>(perFrame.begin(), perFrame.begin() + 19), std::vector<int>(19, 0));
  EXPECT_EQ(perFrame[19], 1);
  EXPECT_EQ(perFrame[20], 1);
  const std::vector<int> more = run(mission, 3, 1);
  EXPECT_EQ(more, (std::vector<int>{1, 1, 0}));
}

TEST_F(ReinforcementTest, GrowingWavesStopAtTheLimit) {
  // Earth level 2: 42 ships in waves of 10 (+2), 160000 apart, no gap inside a wave.
  Mission mission = schedule(42, 160000, {6, 7});
  withWaves(mission, 10, 2, 0);
  const std::vector<int> perFrame = run(mission, 1000, 1000);
  EXPECT_EQ(waves(perFrame), (std::vector<int>{10, 12, 14, 6}));
  EXPECT_EQ(mission.spawnedCount, 42);
  EXPECT_EQ(liveShipCount(gShips), 42);
}

TEST_F(ReinforcementTest, WithoutWavesOneShipComesPerIntervalKeepingTheRemainder) {
  Mission mission = schedule(3, 1000, {7});
  const std::vector<int> perFrame = run(mission, 10, 300);
  // 1200 after four frames (200 carried over), 1100 after seven, 1000 after ten.
  EXPECT_EQ(perFrame, (std::vector<int>{0, 0, 0, 1, 0, 0, 1, 0, 0, 1}));
}

TEST_F(ReinforcementTest, TypeChoiceWalksOnFromTheRandomStart) {
  const Mission mission = schedule(1, 1, {6, 7});
  const int expected[9] = {6, 6, 6, 6, 6, 6, 6, 7, 6};  // start 8 wraps round to 6
  for (int start = 0; start < 9; ++start) EXPECT_EQ(reinforcementType(mission, start), expected[start]) << start;
  EXPECT_EQ(reinforcementType(schedule(1, 1, {}), 4), -1);
}

TEST_F(ReinforcementTest, NewShipHasTheScheduledClassTeamAndArrivalEffects) {
  gPlayer.position = Vec3(40, -30, 0);
  Mission mission = schedule(20, 100, {6, 7}, 2);
  for (int arrival = 0; arrival < 20; ++arrival) {
    const int particlesBefore = gParticles.count;
    const int slot = runReinforcementTimer(mission, gShips, 100, 3);
    ASSERT_GE(slot, 0);
    const Ship& ship = gShips.ships[std::size_t(slot)];
    EXPECT_TRUE(ship.shipClass == 6 || ship.shipClass == 7) << ship.shipClass;
    EXPECT_EQ(ship.team, 1);
    EXPECT_FLOAT_EQ(ship.fireCooldown, 50);
    EXPECT_NEAR(ship.position.x, 40, 30.01);
    EXPECT_NEAR(ship.position.y, -30, 30.01);
    EXPECT_EQ(gParticles.count - particlesBefore, 8);  // the warp-in effect
  }
}

TEST_F(ReinforcementTest, AFullShipTableKeepsTheReinforcementCounted) {
  for (int slot = 0; slot < kShipSlots; ++slot) {
    setShipClass(gShips, slot, 1);
    setShipHitPoints(gShips, slot, 5);
  }
  Mission mission = schedule(3, 100, {6});
  EXPECT_EQ(runReinforcementTimer(mission, gShips, 100, 3), -1);
  EXPECT_EQ(mission.spawnedCount, 1);
  EXPECT_EQ(gParticles.count, 0);
  for (const Ship& ship : gShips.ships) ASSERT_EQ(ship.shipClass, 1);
  // The schedule goes on once a slot is free.
  gShips.ships[17].hitPoints = 0;
  EXPECT_EQ(runReinforcementTimer(mission, gShips, 100, 3), 17);
  EXPECT_EQ(mission.spawnedCount, 2);
}

TEST_F(ReinforcementTest, AScheduleWithoutTypesCountsButSpawnsNothing) {
  Mission mission = schedule(2, 100, {});
  EXPECT_EQ(runReinforcementTimer(mission, gShips, 100, 3), -1);
  EXPECT_EQ(mission.spawnedCount, 1);
  EXPECT_EQ(liveShipCount(gShips), 0);
}

TEST_F(ReinforcementTest, FirstWaveComesAfterElevenAndAQuarterSecondsOfUnpausedPlay) {
  // Lords of Polis level 2: 45000 units between waves; 16 ms frames are 64 units each.
  gMission = schedule(30, 45000, {6, 7});
  gMission.lineCount = 10;
  gFrameClock.frameStep = 64;
  auto frames = [](int count) {
    for (int frame = 0; frame < count; ++frame) updateReinforcements();
  };
  frames(2000);  // briefing up: nothing moves
  EXPECT_EQ(gMission.spawnTimer, 0);
  gMission.briefingProgress = gMission.lineCount;
  frames(300);
  EXPECT_EQ(gMission.spawnTimer, 300 * 64);
  frames(403);  // 703 frames = 44992 units, just short of 11.25 s
  EXPECT_EQ(gMission.spawnedCount, 0);
  frames(1);  // 704 frames = 45056 units
  EXPECT_EQ(gMission.spawnedCount, 1);
  EXPECT_EQ(liveShipCount(gShips), 1);
  EXPECT_EQ(gMission.spawnTimer, 56);
}

}  // namespace
