// Recorded runs that must play exactly as they did when their fixtures were made: the same
// report values (timings aside; new fields may appear) and the same pixels in the screenshot. They guard
// reorganisations of the code, which must not change what the game does. When a change of behaviour is intended,
// regenerate the fixtures with VS_UPDATE_FIXTURES=1 and review the difference in the commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/picture.h"
#include "support/run_game.h"

namespace {

struct RecordedRun {
  const char* name;
  const char* start;  // --mission or --survival with its value
  const char* size;
};

// Each side at a different level and difficulty, one Survival game. Every run dismisses the
// briefing with F1 (no weapon key), then turns, thrusts and fires its weapons.
const RecordedRun kRuns[] = {
    {"earth-3-hard", "--mission earth:3:hard", "320x240"},
    {"vudariian-6-medium", "--mission vudariian:6:medium", "400x300"},
    {"blackfaith-9-easy", "--mission blackfaith:9:easy", "320x240"},
    {"lords-12-hard", "--mission lords:12:hard", "320x240"},
    {"survival-lords-hard", "--survival lords:hard", "320x240"},
};

constexpr const char* kScript =
    "10 key down F1\n"
    "12 key up F1\n"
    "20 key down W\n"
    "40 key down A\n"
    "60 key up A\n"
    "70 key down SPACE\n"
    "150 key down LCONTROL\n"
    "160 key up LCONTROL\n"
    "200 key down D\n"
    "230 key up D\n"
    "260 key up W\n"
    "300 key up SPACE\n";
constexpr int kFrames = 360;

std::filesystem::path fixtureDir() {
  return std::filesystem::path(VS_SOURCE_DIR) / "tests" / "fixtures" / "regression";
}

bool updating() {
  const char* update = std::getenv("VS_UPDATE_FIXTURES");
  return update && std::string(update) == "1";
}

// The report without the wall-clock figures, which differ run to run.
nlohmann::json withoutTiming(nlohmann::json report) {
  report.erase("timing");
  report["mission"].erase("loadMs");
  return report;
}

// Reports may gain fields but never lose or change one: every field of the recorded report must
// be in the new one with the same value (also inside the objects of a list, such as the slots).
// Returns the path of the first difference, or "".
std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual, const std::string& path) {
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) return path;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      std::string difference = firstDifference(expected[i], actual[i], path + "/" + std::to_string(i));
      if (!difference.empty()) return difference;
    }
    return "";
  }
  if (!expected.is_object()) return expected == actual ? "" : path;
  if (!actual.is_object()) return path;
  for (const auto& [key, value] : expected.items()) {
    if (!actual.contains(key)) return path + "/" + key;
    std::string difference = firstDifference(value, actual[key], path + "/" + key);
    if (!difference.empty()) return difference;
  }
  return "";
}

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
