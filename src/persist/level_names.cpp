#include "persist/level_names.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/message_box.h"

LevelNames gLevelNames;

namespace {

constexpr int kMaxLineLength = kLevelNameBytes - 1;
constexpr int kSides = 4;

bool controlCharacter(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// One line without its ending; false when it cannot be a level name.
bool takeLine(std::string_view line, std::array<char, kLevelNameBytes>& name) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > std::size_t(kMaxLineLength)) return false;
  for (char c : line)
    if (controlCharacter(c)) return false;
  name.fill('\0');
  line.copy(name.data(), line.size());
  return true;
}

}  // namespace

const char* levelName(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kLevelNameCount) return "";
  return gLevelNames.names[std::size_t(levelIndex)].data();
}

bool parseLevelNames(std::string_view contents, LevelNames& names) {
  LevelNames read;
  for (auto& name : read.names) {
    if (contents.empty()) return false;
    const std::size_t end = contents.find('\n');
    const std::string_view line = contents.substr(0, end);
    if (!takeLine(line, name)) return false;
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
  }
  names = read;
  return true;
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
