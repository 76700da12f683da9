// Reading the text of a level-name file, apart from the file itself so that it can be tested
// and fuzzed on its own.
#include <string>
#include <string_view>

#include "persist/level_names.h"

namespace {

constexpr int kMaxLineLength = kLevelNameBytes - 1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool controlCharacter(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// One line without its ending; empty when it is a level name, else what is wrong with it.
std::string takeLine(std::string_view line, std::array<char, kLevelNameBytes>& name) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() > std::size_t(kMaxLineLength)) return "longer than " + std::to_string(kMaxLineLength) + " characters";
  for (char c : line)
    if (controlCharacter(c)) return "a control character";
  name.fill('\0');
  line.copy(name.data(), line.size());
  return "";
}

}  // namespace

bool parseLevelNames(std::string_view contents, LevelNames& names, std::string* fault) {
  while (contents.substr(0, kByteOrderMark.size()) == kByteOrderMark) contents.remove_prefix(kByteOrderMark.size());
  LevelNames read;
  int number = 0;
  for (auto& name : read.names) {
    ++number;
    std::string why;
    if (contents.empty()) {
      why = number == 1 ? "empty" : "only " + std::to_string(number - 1) + " lines";
    } else {
      const std::size_t end = contents.find('\n');
      const std::string lineFault = takeLine(contents.substr(0, end), name);
      contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
      if (!lineFault.empty()) why.append("line ").append(std::to_string(number)).append(": ").append(lineFault);
    }
    if (!why.empty()) {
      if (fault) *fault = why;
      return false;
    }
  }
  if (fault) fault->clear();
  names = read;
  return true;
}
