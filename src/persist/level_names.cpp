/*
 * Fills the shared title table for one side, from the side's file when it reads and parses,
 * otherwise from the mission table. Either way a valid side leaves usable names behind, and the
 * return value only tells which source supplied them.
 */
#include "persist/level_names.h"

#include <cstdio>
#include <string>
#include <vector>

#include "missions/mission_table.h"
#include "platform/data_files.h"
#include "platform/message_box.h"

LevelNames gLevelNames;

namespace {

constexpr int kSides = 4;

// Sides whose file has been reported as unusable: told once per run, not at every level load.
bool gReported[kSides] = {};

void report(int race, const std::string& text) {
  // race indexes the array unchecked, so callers must have tested its range, as readLevelNames
  // does first.
  if (gReported[race]) return;
  gReported[race] = true;
  platform::showMessage("Error", text.c_str());
}

}  // namespace

const char* levelName(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kLevelNameCount) return "";
  // Points into gLevelNames, so the text changes when another side's names are read.
  return gLevelNames.names[std::size_t(levelIndex)].data();
}

LevelNames missionTableNames(int race) {
  LevelNames names;
  for (int level = 0; level < kLevelNameCount; ++level) {
    const std::string_view title = missionTitle(race, level).substr(0, kLevelNameBytes - 1);
    // copy adds no terminator; the zeroed array and the cut to 79 characters leave one in place.
    title.copy(names.names[std::size_t(level)].data(), title.size());
  }
  return names;
}

bool readLevelNames(int race) {
  if (race < 0 || race >= kSides) return false;
  char path[32];
  std::snprintf(path, sizeof path, "Save/lns%d.z", race);
  std::vector<unsigned char> contents;
  const platform::DataFileStatus read = platform::readDataFile(path, contents, platform::DataKind::TextList);
  std::string fault;
  // Parsing runs only after a good read, so fault is filled only for a file that was read but
  // refused.
  if (read && parseLevelNames(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()),
                              gLevelNames, &fault)) {
    return true;
  }
  gLevelNames = missionTableNames(race);
  if (!read) {
    report(race, "Unable to load level names: " + std::string(path) + " (" + read.failure +
                     "); the mission table's names are shown instead");
  } else {
    report(race, "Damaged level names: " + std::string(path) + " (" + fault +
                     "); the mission table's names are shown instead");
  }
  return false;
}
