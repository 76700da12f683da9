#pragma once
// Access to the game's data directory (Pics/, Sounds/, Save/). Game paths use '/' and may
// differ in case from the files on disk ("Pics/b1.jpg" finds "Pics/B1.jpg"): each lookup tries
// the exact path first, then a case-insensitive match of every path component.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void setDataDirectory(const std::string& dir);
const std::string& dataDirectory();

// The file system path of an existing data file, or nothing when no match exists.
std::optional<std::string> findDataFile(std::string_view gamePath);

// The path to write a data file to: an existing file (matched case-insensitively) is reused,
// otherwise the directories are matched and the file name is kept as given.
std::string dataPathForWriting(std::string_view gamePath);

// Reads a whole data file; false when it cannot be found or read.
bool readDataFile(std::string_view gamePath, std::vector<unsigned char>& out);

// fopen on the resolved path (for reading, the file must exist; for writing, see above).
FILE* openDataFile(std::string_view gamePath, const char* mode);

// Writes a whole data file through a temporary file beside it and a rename, so a crash or a full
// disk never leaves a half-written file in place of the old one. False on any failure.
bool writeDataFileAtomically(std::string_view gamePath, std::string_view contents);

}  // namespace platform
