// Recorded runs that must play exactly as they did when their fixtures were made: the same
// report values (timings aside; new fields may appear) and the same pixels in the screenshot. They guard
// reorganisations of the code, which must not change what the game does. When a change of behaviour is intended,
// regenerate the fixtures with VS_UPDATE_FIXTURES=1 and review the difference in the commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "regression/recorded_runs.h"
#include "support/picture.h"
#include "support/run_game.h"

namespace {

using namespace recorded;

class RecordedRuns : public testing::TestWithParam<RecordedRun> {};

TEST_P(RecordedRuns, PlayExactlyAsRecorded) {
  const char* data = std::getenv("VS_DATA_DIR");
  if (!data) GTEST_SKIP() << "no data directory";
  const RecordedRun& run = GetParam();
  const std::string dir = scratchDir(std::string("regression-") + run.name);
  std::ofstream(dir + "/input.txt") << kScript;
  const std::string args = std::string("--headless --fixed-step 10 --frames ") + std::to_string(kFrames) + " --size " +
                           run.size + " " + run.start + " --script " + dir + "/input.txt --report " + dir +
                           "/report.json --screenshot " + std::to_string(kFrames - 1) + ":" + dir +
                           "/last.png --data '" + data + "'";
  GameRun game = runGame(args, "XDG_CONFIG_HOME=" + dir + " XDG_DATA_HOME=" + dir);
  ASSERT_EQ(game.status, 0) << game.output;

  const nlohmann::json report = withoutTiming(readJson(dir + "/report.json"));
  const std::filesystem::path expectedReport = fixtureDir() / (std::string(run.name) + ".json");
  const std::filesystem::path expectedShot = fixtureDir() / (std::string(run.name) + ".png");
  if (updating()) {
    std::ofstream(expectedReport) << report.dump(2) << '\n';
    std::filesystem::copy_file(dir + "/last.png", expectedShot, std::filesystem::copy_options::overwrite_existing);
    GTEST_SKIP() << "fixtures written";
  }
  const nlohmann::json recorded = readJson(expectedReport.string());
  ASSERT_FALSE(recorded.is_discarded()) << expectedReport;
  const std::string difference = firstDifference(recorded, report, "");
  EXPECT_EQ(difference, "") << "the report of " << run.name << " changed at " << difference;

  Picture actual, expected;
  ASSERT_TRUE(readPicture(dir + "/last.png", actual));
  ASSERT_TRUE(readPicture(expectedShot.string(), expected)) << expectedShot;
  ASSERT_EQ(actual.width, expected.width);
  ASSERT_EQ(actual.height, expected.height);
  EXPECT_TRUE(actual.rgb == expected.rgb) << "the last frame of " << run.name << " changed";
}

INSTANTIATE_TEST_SUITE_P(EverySide, RecordedRuns, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<RecordedRun>& test) {
                           std::string name = test.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
