#pragma once
// The two Survival high-score lists, "Best Killers" and "Best Escape Artists", kept in "misc.z"
// of the save directory: ten records, best first, each a killer's and then an escape artist's
// entry of four lines (name, kills, seconds survived as "%f", side).
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// Reads "misc.z" into gHighScores, entry by entry (see parseHighScores): every entry that reads
// well is kept, whatever is wrong elsewhere in the file. False when the file cannot be read (the
// lists stay as they were) or when any entry is damaged or missing (each is reported on stderr,
// and the file noted as a file problem once per run, see file_problems.h): the caller says "Save
// Files Corrupt, Please Contact Qorvane Games".
bool readHighScores();
// Writes gHighScores to "misc.z", replacing the file atomically. A damaged file there is first
// copied beside it ("misc.z.damaged-<date>"); a file there that cannot be read at all is not
// replaced (its records may be good). False when nothing was written; failure then says why, for
// "Could not save the high scores: <why>".
bool writeHighScores(std::string* failure = nullptr);

std::string formatHighScores(const HighScores& scores);
// Judges each entry (four lines) on its own: a name of at most 29 bytes without control
// characters, kills and seconds not negative, a side 0..3; a UTF-8 byte-order mark before line
// 1 is skipped. scores receives every entry that reads well, each list in its file order with
// the damaged or missing entries left out and blank entries filling its last places, so that no
// good entry is lost and none is moved below a blank one. True when every entry read well; else
// faults, when given, receives one description per damaged or missing entry.
bool parseHighScores(std::string_view text, HighScores& scores, std::vector<std::string>* faults = nullptr);

// Stores text as an entry's name, as it can be written and read back: control characters (line
// breaks among them) and byte-order marks at its start are dropped and the name is cut to 29
// bytes.
void setHighScoreName(HighScoreEntry& entry, std::string_view text);
