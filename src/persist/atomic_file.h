#pragma once
// Whole-file access for the player's files. A write never replaces a file in place: the new
// contents go to a temporary file in the same directory, reach the disk, and are renamed over
// the old file, so a crash or a full disk leaves either the old file or the new one, whole.
#include <cstddef>
#include <string>
#include <string_view>

// Temporary file, write, fsync, rename, fsync of the directory. On failure the old file is
// untouched, no temporary file remains, and error holds the system's reason.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Removes the temporary files that writes cut short by a crash left in dir; returns how many.
int removeTemporaryFiles(const std::string& dir);

// Reads up to maxBytes from the start of a file (the rest is never looked at); false when the
// file cannot be opened or read.
bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& contents);
