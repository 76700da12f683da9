// A Survival game at Hard in which the pilot does nothing until destroyed, run in the game: the
// result screen ranks the run, takes the name, and leaves by "Exit" (writing the lists) or by
// "Try Again" (a new Survival game of the same side and difficulty).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/screen_entry.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/screens.h"
#include "frontend/survival_result.h"
#include "frontend/survival_result_name.h"
#include "persist/high_scores.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"
#include "scene_session.h"
#include "support/run_game.h"

namespace {

constexpr long kSurvivalCap = 3000;  // frames of 100 ms: five minutes of play

// Lists of ten entries with no kills and no time: any run that lasts a moment makes the escape
// artists, none with no kills makes the killers.
void writeEmptyLists(const std::string& saveDir) {
  HighScores empty;
  for (HighScoreEntry& entry : empty.killers) setHighScoreName(entry, "Nobody");
  for (HighScoreEntry& entry : empty.escapeArtists) setHighScoreName(entry, "Nobody");
  std::ofstream(saveDir + "/misc.z") << formatHighScores(empty);
}

// Starts a Hard Survival game on Earth, dismisses the briefing and waits, doing nothing, until
// the result screen is up; afterEach runs after every frame of play. Returns the save directory,
// which starts with empty lists.
std::string loseHardSurvivalGame(const std::string& name, const std::function<void()>& afterEach = {}) {
  const std::string saveDir = scratchDir(name);
  writeEmptyLists(saveDir);
  scenes::startGame({256, 192, 100, saveDir});
  QuickStart start;
  start.survival = true;
  start.side = Earth;
  start.difficulty = Hard;
  startQuickGame(start);
  scenes::tapKey(key::Space);
  scenes::runFramesUntilScreen(SurvivalResult, kSurvivalCap, afterEach);
  return saveDir;
}

HighScores readListsFile(const std::string& saveDir) {
  std::ifstream in(saveDir + "/misc.z");
  std::stringstream text;
  text << in.rdbuf();
  HighScores scores;
  EXPECT_TRUE(parseHighScores(text.str(), scores)) << "misc.z unreadable";
  return scores;
}

TEST(SurvivalResultRun, TheNamedRunIsWrittenToTheListsWhenExitLeavesForTheMenu) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const std::string saveDir = loseHardSurvivalGame("survival-exit");
  ASSERT_EQ(gShell.screen, SurvivalResult);
  EXPECT_LE(gPlayer.hitPoints, 0.0f);
  const CurrentGame game = currentGame();
  EXPECT_GT(game.survivalSeconds, 0.0f);
  const RunPlaces places = gSurvivalResult.places;
  // Doing nothing kills nobody: the run makes only the escape artists.
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(places.escape, 0);
  EXPECT_EQ(places.killer, kNoPlace);
  EXPECT_FALSE(gSurvivalResult.nameDone);

  scenes::typeText("ace");
  scenes::tapKey(key::Enter);
  scenes::runFrames([] { return gSurvivalResult.nameDone; }, 20);
  ASSERT_TRUE(gSurvivalResult.nameDone);
  scenes::clickAt(757, 690);  // over "Exit"
  scenes::runFramesUntilScreen(MainMenu, 30);
  ASSERT_EQ(gShell.screen, MainMenu);

  const HighScores written = readListsFile(saveDir);
  const HighScoreEntry& entry = written.escapeArtists[0];
  EXPECT_STREQ(entry.name.data(), "ace");
  EXPECT_EQ(entry.kills, 0);
  EXPECT_NEAR(entry.time, game.survivalSeconds, 1e-3);
  EXPECT_EQ(entry.side, int(Earth));
  EXPECT_STREQ(written.escapeArtists[1].name.data(), "Nobody");
  for (const HighScoreEntry& killer : written.killers) EXPECT_STREQ(killer.name.data(), "Nobody");
}

// Keys type nothing by themselves (Shift, arrows, function keys, movement keys held from play or
// pressed after the death); the text the system types goes in as typed; every Backspace of a quick
// burst counts.
TEST(SurvivalResultRun, TheNameTakesTypedTextAndEveryPressOfItsKeys) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  bool holding = false;
  loseHardSurvivalGame("survival-name", [&holding] {
    if (holding || gPlayer.hitPoints > 0.0f) return;
    holding = true;
    platform::scriptKey(key::W, true);  // thrust held from the death on, into the result
  });
  ASSERT_EQ(gShell.screen, SurvivalResult);
  ASSERT_FALSE(gSurvivalResult.nameDone);
  const std::string offered(gSurvivalName.view());
  for (int code : {key::LeftShift, key::S, key::D, key::Right, key::F2}) scenes::tapKey(code);
  scenes::runFrames([] { return false; }, 12);
  EXPECT_EQ(std::string(gSurvivalName.view()), offered);

  scenes::typeText("Ace Pilot");
  scenes::runFrames([] { return false; }, 2);
  EXPECT_EQ(std::string(gSurvivalName.view()), "Ace Pilot");
  scenes::tapKeyWithinOneFrame(key::Backspace, 2);
  scenes::runFrames([] { return false; }, 2);
  EXPECT_EQ(std::string(gSurvivalName.view()), "Ace Pil");
  scenes::tapKey(key::Enter);
  scenes::runFrames([] { return gSurvivalResult.nameDone; }, 20);
  EXPECT_TRUE(gSurvivalResult.nameDone);
  EXPECT_EQ(std::string(gSurvivalResult.places.escape < kNoPlace
                            ? gHighScores.escapeArtists[std::size_t(gSurvivalResult.places.escape)].name.data()
                            : ""),
            "Ace Pil");
  platform::scriptKey(key::W, false);
}

TEST(SurvivalResultRun, TryAgainByTheKeysStartsANewSurvivalGameOfTheSameSideAndDifficulty) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const std::string saveDir = loseHardSurvivalGame("survival-again");
  ASSERT_EQ(gShell.screen, SurvivalResult);
  if (!gSurvivalResult.nameDone) scenes::tapKey(key::Enter);
  scenes::runFrames([] { return gSurvivalResult.nameDone; }, 20);
  // Right enters the two choices at "Try Again"; Enter takes it.
  scenes::tapKey(key::Right);
  scenes::tapKey(key::Enter);
  scenes::runFramesUntilScreen(Playing, 30);
  ASSERT_EQ(gShell.screen, Playing);
  const CurrentGame& game = currentGame();
  EXPECT_TRUE(game.survival);
  EXPECT_EQ(game.race, Earth);
  EXPECT_EQ(game.difficulty, Hard);
  EXPECT_EQ(game.survivalSeconds, 0.0f);
  EXPECT_EQ(game.score, 0);
  EXPECT_GT(gPlayer.hitPoints, 0.0f);
  EXPECT_TRUE(std::filesystem::exists(saveDir + "/misc.z"));
}

}  // namespace
