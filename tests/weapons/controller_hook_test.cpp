// The fire half and the shield recharge inside the player controller.
#include "combat/flight.h"
#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

class ControllerHookTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    currentGame().race = Earth;
    preparePlayerWeapons(gPlayer, Earth);
    gPlayer.maxShield = 25;
    gPlayer.shield = 10;
    holdKey(kSpace, true);
  }
};

TEST_F(ControllerHookTest, FiresAndRechargesWhileFlying) {
  playerController(gPlayer);
  EXPECT_EQ(gParticles.count, 1);
  EXPECT_FLOAT_EQ(gPlayer.shield, 10.2f);
}

TEST_F(ControllerHookTest, NeitherDuringTheBriefingNorWhileDying) {
  const auto briefing = [] { gMission.lineCount = 5; };
  const auto dying = [] { gWorld.clocks.deathTimer = 0.5f; };
  for (auto hold : {+briefing, +dying}) {
    SetUp();
    hold();
    playerController(gPlayer);
    EXPECT_EQ(gParticles.count, 0);
    EXPECT_FLOAT_EQ(gPlayer.shield, 10);
  }
}

// The turbo's velocity is the one the ship moves by in the same frame.
TEST_F(ControllerHookTest, TurboMovesTheShipAtOnceWithoutDamping) {
  holdKey(kSpace, false);
  holdKey(157, true);  // right Control
  playerController(gPlayer);
  EXPECT_FLOAT_EQ(gPlayer.velocity.y, 0.022f);
  EXPECT_FLOAT_EQ(gPlayer.position.y, 0.022f * 40);
}

}  // namespace
