#pragma once
// Whole-file reading and writing for the unpacker, with sizes checked against the 32-bit limits
// of the memory source and the WAV header.
#include <cstddef>
#include <string>
#include <vector>

namespace unpacker {

enum class ReadResult { Ok, CannotOpen, TooLarge, ReadError };

// Reads the whole file; files of 2 GB or more are refused before anything is allocated.
ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes);

// Creates or replaces the file with exactly these bytes. On failure nothing is left behind
// (a partly written file is removed) and false is returned.
bool writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size);

}  // namespace unpacker
