// Every campaign row of every side and the Survival row: the mission loads from the quick start
// and 30 seconds of play (the briefing dismissed, the ship thrusting, turning and firing) run
// without a crash or a sanitizer finding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_support.h"

namespace {

using campaign::kStepMs;
constexpr long kHalfMinuteFrames = 30 * 1000 / kStepMs;

// Space dismisses the briefing and, pressed again and held, fires; W thrusts up while the
// pointer swings the ship round, then S pulls it back.
constexpr const char* kPlayScript =
    "5 key down SPACE\n"
    "6 key up SPACE\n"
    "8 key down SPACE\n"
    "20 mouse 800 600\n"
    "20 key down W\n"
    "200 mouse 200 300\n"
    "200 key up W\n"
    "400 mouse 600 100\n"
    "500 key down S\n"
    "650 key up S\n"
    "650 mouse 100 700\n";

constexpr const char* kSideNames[] = {"Earth", "Vudariian", "BlackFaith", "LordsOfPolis"};

struct Row {
  int side;
  int level;  // 1..14; 0 for Survival
};

std::string nameOf(const Row& row) {
  if (row.level == 0) return std::string("Survival_") + kSideNames[row.side];
  return std::string(kSideNames[row.side]) + "_Level" + (row.level < 10 ? "0" : "") + std::to_string(row.level);
}

std::string rowName(const testing::TestParamInfo<Row>& info) { return nameOf(info.param); }

std::vector<Row> allRows() {
  std::vector<Row> rows;
  for (int side = 0; side < 4; ++side)
    for (int level = 1; level <= 14; ++level) rows.push_back({side, level});
  rows.push_back({2, 0});
  return rows;
}

class EveryRow : public testing::TestWithParam<Row> {};

TEST_P(EveryRow, LoadsAndPlaysHalfAMinute) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const Row& row = GetParam();
  const bool survival = row.level == 0;
  const std::string quickStart =
      survival ? "--survival " + std::to_string(row.side) + ":medium"
               : "--mission " + std::to_string(row.side) + ":" + std::to_string(row.level) + ":medium";
  const campaign::MissionRun mission =
      campaign::playMission(nameOf(row), quickStart, kPlayScript, kHalfMinuteFrames, kStepMs);
  campaign::expectCleanRun(mission);
  if (HasFatalFailure()) return;
  const nlohmann::json& report = mission.report;
  EXPECT_EQ(report["frames"], kHalfMinuteFrames);
  EXPECT_EQ(report["game"]["race"], row.side);
  EXPECT_EQ(report["game"]["difficulty"], 1);
  EXPECT_EQ(report["game"]["survival"], survival);
  const nlohmann::json& state = report["mission"];
  EXPECT_GT(state["lineCount"].get<int>(), 0);
  EXPECT_GE(state["attempt"].get<int>(), 1);
  if (survival) {
    // A Survival game ends by loss: either still flying after the half minute or at its result.
    if (report["screen"] == "Playing") {
      EXPECT_GT(report["game"]["survivalSeconds"].get<double>(), 25.0);
    } else {
      EXPECT_EQ(report["screen"], "SurvivalResult");
    }
    return;
  }
  EXPECT_EQ(report["screen"], "Playing");
  EXPECT_EQ(report["game"]["campaignRace"], row.side);
  // Still on the level (or won it and already on the next); on the first attempt the briefing
  // was dismissed.
  const int levelIndex = report["game"]["levelIndex"].get<int>();
  EXPECT_GE(levelIndex, row.level - 1);
  EXPECT_LE(levelIndex, row.level);
  if (levelIndex == row.level - 1 && state["attempt"] == 1) {
    EXPECT_GE(state["briefingProgress"].get<int>(), state["lineCount"].get<int>());
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryRow, testing::ValuesIn(allRows()), rowName);

}  // namespace
