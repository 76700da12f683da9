// The text of the high-score file: for each place, the killer's entry and then the escape
// artist's, four lines each.
#include <cfloat>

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

bool takeName(std::string_view& text, HighScoreEntry& entry) {
  std::string_view line;
  if (!takeLine(text, line) || line.size() > kMaxNameLength) return false;
  for (char c : line) {
    if (controlCharacter(c)) return false;
  }
  setHighScoreName(entry, line);
  return true;
}

bool takeEntry(std::string_view& text, HighScoreEntry& entry) {
  std::string_view kills, time, side;
  if (!takeName(text, entry) || !takeLine(text, kills) || !takeLine(text, time) || !takeLine(text, side)) {
    return false;
  }
  const std::optional<int> killCount = leadingInteger(kills);
  const std::optional<double> seconds = leadingReal(time);
  const std::optional<int> race = leadingInteger(side);
  if (!killCount || *killCount < 0 || !seconds || *seconds < 0 || *seconds > FLT_MAX || !race || *race < 0 ||
      *race >= RaceCount) {
    return false;
  }
  entry.kills = *killCount;
  entry.time = float(*seconds);
  entry.side = *race;
  return true;
}

}  // namespace

void setHighScoreName(HighScoreEntry& entry, std::string_view text) {
  entry.name.fill('\0');
  std::size_t length = 0;
  for (char c : text) {
    if (length == kMaxNameLength) break;
    if (!controlCharacter(c)) entry.name[length++] = c;
  }
}

std::string formatHighScores(const HighScores& scores) {
  std::string text;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    appendEntry(text, scores.killers[std::size_t(place)]);
    appendEntry(text, scores.escapeArtists[std::size_t(place)]);
  }
  return text;
}

bool parseHighScores(std::string_view text, HighScores& scores) {
  HighScores read;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    if (!takeEntry(text, read.killers[std::size_t(place)]) ||
        !takeEntry(text, read.escapeArtists[std::size_t(place)])) {
      return false;
    }
  }
  scores = read;
  return true;
}
