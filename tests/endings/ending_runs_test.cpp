// The campaign's end, run in the game: the fourteenth win leads through the dispatcher into the
// side's ending, which runs into the credits by itself, and the credits back to the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "audio/music.h"
#include "audio/sound_settings.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/screens.h"
#include "frontend/credits_scene.h"
#include "frontend/ending_scene.h"
#include "frontend/ending_ships.h"
#include "render/particles.h"
#include "scene_session.h"
#include "support/run_game.h"

namespace {

// What a side's ending showed, frame by frame.
struct EndingWatch {
  int particleRises = 0;  // frames in which the particle count grew
  int mostParticles = 0;
  int shipsOutsideBox = 0;
  int fewestShips = kShipSlots;
  float brightestPicture = 0;
  float lowestTint = 1;
};

EndingWatch gWatch;
int gLastParticles = 0;

void watchEnding() {
  if (gShell.screen != Ending) return;
  if (gParticles.count > gLastParticles) ++gWatch.particleRises;
  gLastParticles = gParticles.count;
  gWatch.mostParticles = std::max(gWatch.mostParticles, int(gParticles.count));
  gWatch.fewestShips = std::min(gWatch.fewestShips, liveShipCount(gShips));
  for (const Ship& ship : gShips.ships)
    if (!freeSlot(ship) && !insideSwarmBox(ship.position)) ++gWatch.shipsOutsideBox;
  gWatch.brightestPicture = std::max(gWatch.brightestPicture, gEnding.pictureAlpha);
  gWatch.lowestTint = std::min(gWatch.lowestTint, gEnding.pictureTint);
}

class SideEnding : public ::testing::TestWithParam<Race> {};

TEST_P(SideEnding, RunsFromTheLastWinThroughTheCreditsToTheMainMenuByItself) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const Race race = GetParam();
  scenes::startGame({});
  audio::soundSettings.musicOn = false;  // the ending's music plays all the same
  scenes::winLastMission(race);
  scenes::runFramesUntilScreen(Ending, 100);
  ASSERT_EQ(gShell.screen, Ending);
  EXPECT_EQ(currentGame().levelIndex, kCampaignLevels);  // no fifteenth level was loaded
  EXPECT_TRUE(audio::soundSettings.musicOn);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Ending);

  gWatch = EndingWatch{};
  gLastParticles = gParticles.count;
  scenes::runFramesUntilScreen(Credits, 800, watchEnding);
  ASSERT_EQ(gShell.screen, Credits);
  const float endClock = gEnding.sceneClock;
  switch (race) {
    case Earth:
      EXPECT_GT(endClock, kEarthEndTime);
      EXPECT_EQ(gWatch.fewestShips, 1);
      EXPECT_GT(gWatch.mostParticles, 0);  // its exhaust
      break;
    case Vudariian:
      EXPECT_GT(endClock, kEndTime);
      // One burst of sparks, the pool empty before it; the clock stays past 700 for another
      // 2100 units and nothing is added again.
      EXPECT_TRUE(gEnding.explosionDone);
      EXPECT_EQ(gWatch.mostParticles, kExplosionSparks);
      EXPECT_EQ(gWatch.particleRises, 1);
      break;
    case BlackFaith:
      EXPECT_GT(endClock, kEndTime);
      EXPECT_EQ(gWatch.fewestShips, kBlackFaithSwarmSize);
      EXPECT_EQ(gWatch.shipsOutsideBox, 0);
      break;
    case LordsOfPolis:
      EXPECT_GT(endClock, kPictureFadeTime);
      EXPECT_EQ(gWatch.brightestPicture, 1.0f);
      EXPECT_EQ(gEnding.pictureAlpha, 0.0f);  // faded away before the credits
      EXPECT_EQ(gWatch.lowestTint, 0.0f);
      break;
    default: break;
  }

  scenes::runFramesUntilScreen(MainMenu, 1200);
  ASSERT_EQ(gShell.screen, MainMenu);
  EXPECT_GT(gCredits.sceneClock, kCreditsEndTime);
  EXPECT_EQ(gCredits.sphereScale, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EverySide, SideEnding, ::testing::Values(Earth, Vudariian, BlackFaith, LordsOfPolis),
                         scenes::sideTestName);

TEST(EndingClicks, AClickSkipsTheEndingAndAnotherTheCredits) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  scenes::startGame({});
  scenes::winLastMission(BlackFaith);
  scenes::runFramesUntilScreen(Ending, 100);
  ASSERT_EQ(gShell.screen, Ending);
  scenes::runFrames([] { return false; }, 10);
  scenes::clickAt(512, 384);
  scenes::runFramesUntilScreen(Credits, 20);
  ASSERT_EQ(gShell.screen, Credits);
  EXPECT_LT(gEnding.sceneClock, 300.0f);
  scenes::runFrames([] { return false; }, 10);
  scenes::clickAt(100, 100);
  scenes::runFramesUntilScreen(MainMenu, 20);
  ASSERT_EQ(gShell.screen, MainMenu);
  EXPECT_LT(gCredits.sceneClock, 300.0f);
}

}  // namespace
