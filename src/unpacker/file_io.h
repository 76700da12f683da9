#pragma once
// Whole-file reading and writing for the unpacker, with sizes checked against the 32-bit limits
// of the memory source and the WAV header.
#include <cstddef>
#include <string>
#include <vector>

namespace unpacker {

enum class ReadResult { Ok, CannotOpen, NotRegular, TooLarge, ReadError };

// Reads the whole file; files of 2 GB or more are refused before anything is allocated, and so
// is anything but a regular file (the open never waits, so a FIFO cannot hang the program).
ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes);

// What went wrong, as the start of a message: "Cannot open x.ogg", "x.ogg is not a regular file".
std::string describeReadFailure(ReadResult result, const std::string& path);

// Creates or replaces the file with exactly these bytes: they go to a temporary file in the same
// directory, which is flushed to disk and then renamed over the target, so a full disk or a
// crash never leaves a half-written file in place of the old one. Returns 0, or on failure the
// errno value of the step that failed; the old file (if any) is then untouched and the
// temporary removed.
int writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size);

}  // namespace unpacker
