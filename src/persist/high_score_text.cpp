// The text of the high-score file: for each place, the killer's entry and then the escape
// artist's, four lines each.
#include <cfloat>
#include <string>
#include <vector>

#include "core/current_game.h"
#include "persist/high_scores.h"
#include "persist/text_lines.h"

namespace {

constexpr std::size_t kMaxNameLength = kHighScoreNameBytes - 1;

bool controlCharacter(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

std::string_view nameOf(const HighScoreEntry& entry) {
  return std::string_view(entry.name.data(), std::char_traits<char>::length(entry.name.data()));
}

void appendEntry(std::string& text, const HighScoreEntry& entry) {
  HighScoreEntry clean;
  setHighScoreName(clean, nameOf(entry));  // the file's lines must stay lines
  text += std::string(nameOf(clean)) + "\n";
  text += std::to_string(entry.kills) + "\n";
  text += formatReal(entry.time) + "\n";
  text += std::to_string(entry.side) + "\n";
}

// File text in a message, control characters shown as '?' so that it cannot steer a terminal.
std::string shown(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (controlCharacter(c)) c = '?';
  }
  return out;
}

// One entry's four lines; empty when they read well, else what is wrong (the lines are taken
// either way, so the next entry starts where it should).
std::string takeEntry(std::string_view& text, HighScoreEntry& entry) {
  std::string_view lines[4];
  std::string fault;
  for (std::size_t i = 0; i < 4; ++i) {
    if (text.empty()) return fault.empty() ? "missing" : fault;
    if (!takeLine(text, lines[i]) && fault.empty()) {
      fault = "line " + std::to_string(i + 1) + " is longer than " + std::to_string(kMaxLineLength) + " characters";
    }
  }
  if (!fault.empty()) return fault;
  const std::string_view name = lines[0];
  if (name.size() > kMaxNameLength) return "a name of " + std::to_string(name.size()) + " bytes (at most 29)";
  for (char c : name) {
    if (controlCharacter(c)) return "a control character in the name";
  }
  const std::optional<int> kills = leadingInteger(lines[1]);
  const std::optional<double> seconds = leadingReal(lines[2]);
  const std::optional<int> race = leadingInteger(lines[3]);
  if (!kills || *kills < 0) return "kills '" + shown(lines[1]) + "' are not a count";
  if (!seconds || *seconds < 0 || *seconds > FLT_MAX) return "time '" + shown(lines[2]) + "' is not a time";
  if (!race || *race < 0 || *race >= RaceCount) return "side '" + shown(lines[3]) + "' is not 0..3";
  setHighScoreName(entry, name);
  entry.kills = *kills;
  entry.time = float(*seconds);
  entry.side = *race;
  return "";
}

}  // namespace

void setHighScoreName(HighScoreEntry& entry, std::string_view text) {
  std::string clean;
  for (char c : text) {
    if (!controlCharacter(c)) clean += c;
  }
  // A byte-order mark is never part of a name (and one at the start of the file is skipped).
  const std::string_view name = skipByteOrderMark(clean).substr(0, kMaxNameLength);
  entry.name.fill('\0');
  name.copy(entry.name.data(), name.size());
}

std::string formatHighScores(const HighScores& scores) {
  std::string text;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    appendEntry(text, scores.killers[std::size_t(place)]);
    appendEntry(text, scores.escapeArtists[std::size_t(place)]);
  }
  return text;
}

bool parseHighScores(std::string_view text, HighScores& scores, std::vector<std::string>* faults) {
  text = skipByteOrderMark(text);
  HighScores read;
  std::size_t kept[2] = {0, 0};  // entries taken into each list so far
  bool whole = true;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    for (std::size_t list = 0; list < 2; ++list) {
      HighScoreList& into = list == 0 ? read.killers : read.escapeArtists;
      const int firstLine = (place * 2 + int(list)) * 4 + 1;
      const std::string fault = takeEntry(text, into[kept[list]]);
      if (fault.empty()) {
        ++kept[list];
        continue;
      }
      whole = false;
      if (faults) {
        faults->push_back("lines " + std::to_string(firstLine) + "-" + std::to_string(firstLine + 3) + " (" +
                          (list == 0 ? "killer" : "escape artist") + " " + std::to_string(place + 1) + "): " + fault);
      }
      into[kept[list]] = HighScoreEntry{};  // a half-read entry is not kept
    }
  }
  scores = read;
  return whole;
}
