// The ship an objective watches destroyed in the frame a reinforcement is due: the newcomer
// must not take its slot, so the objective still sees it gone (a Defend or Escort mission is
// lost, a DestroyTarget mission won).
#include <gtest/gtest.h>

#include <ostream>

#include "app/screen_machine.h"
#include "campaign_support.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "missions/mission_table.h"
#include "missions/objectives.h"
#include "render/particles.h"

namespace {

using campaign::kStepUnits;
constexpr int kHostileSlot = 7;

struct ProtectedCase {
  const char* name;
  int objective;
  Race campaignRace;
  int protectedShip;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ProtectedCase& c, std::ostream* os) { *os << c.name; }

class ProtectedShipLost : public testing::TestWithParam<ProtectedCase> {
 protected:
  void SetUp() override {
    resetGameRand();
    currentGame() = CurrentGame();
    gPlay = GameplayState();
    resetWorld(gWorld, WorldReset::Fresh);
    const ProtectedCase& c = GetParam();
    gMission.lineCount = 5;
    gMission.briefingProgress = 5;  // the briefing is dismissed
    gMission.objective = c.objective;
    gMission.protectedShip = c.protectedShip;
    gMission.countdown = 7500;
    gMission.target = Vec3(1350, 200, 0);
    // One reinforcement of class 6 for team 1, due in the next frame.
    gMission.spawnLimit = 5;
    gMission.spawnInterval = 45000;
    gMission.spawnTimer = 45000;
    gMission.spawnTeam[6] = 2;
    // Every slot below the protected one is taken, so it is the lowest free slot once its ship
    // is gone; a hostile ship stands further up, so the field is not clear.
    for (int slot = 0; slot <= c.protectedShip; ++slot) placeShip(slot, 0);
    placeShip(kHostileSlot, 1);
  }

  static void placeShip(int slot, int team) {
    setShipClass(gShips, slot, 4);
    setShipHitPoints(gShips, slot, 300);
    setShipPosition(gShips, slot, -52, 52);
    setShipTeam(gShips, slot, team);
  }

  // The frame's order: shots and rocks hit first, then the reinforcement timer, then the
  // objective is judged.
  static void runFrame() {
    runReinforcementTimer(gMission, gShips, kStepUnits, 1);
    const ProtectedCase& c = GetParam();
    if (c.objective == Escort) evaluateEscort(gMission, gPlayer.position, gShips);
    else evaluateDefend(gMission, c.campaignRace, gShips, kStepUnits);
  }
};

TEST_P(ProtectedShipLost, ReinforcementDueInTheSameFrameDoesNotHideTheLoss) {
  const int protectedShip = GetParam().protectedShip;
  gShips.ships[std::size_t(protectedShip)].hitPoints = -12;  // destroyed by a shot this frame
  runFrame();
  EXPECT_EQ(gMission.spawnedCount, 1);
  EXPECT_LE(gShips.ships[std::size_t(protectedShip)].hitPoints, 0);
  EXPECT_EQ(liveShipCount(gShips), protectedShip + 2);  // the others, the hostile and the newcomer
  EXPECT_TRUE(gMission.failed);
  EXPECT_FALSE(gMission.complete);
}

TEST_P(ProtectedShipLost, ReinforcementsGoOnPastTheWreck) {
  const int protectedShip = GetParam().protectedShip;
  gShips.ships[std::size_t(protectedShip)].hitPoints = 0;
  for (int wave = 0; wave < 3; ++wave) {
    gMission.spawnTimer = gMission.spawnInterval;
    runFrame();
  }
  EXPECT_EQ(gMission.spawnedCount, 3);
  EXPECT_LE(gShips.ships[std::size_t(protectedShip)].hitPoints, 0);
  EXPECT_EQ(liveShipCount(gShips), protectedShip + 4);
  EXPECT_TRUE(gMission.failed);
}

const ProtectedCase kCases[] = {
    {"TimedDefence", Defend, LordsOfPolis, 0},
    {"ClearingDefence", Defend, Vudariian, 0},
    {"ClearingDefenceOfShip4", Defend, Vudariian, 4},
    {"Escort", Escort, LordsOfPolis, 0},
};

INSTANTIATE_TEST_SUITE_P(Objectives, ProtectedShipLost, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProtectedCase>& test) { return test.param.name; });

// A newcomer takes the lowest free slot, except the slot of the ship the objective watches:
// ship 0 is the boss of DestroyTarget and the tailed ship of Tail, so a boss destroyed in the
// frame a wave warps in still wins the mission.
TEST(SpawnSlot, OnlyTheWatchedSlotIsSkipped) {
  struct Case {
    int objective;
    int firstSlot;
  };
  for (const Case& c :
       {Case{DestroyAll, 0}, Case{ReachPoint, 0}, Case{Collect, 0}, Case{Tail, 1}, Case{DestroyTarget, 1}}) {
    SCOPED_TRACE(c.objective);
    resetGameRand();
    currentGame() = CurrentGame();
    clearShips(gShips);
    gMission = Mission();
    gMission.objective = c.objective;
    EXPECT_EQ(spawnShip(6, 1, 2, gShips), c.firstSlot);
    EXPECT_EQ(spawnShip(6, 1, 2, gShips), c.firstSlot + 1);
  }
}

}  // namespace
