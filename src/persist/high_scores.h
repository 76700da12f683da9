#pragma once
// The two Survival high-score lists, "Best Killers" and "Best Escape Artists", kept in "misc.z"
// of the save directory: ten records, best first, each a killer's and then an escape artist's
// entry of four lines (name, kills, seconds survived as "%f", side).
#include <array>
#include <string>
#include <string_view>

inline constexpr int kHighScorePlaces = 10;
inline constexpr int kHighScoreNameBytes = 30;  // 29 characters and the terminator

struct HighScoreEntry {
  std::array<char, kHighScoreNameBytes> name{};
  int kills = 0;
  float time = 0;  // seconds survived
  int side = 0;    // Race
};
using HighScoreList = std::array<HighScoreEntry, kHighScorePlaces>;

struct HighScores {
  HighScoreList killers;        // by kills
  HighScoreList escapeArtists;  // by time
};

extern HighScores gHighScores;

// Reads "misc.z" into gHighScores. The whole file is checked first (80 lines, names of at most
// 29 bytes without control characters, kills and times not negative, sides 0..3); false leaves
// the lists as they were ("Save Files Corrupt, Please Contact Qorvane Games").
bool readHighScores();
// Writes gHighScores to "misc.z", replacing the file atomically.
bool writeHighScores();

std::string formatHighScores(const HighScores& scores);
// False leaves scores untouched.
bool parseHighScores(std::string_view text, HighScores& scores);

// Stores text as an entry's name, as it can be written and read back: control characters (line
// breaks among them) are dropped and the name is cut to 29 bytes.
void setHighScoreName(HighScoreEntry& entry, std::string_view text);
