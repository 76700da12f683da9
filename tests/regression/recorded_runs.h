#pragma once
// The five recorded runs and how their reports are compared: the regression tests play them on
// this system, the Windows tests play the same runs through the Windows build.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/scratch.h"

namespace recorded {

struct RecordedRun {
  const char* name;
  const char* start;  // --mission or --survival with its value
  const char* size;
};

// Each side at a different level and difficulty, one Survival game. Every run dismisses the
// briefing with F1 (no weapon key), then turns, thrusts and fires its weapons.
inline const RecordedRun kRuns[] = {
    {"earth-3-hard", "--mission earth:3:hard", "320x240"},
    {"vudariian-6-medium", "--mission vudariian:6:medium", "400x300"},
    {"blackfaith-9-easy", "--mission blackfaith:9:easy", "320x240"},
    {"lords-12-hard", "--mission lords:12:hard", "320x240"},
    {"survival-lords-hard", "--survival lords:hard", "320x240"},
};

inline constexpr const char* kScript =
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
inline constexpr int kFrames = 360;

inline std::filesystem::path fixtureDir() {
  return std::filesystem::path(sourceDir()) / "tests" / "fixtures" / "regression";
}

inline bool updating() {
  const char* update = std::getenv("VS_UPDATE_FIXTURES");
  return update && std::string(update) == "1";
}

// The report without the wall-clock figures, which differ run to run.
inline nlohmann::json withoutTiming(nlohmann::json report) {
  report.erase("timing");
  report["mission"].erase("loadMs");
  return report;
}

// Reports may gain fields but never lose or change one: every field of the recorded report must
// be in the new one with the same value (also inside the objects of a list, such as the slots). Returns the path of the
// first difference, or "".
inline std::string firstDifference(const nlohmann::json& expected, const nlohmann::json& actual,
                                   const std::string& path) {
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

}  // namespace recorded
