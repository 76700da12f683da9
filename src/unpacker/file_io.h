#pragma once
// Whole-file reading and writing for the unpacker, with sizes checked against the 32-bit limits
// of the memory source and the WAV header. The system calls are in system_posix.cpp and
// system_windows.cpp; errors are errno values on both systems.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace unpacker {

enum class ReadResult { Ok, CannotOpen, NotRegular, TooLarge, ReadError };

// Reads the whole file; files of 2 GB or more are refused before anything is allocated, and so
// is anything but a regular file (the open never waits, so a FIFO cannot hang the program).
ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes);

// What went wrong, as the start of a message: "Cannot open x.ogg", "x.ogg is not a regular file".
std::string describeReadFailure(ReadResult result, const std::string& path);

// A file is created or replaced through a temporary file in the same directory, which is written,
// flushed to disk and then renamed over the target, so a full disk or a crash never leaves a
// half-written file in place of the old one.
struct TemporaryFile {
  std::intptr_t handle = -1;  // the system's descriptor or handle
  std::string name;
};

// Creates the temporary for `path`; 0 or the errno value.
int createTemporary(const std::string& path, TemporaryFile& file);

// Writes all bytes at `offset`; 0 or the errno value (a write that takes nothing counts as a full
// disk). Threads may write disjoint parts of one file at once.
int writeAt(const TemporaryFile& file, const unsigned char* bytes, std::size_t size, std::uint64_t offset);

// Cuts the temporary to `size` bytes, flushes it to disk, closes it and renames it over `path`.
// Returns 0, or on failure the errno value of the step that failed; the old file (if any) is
// then untouched and the temporary removed.
int commitTemporary(TemporaryFile& file, const std::string& path, std::uint64_t size);

// Closes and removes the temporary, leaving any old file untouched.
void discardTemporary(TemporaryFile& file);

}  // namespace unpacker
