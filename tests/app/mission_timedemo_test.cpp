// The mission timedemos measure real campaign rows: each enters its row at Hard as a new game
// and closes the briefing, so every measured frame is one of play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_game.h"

namespace {

// The expected race and levelIndex as the report gives them. The index counts from 0 while the
// scene's name counts from 1, so mission-earth10 is index 9.
struct MissionScene {
  const char* name;
  int race;
  int levelIndex;
};

TEST(MissionTimedemo, EachSceneRunsItsRowAtHardWithTheBriefingClosed) {
  const char* data = std::getenv("VS_DATA_DIR");
  // Without the game's pictures the binary cannot show a mission, so the test is skipped and does
  // not fail.
  if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Pics")) GTEST_SKIP() << "no data directory";
  const std::string dir = scratchDir("flow-mission-timedemo");
  for (const MissionScene& scene : {MissionScene{"mission-earth10", 0, 9}, MissionScene{"mission-blackfaith13", 2, 12},
                                    MissionScene{"mission-lords12", 3, 11}}) {
    SCOPED_TRACE(scene.name);
    const std::string report = dir + "/" + scene.name + ".json";
    GameRun run = runGame("--headless --size 160x120 --data '" + std::string(data) + "' --timedemo " + scene.name +
                          " --frames 5 --report '" + report + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The run must also print its summary with the frame count, which shows that all 5 requested
    // frames were measured.
    EXPECT_NE(run.output.find(std::string("timedemo ") + scene.name + ": 5 frames"), std::string::npos) << run.output;
    const nlohmann::json json = readJson(report);
    EXPECT_EQ(json["screen"], "Playing");
    EXPECT_EQ(json["game"]["race"], scene.race);
    EXPECT_EQ(json["game"]["levelIndex"], scene.levelIndex);
    // Difficulty 2 is Hard, the value the option parser gives for "hard".
    EXPECT_EQ(json["game"]["difficulty"], 2);
    // A briefing is closed once its progress has reached the line count.
    EXPECT_EQ(json["mission"]["briefingProgress"], json["mission"]["lineCount"]);
    // Entering the row counts as exactly one attempt, as in a new game.
    EXPECT_EQ(json["mission"]["attempt"], 1);
    EXPECT_GT(json["mission"]["loadMs"], 0.0);
    EXPECT_GT(json["ships"]["live"], 0);
  }
}

}  // namespace
