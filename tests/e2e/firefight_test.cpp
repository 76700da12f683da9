// A short firefight on each side, run headless from the command line: the briefing is dismissed,
// the primary weapon and the side's ability are held while the ship flies up, left and right.
// The screenshots stay in the scratch folder for anyone reviewing the look of combat.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_game.h"

namespace {

constexpr const char* kFightScript =
    "2 key down SPACE\n"
    "3 key up SPACE\n"
    "6 key down SPACE\n"
    "6 key down W\n"
    "60 key up W\n"
    "60 key down A\n"
    "90 key down RCONTROL\n"
    "140 key up A\n"
    "160 key up RCONTROL\n"
    "200 key down D\n"
    "260 key up D\n";

class Firefight : public testing::TestWithParam<const char*> {};

TEST_P(Firefight, ShotsFlyAndTheRunEndsCleanly) {
  const std::string side = GetParam();
  const std::string dir = scratchDir("firefight-" + side);
  std::ofstream(dir + "/fight.txt") << kFightScript;
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_NE(data, nullptr);
  GameRun run = runGame("--headless --size 512x384 --fixed-step 20 --frames 300 --mission " + side + ":2 --script '" +
                        dir + "/fight.txt' --report '" + dir + "/r.json' --screenshot 120:'" + dir + "/" + side +
                        "-120.png' --screenshot 299:'" + dir + "/" + side + "-299.png' --data '" + data + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const nlohmann::json report = readJson(dir + "/r.json");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["screen"], "Playing");
  EXPECT_GE(report["mission"]["briefingProgress"].get<int>(), report["mission"]["lineCount"].get<int>());
  // Held fire keeps shots in the pool to the last frame (without it the pool empties within a
  // second of the ship coasting), and the thrust carried the ship away from its start at (-1, 0).
  EXPECT_GT(report["particles"].get<int>(), 0);
  EXPECT_GT(report["player"]["y"].get<double>(), 1.0);
  int width = 0, height = 0;
  EXPECT_TRUE(pngSize(dir + "/" + side + "-299.png", width, height));
  EXPECT_EQ(width, 512);
}

INSTANTIATE_TEST_SUITE_P(EachSide, Firefight, testing::Values("earth", "vudariian", "blackfaith", "lords"));

}  // namespace
