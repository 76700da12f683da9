#pragma once
// The titles of a side's fourteen missions, shown in the briefing's level list. They come from
// the shipped read-only file "Save/lns<side>.z": fourteen lines of plain text.
#include <array>
#include <string>
#include <string_view>

inline constexpr int kLevelNameCount = 14;
inline constexpr int kLevelNameBytes = 80;  // 79 characters and the terminator

struct LevelNames {
  std::array<std::array<char, kLevelNameBytes>, kLevelNameCount> names{};
};

extern LevelNames gLevelNames;

// The name of level index 0..13 (empty for any other index).
const char* levelName(int levelIndex);

// Takes the first fourteen lines of a level-name file (LF or CR LF, a UTF-8 byte-order mark
// before line 1 skipped) into names. The file is refused as corrupt, leaving names untouched and
// fault (when given) saying why, when it has fewer than fourteen lines, a line longer than 79
// characters, or a control character inside a line.
bool parseLevelNames(std::string_view contents, LevelNames& names, std::string* fault = nullptr);

// The names the mission table's briefings give the side's missions (see missionTitle).
LevelNames missionTableNames(int race);

// Reads the side's file into gLevelNames. A side outside 0..3 changes nothing and returns false.
// A missing, unreadable or corrupt file is reported (once per side and run: "Unable to load level
// names: ..." or "Damaged level names: ...", naming the file and what is wrong) and the mission
// table's names are used instead; the result is then false.
bool readLevelNames(int race);
