// Reading the text of a level-name file, apart from the file itself so that it can be tested
// and fuzzed on its own.
#include <string_view>

#include "persist/level_names.h"

namespace {

constexpr int kMaxLineLength = kLevelNameBytes - 1;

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
