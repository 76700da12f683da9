#pragma once
// Running the game binary on one mission (the --mission and --survival quick start) headless,
// with a script, and reading its report.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/run_game.h"

namespace campaign {

// The campaign runs' frame: 50 ms of play, which the game's step counters see as 200 units.
constexpr int kStepMs = 50;
constexpr double kStepUnits = kStepMs * 4.0;

struct MissionRun {
  GameRun run;
  nlohmann::json report;
};

// Plays `frames` fixed steps of stepMs on the quick start (for example "--mission 3:2"), fed
// by the script text.
inline MissionRun playMission(const std::string& name, const std::string& quickStart, const std::string& script,
                              long frames, int stepMs) {
  const std::string dir = scratchDir("campaign-" + name);
  const std::string scriptFile = dir + "/script.txt";
  std::ofstream(scriptFile) << script;
  const std::string reportFile = dir + "/report.json";
  MissionRun result;
  result.run = runGame("--headless --size 256x192 --data '" + std::string(std::getenv("VS_DATA_DIR")) + "' " +
                       quickStart + " --fixed-step " + std::to_string(stepMs) + " --frames " + std::to_string(frames) +
                       " --script '" + scriptFile + "' --report '" + reportFile + "'");
  result.report = readJson(reportFile);
  return result;
}

// A sanitizer finding ends the run with a report on stderr; a clean run exits 0 without one.
inline void expectCleanRun(const MissionRun& mission) {
  EXPECT_EQ(mission.run.status, 0) << mission.run.output;
  EXPECT_EQ(mission.run.output.find("Sanitizer"), std::string::npos) << mission.run.output;
  EXPECT_EQ(mission.run.output.find("runtime error"), std::string::npos) << mission.run.output;
  ASSERT_TRUE(mission.report.is_object()) << mission.run.output;
}

}  // namespace campaign
