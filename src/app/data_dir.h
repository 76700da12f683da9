#pragma once
// Where the game's data directory is. A directory is game data when it holds Pics/. Without
// --data the game tries, in order: $VOID_SENTRY_DATA, ../share/void-sentry beside its own
// executable (an installed or unpacked tree, wherever it was put) and the working directory.
#include <string>
#include <vector>

struct DataDirPlace {
  std::string path;  // empty when the place does not apply (the variable is not set)
  std::string what;  // how the player would name it: "$VOID_SENTRY_DATA", "the working directory"
};

// The places to try, in order, from the variable's value (null when unset), the path of the
// running executable and the working directory.
std::vector<DataDirPlace> dataDirPlaces(const char* environmentValue, const std::string& executablePath,
                                        const std::string& workingDirectory);

// True when dir holds a Pics/ folder (its case may differ, as the game's file lookup allows).
bool holdsGameData(const std::string& dir);

// The first place holding game data, or an empty string.
std::string firstDataDir(const std::vector<DataDirPlace>& places);

// What to tell the player when no place held game data: where the game looked and how to
// point it at a data directory.
std::string noDataDirMessage(const std::vector<DataDirPlace>& places);
// The same for a --data directory without Pics/.
std::string notADataDirMessage(const std::string& dir);

// The data directory to run with: the given one (from --data) when it is not empty, otherwise
// the search above in this process's environment. Prints the message and returns an empty
// string when there is none.
std::string resolveDataDir(const std::string& givenDir);
