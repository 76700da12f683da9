#include <gtest/gtest.h>

#include <cstdlib>

#include "app/gameplay_frame.h"
#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "app/timedemo_scenes.h"
#include "collisions/world_state.h"
#include "combat/draw_list.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "platform/clock.h"
#include "platform/data_files.h"
#include "render/particles.h"
#include "support/gl_environment.h"

namespace {

// A running campaign mission with the briefing closed and the player at full strength, heading
// for a point far away (so that no objective is met by itself). A finished mission loads the
// next level from the build's data directory.
class GameplayFrameTest : public GlTest {
 protected:
  void SetUp() override {
    const char* data = std::getenv("VS_DATA_DIR");
    ASSERT_NE(data, nullptr) << "VS_DATA_DIR names the build's data directory";
    platform::setDataDirectory(data);
    initRenderState(kStartUpState);
    buildDegreeTables();
    currentGame() = CurrentGame();
    resetWorld(gWorld, WorldReset::Fresh);
    gMission.objective = ReachPoint;
    gMission.target = Vec3(500, 500, 0);
    gPlay = GameplayState();
    setPlayerHeading(gPlayer, 0);
    gPlayer.maxHitPoints = gPlayer.hitPoints = 250;
    gPlayer.maxShield = gPlayer.shield = 25;
    gFade = ScreenFade();
    adoptScreen(Playing);
  }

  void runFrames(int count, double step) {
    for (int i = 0; i < count; ++i) {
      gFrameClock.frameStep = step;
      gameplayFrame();
    }
  }
};

TEST_F(GameplayFrameTest, CompleteAndFailedTogetherCountAsWon) {
  currentGame().survival = true;  // a lost Survival game would leave for its result screen
  gMission.complete = gMission.failed = true;
  gMission.lineCount = 4;
  gPlayer.hitPoints = -5;
  runFrames(1, 40);
  EXPECT_EQ(gPlayer.hitPoints, 100);  // held while the won mission fades out
  EXPECT_EQ(gFade.mode, FadeMode::FadeOut);
  EXPECT_EQ(gMission.briefingProgress, 5);
  EXPECT_GT(gWorld.clocks.cameraLift, 0);
  EXPECT_EQ(gShell.screen, Playing);

  gFade.level = 0;  // dark: the campaign moves on
  gMission.attempt = 3;
  runFrames(1, 40);
  EXPECT_EQ(currentGame().levelIndex, 1);
  EXPECT_EQ(gMission.attempt, 1);                    // reset for the new level, then counted by its load
  EXPECT_NEAR(gWorld.clocks.cameraLift, -60, 0.2f);  // the new level opens low, then this frame draws it back
  EXPECT_EQ(gShell.screen, Playing);
}

TEST_F(GameplayFrameTest, LostMissionDoesNotHoldTheHullAndSurvivalLeavesWhenDark) {
  gMission.failed = true;
  gPlayer.hitPoints = 30;
  runFrames(1, 40);
  EXPECT_EQ(gPlayer.hitPoints, 30);
  EXPECT_FLOAT_EQ(gWorld.clocks.cameraLift, 0.6f);
  currentGame().survival = true;
  gFade.level = 0;
  runFrames(1, 40);
  EXPECT_EQ(gShell.pendingScreen, SurvivalResult);
  EXPECT_EQ(gShell.pendingSwitch, Switch::AtFrameEnd);
  EXPECT_EQ(gShell.screen, Playing) << "the dispatcher switches, after the frame";
  EXPECT_EQ(currentGame().levelIndex, 0);
}

TEST_F(GameplayFrameTest, AReturnToTheMenuOutranksTheMissionsEnd) {
  struct Case {
    bool won, survival;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    adoptScreen(Playing);
    currentGame() = CurrentGame();
    currentGame().levelIndex = kLastCampaignLevel;
    currentGame().survival = c.survival;
    gMission.complete = c.won;
    gMission.failed = !c.won;
    requestScreen(MainMenu);
    gFade.level = 0;
    runFrames(1, 40);
    EXPECT_EQ(gShell.pendingScreen, MainMenu) << "won " << c.won;
    EXPECT_EQ(gShell.pendingSwitch, Switch::AfterFade) << "won " << c.won;
  }
}

TEST_F(GameplayFrameTest, TimeDistortionSlowsTheWorldButNotTheFadeOrItsOwnTimer) {
  startFade(FadeMode::FadeIn);
  gFade.level = 0.5f;
  gWorld.clocks.timeDistortionTimer = 1000;
  gWorld.clocks.invincibilityTimer = 1000;
  runFrames(1, 40);
  EXPECT_FLOAT_EQ(gFade.level, 0.5f + 40.0f / 2500.0f);
  EXPECT_EQ(gWorld.clocks.timeDistortionTimer, 960);
  EXPECT_EQ(gWorld.clocks.invincibilityTimer, 996);
  EXPECT_FLOAT_EQ(gPlay.pulse, 0.0002f * 4);
  EXPECT_FLOAT_EQ(gWorld.clocks.rapidSpin, 0.3f * 4);
  EXPECT_DOUBLE_EQ(gPlay.unscaledStep, 40);
  EXPECT_DOUBLE_EQ(gFrameClock.frameStep, 4);
}

TEST_F(GameplayFrameTest, PlayerMovesAtFullRateDuringTimeDistortion) {
  gWorld.clocks.timeDistortionTimer = 1000;
  gPlayer.velocity = Vec3(0.01f, 0, 0);
  runFrames(1, 40);
  EXPECT_NEAR(gPlayer.position.x, 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(gPlay.cameraEye.x, gPlayer.position.x);
}

TEST_F(GameplayFrameTest, PauseFreezesTheSharedClocks) {
  gPlay.paused = true;
  gWorld.clocks.invincibilityTimer = 1000;
  gPlayer.velocity = Vec3(0.01f, 0, 0);
  runFrames(3, 40);
  EXPECT_EQ(gWorld.clocks.rapidSpin, 0);
  EXPECT_EQ(gWorld.clocks.invincibilityTimer, 1000);
  EXPECT_EQ(gPlayer.position.x, 0);
  EXPECT_GT(gPlay.pulse, 0);  // the blink goes on
}

// The stress world (every table full, the player among them) held by the pause menu: nothing of
// it changes and no random number is drawn, yet the frame shows it as it stands.
TEST_F(GameplayFrameTest, APausedFrameChangesNothingInTheWorldAndShowsIt) {
  fillStressWorld();
  gMission.lineCount = 0;
  gPlay.paused = true;
  resetGameRand();
  const auto before = world_state::capture();
  resetGameRand();
  runFrames(3, 40);
  const auto after = world_state::capture();
  EXPECT_EQ(world_state::firstDifference(*before, *after), "");
  EXPECT_EQ(gDrawList.missileCount, liveMissileCount(gMissiles));
  EXPECT_EQ(gDrawList.particleCount, gParticles.count);
  EXPECT_TRUE(gDrawList.player.shown);
}

TEST_F(GameplayFrameTest, PulseBouncesBetweenZeroAndAHalf) {
  advancePulse(3000);
  EXPECT_FLOAT_EQ(gPlay.pulse, 0.5f);
  EXPECT_FALSE(gPlay.pulseRising);
  advancePulse(1000);
  EXPECT_FLOAT_EQ(gPlay.pulse, 0.3f);
  advancePulse(5000);
  EXPECT_FLOAT_EQ(gPlay.pulse, 0);
  EXPECT_TRUE(gPlay.pulseRising);
}

TEST_F(GameplayFrameTest, DeathFailsTheMissionOnceAndRunsTheTimer) {
  gPlayer.hitPoints = 0;
  runFrames(1, 40);
  EXPECT_TRUE(gMission.failed);
  EXPECT_FLOAT_EQ(gWorld.clocks.deathTimer, 0.4f);
  gMission.failed = false;  // only the first dying frame fails the mission
  gFade.level = 1;
  runFrames(1, 40);
  EXPECT_FALSE(gMission.failed);
  EXPECT_FLOAT_EQ(gWorld.clocks.deathTimer, 0.8f);
}

TEST_F(GameplayFrameTest, DamageSmokeEveryFortyStepUnits) {
  gPlayer.hitPoints = 50;  // below a quarter of 250
  runFrames(3, 20);
  EXPECT_EQ(gWorld.clocks.smokeAccumulator, 20);
  EXPECT_GE(gParticles.count, 1);
}

TEST_F(GameplayFrameTest, ScreenRegistrationRunsTheFrameForPlaying) {
  registerScreenEntry();
  gPlayer.velocity = Vec3(0.01f, 0, 0);
  platform::useFixedClock(true);
  platform::setFixedClock(gFrameClock.lastTime + 10);
  runFrame();
  platform::useFixedClock(false);
  EXPECT_NE(gPlayer.position.x, 0);
}

}  // namespace
