#pragma once
// A GL context, the build's data directory and fresh game records for tests that load levels.
#include <cstdlib>
#include <filesystem>

#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "platform/data_files.h"
#include "render/particles.h"
#include "support/gl_environment.h"

class LevelFixture : public GlTest {
 protected:
  void SetUp() override {
    const char* data = std::getenv("VS_DATA_DIR");
    if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Pics")) GTEST_SKIP() << "no data directory";
    platform::setDataDirectory(data);
    initRenderState(kStartUpState);
    buildDegreeTables();
    currentGame() = CurrentGame();
    resetWorld(gWorld, WorldReset::Fresh);
    gPlay = GameplayState();
    gFade = ScreenFade();
    resetGameRand();
  }

  // A campaign game of the side at the level index and difficulty, as a new game leaves it.
  static void campaign(Race race, int levelIndex, int difficulty) {
    CurrentGame& game = currentGame();
    game.race = race;
    game.difficulty = difficulty;
    game.survival = false;
    startNewGame(game);
    game.levelIndex = levelIndex;
  }
};
