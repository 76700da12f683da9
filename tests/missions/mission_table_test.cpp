/*
 * Checks what setupLevel and applyLevelPlan produce for the campaign rows and the survival game.
 * The tests build a CurrentGame, hand it to the fixture's setUp, then compare the mission written
 * in place and the LevelPlan returned. Expected values come from kExpectedRows where one
 * comparison fits all rows, and from small local tables where difficulty, survival or a boss
 * changes the outcome. Effects on the player, the backdrop body and gBoss are tested by passing
 * the plan on to applyLevelPlan.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>

#include "combat/boss_state.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/random.h"
#include "missions/expected_rows.h"
#include "missions/mission_table.h"
#include "render/backdrop.h"
#include "render/shared_art.h"

namespace {

// Levels are passed counting from 1 while levelIndex counts from 0, so shown level 14 becomes
// index 13. Both race fields get the same side.
CurrentGame campaignGame(int side, int shownLevel, int difficulty) {
  CurrentGame game;
  game.race = game.campaignRace = Race(side);
  game.levelIndex = shownLevel - 1;
  game.difficulty = difficulty;
  return game;
}

class MissionTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildDegreeTables();
    resetGameRand();
    clearShips(ships);
    mission = Mission();
  }

  // Clears the ships but leaves mission as it is, so whatever a test or an earlier call wrote
  // there is still present when setupLevel runs. Tests that fill mission with leftovers rely on
  // this.
  LevelPlan setUp(const CurrentGame& game) {
    clearShips(ships);
    return setupLevel(game, ships, mission);
  }

  ShipTable ships;
  Mission mission;
};

std::string rowName(int side, int level) { return "side " + std::to_string(side) + " level " + std::to_string(level); }

TEST_F(MissionTableTest, EveryCampaignRowWritesItsTableEntry) {
  ASSERT_EQ(std::size(kExpectedRows), std::size_t(56));
  for (const ExpectedRow& row : kExpectedRows) {
    SCOPED_TRACE(rowName(row.side, row.level));
    // Start from values the set-up has to overwrite; with a fresh Mission these checks could pass
    // although nothing was written.
    mission.complete = mission.failed = true;
    mission.briefingProgress = 99;
    const LevelPlan plan = setUp(campaignGame(row.side, row.level, Medium));

    EXPECT_STREQ(mission.lines[0], row.title);
    EXPECT_EQ(mission.lineCount, row.lineCount);
    EXPECT_EQ(mission.briefingProgress, 0);
    EXPECT_FALSE(mission.complete);
    EXPECT_FALSE(mission.failed);
    EXPECT_EQ(mission.objective, row.objective);
    EXPECT_FLOAT_EQ(mission.target.x, row.targetX);
    EXPECT_FLOAT_EQ(mission.target.y, row.targetY);
    EXPECT_FLOAT_EQ(mission.target.z, 0);
    EXPECT_EQ(mission.protectedShip, row.protectedShip);
    EXPECT_FLOAT_EQ(mission.countdown, row.countdown);
    EXPECT_EQ(mission.itemCount, row.itemCount);
    EXPECT_EQ(plan.rockCount, row.rocks);

    // The interval and teams are compared only when the limit is above 0, and the wave values only
    // when the row has waves. The tutorial's limit is 0, so its schedule has a test of its own.
    const ExpectedSchedule& schedule = row.schedule;
    EXPECT_EQ(mission.spawnLimit, schedule.limit);
    if (schedule.limit > 0) {
      EXPECT_EQ(mission.spawnInterval, schedule.interval);
      for (int type = 0; type < kReinforcementTypes; ++type)
        EXPECT_EQ(mission.spawnTeam[std::size_t(type)], schedule.teams[std::size_t(type)]) << "type " << type;
      EXPECT_EQ(mission.burstEnabled, schedule.waves);
      if (schedule.waves) {
        EXPECT_EQ(mission.burstSize, schedule.waveSize);
        EXPECT_EQ(mission.burstGrowth, schedule.waveGrowth);
        EXPECT_EQ(mission.burstInterval, schedule.waveGap);
      }
    }

    EXPECT_STREQ(plan.backdropImage, row.image);
    EXPECT_EQ(plan.sky, row.sky);
    // The row's own position applies unless the body is tied to the target. With a target of (30,
    // 40) and a bodyZ of -60, BodyAtTarget expects (30, 40, -60) and BodyAtTargetPoint expects
    // (30, 40, 0).
    Vec3 body(row.bodyX, row.bodyY, row.bodyZ);
    if (row.body == BodyAtTarget) body = Vec3(row.targetX, row.targetY, row.bodyZ);
    if (row.body == BodyAtTargetPoint) body = Vec3(row.targetX, row.targetY, 0);
    EXPECT_FLOAT_EQ(plan.bodyPosition.x, body.x);
    EXPECT_FLOAT_EQ(plan.bodyPosition.y, body.y);
    EXPECT_FLOAT_EQ(plan.bodyPosition.z, body.z);
    EXPECT_FLOAT_EQ(plan.bodyScale, row.bodyScale);

    EXPECT_EQ(plan.bossNumber, row.bossNumber);
    if (row.bossNumber > 0) {
      // A negative bossRace in the row stands for the row's own side, so side 2 with -1 expects
      // race 2.
      EXPECT_EQ(plan.bossRace, row.bossRace < 0 ? row.side : row.bossRace);
    }
    // This loop runs on Medium, where a hard-only row must yield 0 for slot, amount and selection
    // alike.
    EXPECT_EQ(plan.ammoSlot, row.ammoOnlyOnHard ? 0 : row.ammoSlot);
    EXPECT_EQ(plan.ammo, row.ammoOnlyOnHard ? 0 : row.ammo);
    EXPECT_EQ(plan.selectedBonus, row.ammoOnlyOnHard ? 0 : row.select);
  }
}

TEST_F(MissionTableTest, HardOnlyAmmunitionComesOnHard) {
  for (const ExpectedRow& row : kExpectedRows) {
    SCOPED_TRACE(rowName(row.side, row.level));
    const LevelPlan plan = setUp(campaignGame(row.side, row.level, Hard));
    EXPECT_EQ(plan.ammoSlot, row.ammoSlot);
    EXPECT_EQ(plan.ammo, row.ammo);
    EXPECT_EQ(plan.selectedBonus, row.select);
  }
}

TEST_F(MissionTableTest, SchedulesThatFollowTheDifficulty) {
  struct Case {
    int side, level, difficulty;
    int limit, interval, waveSize;
  };
  // Which value moves depends on the row: Vudariian 12 raises its limit from 70 to 90 between
  // Medium and Hard, while LordsOfPolis 14 changes only the wave size, from 2 to 3 on Hard. Harder
  // need not mean a shorter interval: LordsOfPolis 9 goes from 40000 on Easy to 54000 on Hard.
  const Case cases[] = {
      {Earth, 1, Easy, 0, 60000, 3},
      {Earth, 1, Medium, 0, 30000, 3},
      {Earth, 1, Hard, 0, 15000, 3},
      {Vudariian, 5, Easy, 400, 42000, 2},
      {Vudariian, 5, Hard, 400, 10500, 2},
      {Vudariian, 12, Medium, 70, 900000, 10},
      {Vudariian, 12, Hard, 90, 900000, 10},
      {BlackFaith, 14, Easy, 400, 85000, 2},
      {BlackFaith, 14, Hard, 400, 70000, 2},
      {LordsOfPolis, 9, Easy, 98, 40000, 8},
      {LordsOfPolis, 9, Hard, 98, 54000, 8},
      {LordsOfPolis, 14, Easy, 400, 18000, 2},
      {LordsOfPolis, 14, Medium, 400, 18000, 2},
      {LordsOfPolis, 14, Hard, 400, 18000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rowName(c.side, c.level) + " difficulty " + std::to_string(c.difficulty));
    setUp(campaignGame(c.side, c.level, c.difficulty));
    EXPECT_EQ(mission.spawnLimit, c.limit);
    EXPECT_EQ(mission.spawnInterval, c.interval);
    EXPECT_EQ(mission.burstSize, c.waveSize);
  }
}

TEST_F(MissionTableTest, TutorialWritesAFullScheduleThatSendsNothing) {
  for (int side = 0; side < 4; ++side) {
    setUp(campaignGame(side, 1, Medium));
    EXPECT_EQ(mission.spawnLimit, 0);
    EXPECT_TRUE(mission.burstEnabled);
    EXPECT_EQ(mission.burstSize, 3);
    EXPECT_EQ(mission.burstInterval, 1000);
    EXPECT_EQ(mission.spawnTeam, (std::array<int, kReinforcementTypes>{0, 0, 0, 0, 0, 2, 0, 0, 0}));
  }
}

TEST_F(MissionTableTest, SurvivalRowSendsEverySideButThePlayers) {
  struct Case {
    int race;
    std::array<int, kReinforcementTypes> teams;
  };
  const Case cases[] = {
      {Earth, {0, 2, 2, 2, 2, 0, 2, 2, 0}},
      {Vudariian, {2, 0, 2, 2, 2, 2, 0, 0, 0}},
      {BlackFaith, {2, 2, 0, 2, 2, 2, 2, 2, 0}},
      {LordsOfPolis, {2, 2, 2, 0, 0, 2, 2, 2, 0}},
  };
  const int intervals[3] = {1600, 800, 400};
  for (const Case& c : cases) {
    for (int difficulty = Easy; difficulty <= Hard; ++difficulty) {
      // Level 5 is a Collect row for Vudariian and BlackFaith, yet DestroyAll is expected for them
      // too, so the survival flag has to win over levelIndex.
      CurrentGame game = campaignGame(c.race, 5, difficulty);
      game.survival = true;
      // The first draw after a reset predicts the sky, a number from 1 to 6. The second reset puts
      // the sequence back so that setupLevel sees the same draw; this holds only while the sky
      // uses its first random number.
      resetGameRand();
      const int expectedSky = 1 + gameRand() % 6;
      resetGameRand();
      const LevelPlan plan = setUp(game);
      EXPECT_EQ(mission.spawnTeam, c.teams) << c.race;
      EXPECT_EQ(mission.spawnInterval, intervals[difficulty]);
      EXPECT_EQ(mission.spawnLimit, 5000000);
      EXPECT_FALSE(mission.burstEnabled);
      EXPECT_EQ(mission.burstSize, 1);
      EXPECT_EQ(mission.burstInterval, 500);
      EXPECT_EQ(mission.burstGrowth, 1);
      EXPECT_EQ(mission.objective, DestroyAll);
      EXPECT_EQ(mission.lineCount, 1);
      EXPECT_STREQ(mission.lines[0], "Survive as long as you can, rack up your kills!");
      EXPECT_EQ(plan.rockCount, 0);
      EXPECT_EQ(plan.sky, expectedSky);
      EXPECT_STREQ(plan.backdropImage, "vudariia.jpg");
      EXPECT_FLOAT_EQ(plan.bodyPosition.x, 28);
      EXPECT_FLOAT_EQ(plan.bodyPosition.y, 44);
      EXPECT_FLOAT_EQ(plan.bodyPosition.z, -60);
      EXPECT_FLOAT_EQ(plan.bodyScale, 3.5f);
      EXPECT_EQ(liveShipCount(ships), 0);
    }
  }
}

TEST_F(MissionTableTest, BossRowsBuildTheirModelAndStartPhase) {
  struct Case {
    int side, level;
    BossModel model;
    int phase;
    float height;
  };
  const Case cases[] = {
      {Earth, 7, ArchBoss1, 0, -200},      {Earth, 14, EarthBoss2, 7, 0},        {Vudariian, 6, ArchBoss1, 0, -200},
      {Vudariian, 14, ArchBoss2, 2, -100}, {BlackFaith, 7, LordsBoss1, 5, 0},    {BlackFaith, 14, ArchBoss2, 2, -100},
      {LordsOfPolis, 7, LordsBoss1, 5, 0}, {LordsOfPolis, 14, LordsBoss1, 5, 0},
  };
  PlayerShip player;
  BackdropBody body;
  for (const Case& c : cases) {
    SCOPED_TRACE(rowName(c.side, c.level));
    const LevelPlan plan = setUp(campaignGame(c.side, c.level, Medium));
    EXPECT_EQ(plan.bossModel, c.model);
    // No case expects 9, so a phase or height that applyLevelPlan fails to write shows up.
    gBoss = BossState{9, 9};
    applyLevelPlan(plan, player, body);
    EXPECT_EQ(gBoss.phase, c.phase);
    EXPECT_FLOAT_EQ(gBoss.height, c.height);
  }
  // A level without a boss starts the boss state afresh.
  applyLevelPlan(setUp(campaignGame(Earth, 2, Medium)), player, body);
  // The last boss row left phase 5 behind, so the 0 here comes from the call above.
  EXPECT_EQ(gBoss.phase, 0);
  EXPECT_FLOAT_EQ(gBoss.height, 0);
}

TEST_F(MissionTableTest, PlanPlacesTheBodyAndGivesTheAmmunition) {
  PlayerShip player;
  BackdropBody body;
  applyLevelPlan(setUp(campaignGame(BlackFaith, 9, Easy)), player, body);
  EXPECT_EQ(player.ammo[6], 50);
  EXPECT_EQ(player.selectedBonus, 6);
  EXPECT_FLOAT_EQ(body.position.x, 38);
  EXPECT_FLOAT_EQ(body.scale, 3);

  PlayerShip untouched;
  // On Medium this row gives no ammunition, so the array must equal that of a newly built ship.
  // The same ship then takes the Hard plan, which fills slot 4 but selects bonus 6: the two can
  // differ.
  applyLevelPlan(setUp(campaignGame(Vudariian, 11, Medium)), untouched, body);
  EXPECT_EQ(untouched.ammo, PlayerShip().ammo);
  EXPECT_EQ(untouched.selectedBonus, 3);
  applyLevelPlan(setUp(campaignGame(Vudariian, 11, Hard)), untouched, body);
  EXPECT_EQ(untouched.ammo[4], 150);
  EXPECT_EQ(untouched.selectedBonus, 6);
}

TEST_F(MissionTableTest, ASetupClearsWhatTheLastMissionLeft) {
  // setUp passes these leftovers on uncleared, so the values found at 0 or false afterwards were
  // reset by setupLevel itself.
  mission.complete = mission.failed = true;
  mission.itemTaken.fill(true);
  mission.itemsTaken = 12;
  mission.itemSpin = 200;
  mission.target = Vec3(5, 6, 7);
  mission.spawnedCount = 3;               // the loader's reset, not the set-up, clears the counters
  setUp(campaignGame(Earth, 6, Medium));  // Collect, 30 items
  EXPECT_EQ(mission.itemsTaken, 0);
  EXPECT_FLOAT_EQ(mission.itemSpin, 0);
  for (bool taken : mission.itemTaken) EXPECT_FALSE(taken);
  EXPECT_FLOAT_EQ(mission.target.x, 0);
  EXPECT_FLOAT_EQ(mission.target.z, 0);
}

TEST_F(MissionTableTest, SupplyItemsLieApartAndAwayFromTheStart) {
  const int collectRows[4][2] = {{Earth, 6}, {Vudariian, 5}, {BlackFaith, 5}, {LordsOfPolis, 8}};
  for (const auto& [side, level] : collectRows) {
    SCOPED_TRACE(rowName(side, level));
    setUp(campaignGame(side, level, Medium));
    ASSERT_EQ(mission.objective, Collect);
    ASSERT_GT(mission.itemCount, 0);
    ASSERT_LE(mission.itemCount, kMaxSupplyItems);
    for (int i = 0; i < mission.itemCount; ++i) {
      const float x = mission.itemX[std::size_t(i)], y = mission.itemY[std::size_t(i)];
      // The player starts at (-1, 0), hence x + 1: an item at (19, 0) is exactly 20 away and
      // fails, one at (20, 0) is 21 away and passes.
      EXPECT_GT(std::hypot(x + 1, y), 20) << i;
      for (int j = 0; j < i; ++j) {
        EXPECT_GT(std::hypot(x - mission.itemX[std::size_t(j)], y - mission.itemY[std::size_t(j)]), 10)
            << i << " " << j;
      }
    }
  }
}

}  // namespace
