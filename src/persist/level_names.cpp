#include "persist/level_names.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/message_box.h"

LevelNames gLevelNames;

namespace {

constexpr int kSides = 4;

}  // namespace

const char* levelName(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kLevelNameCount) return "";
  return gLevelNames.names[std::size_t(levelIndex)].data();
}

bool readLevelNames(int race) {
  if (race < 0 || race >= kSides) return false;
  char path[32];
  std::snprintf(path, sizeof path, "Save/lns%d.z", race);
  std::vector<unsigned char> contents;
  const platform::DataFileStatus read = platform::readDataFile(path, contents, platform::DataKind::TextList);
  if (!read) {
    const std::string text = "Unable to load level names: " + std::string(path) + " (" + read.failure + ")";
    platform::showMessage("Error", text.c_str());
    return false;
  }
  return parseLevelNames(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()),
                         gLevelNames);
}
