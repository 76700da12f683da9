/*
 * Runs dispatchMission for a few levels and checks its results in the shared state: textures, the
 * boss display list, the backdrop body, ships, ammunition and the returned rock count. SetUp
 * points at the real data and starts from a fresh world, play selects the level, and the dispatch
 * then reads that selection from currentGame, so play has to come first. TearDown releases the
 * backdrop and sky textures.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/texture.h"
#include "combat/boss_state.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "missions/mission_table.h"
#include "platform/data_files.h"
#include "render/backdrop.h"
#include "render/shared_art.h"
#include "support/gl_environment.h"

namespace {

// The dispatch with its art: backdrop image, sky and boss list.
class DispatchTest : public GlTest {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("VS_DATA_DIR");
    ASSERT_NE(dir, nullptr) << "VS_DATA_DIR is not set";
    platform::setDataDirectory(dir);
    buildDegreeTables();
    resetWorld(gWorld, WorldReset::Fresh);
  }

  void TearDown() override {
    releaseTexture(gArt.backdrop);
    releaseTexture(gArt.sky);
  }

  static void play(int side, int shownLevel, int difficulty) {
    CurrentGame& game = currentGame();
    // The whole record is replaced, so a second dispatch in one test starts without leftovers such
    // as score or upgrades.
    game = CurrentGame();
    game.race = game.campaignRace = Race(side);
    game.levelIndex = shownLevel - 1;
    game.difficulty = difficulty;
  }
};

TEST_F(DispatchTest, BossLevelLoadsItsArtAndPlacesTheBoss) {
  play(Earth, 14, Hard);
  // Zeroed first, so a non-zero list afterwards shows that the dispatch supplied the boss model.
  gShipClassLists[kBossClass] = 0;
  EXPECT_EQ(dispatchMission(), 0);
  EXPECT_NE(gArt.backdrop.name, 0u);
  EXPECT_GT(gArt.backdrop.width, 0);
  EXPECT_NE(gArt.sky.name, 0u);
  EXPECT_GT(gArt.sky.width, 0);
  EXPECT_NE(gShipClassLists[kBossClass], 0u);
  EXPECT_EQ(gBoss.phase, 7);
  EXPECT_FLOAT_EQ(gBoss.height, 0);
  EXPECT_FLOAT_EQ(gBackdropBody.position.x, -800);
  EXPECT_FLOAT_EQ(gBackdropBody.position.y, 200);
  EXPECT_FLOAT_EQ(gBackdropBody.position.z, -60);
  EXPECT_FLOAT_EQ(gBackdropBody.scale, 3.5f);
  const Ship& boss = gShips.ships[0];
  EXPECT_EQ(boss.role, ShipRole::Boss);
  EXPECT_FLOAT_EQ(boss.hitPoints, 30000);  // 20000 x 2, capped
  EXPECT_EQ(gMission.objective, DestroyTarget);
}

TEST_F(DispatchTest, LevelWithExtrasArmsThePlayerAndReturnsItsRocks) {
  play(BlackFaith, 13, Medium);
  EXPECT_EQ(dispatchMission(), 0);
  EXPECT_EQ(gPlayer.ammo[6], 250);
  EXPECT_EQ(gPlayer.selectedBonus, 6);
  play(Earth, 3, Medium);
  // The returned value is the level's rock count. This level's backdrop body sits on the point to
  // be reached, hence 100 and -4900.
  EXPECT_EQ(dispatchMission(), 370);
  EXPECT_FLOAT_EQ(gBackdropBody.position.x, 100);
  EXPECT_FLOAT_EQ(gBackdropBody.position.y, -4900);
  EXPECT_NE(gArt.backdrop.name, 0u);
}

}  // namespace
