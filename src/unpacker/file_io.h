#pragma once
// File reading and writing for the unpacker, with sizes checked against the 32-bit limits of
// the decoder's source and the WAV header. The system calls are in system_posix.cpp and
// system_windows.cpp; errors are errno values on both systems.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace unpacker {

enum class ReadResult { Ok, CannotOpen, NotRegular, TooLarge, ReadError };

// A file open for reading at explicit offsets, by any number of threads at once.
struct InputFile {
  std::intptr_t handle = -1;  // the system's descriptor or handle
  std::int64_t size = 0;
};

// Opens a regular file for reading; files of 2 GB or more are refused, and so is anything but a
// regular file (the open never waits, so a FIFO cannot hang the program).
ReadResult openInputFile(const std::string& path, InputFile& file);

// Reads up to `size` bytes at `offset` of an InputFile (passed as `file`); the count, smaller only
// at the end of the file, or -1 on a read error. An OggSource reads its file through this.
std::int64_t readInputAt(const void* file, unsigned char* destination, std::size_t size, std::int64_t offset);

void closeInputFile(InputFile& file);

// Reads the first `limit` bytes of the file at most (all of a shorter one); `fileSize` is the
// whole file's size, so the caller knows whether it saw everything.
ReadResult readFileStart(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes,
                         std::int64_t& fileSize);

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

// Removes the temporaries for `path` that earlier runs left behind when they were killed
// ("<path>.tmp<process id>").
void removeStaleTemporaries(const std::string& path);

}  // namespace unpacker
