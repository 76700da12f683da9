#pragma once
// The file system, through the calls of the system the game runs on (file_system_posix.cpp,
// file_system_windows.cpp). Paths are UTF-8 everywhere in the game and use '/' or the system's
// own separator; Windows receives them in their wide form at each call, so a user name with any
// letters works.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A UTF-8 path as the standard library's path (for streams and std::filesystem), and back.
std::filesystem::path nativePath(std::string_view utf8Path);
std::string utf8Path(const std::filesystem::path& path);

// A file opened for reading; closed with its owner.
class ReadableFile {
 public:
  ReadableFile() = default;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();
  std::intptr_t handle = -1;  // the system's descriptor or handle, -1 when closed
};

// What openRegularFile says of a path that names nothing (the C library's words for ENOENT).
std::string noSuchFileReason();
// What it says of a link whose target is gone: something is in the file's place, unlike a file
// that is not there, so that a caller never takes it for an absent file and writes over it.
std::string danglingLinkReason();

// Opens a regular file for reading. Anything else is refused before it is opened for real
// (opening a FIFO waits for a writer, opening a device may act on it), and the open never
// waits. Returns "" with `size` set, or why not, in words that follow the file's name in a
// message: "no such file", "a link that leads nowhere", "not a regular file but a FIFO", the
// system's reason.
std::string openRegularFile(const std::string& path, ReadableFile& file, std::uint64_t& size);

// Reads exactly `size` bytes from the current position; "" or why not.
std::string readExactly(ReadableFile& file, unsigned char* into, std::size_t size);

// Reads up to maxBytes from the start of a regular file (the rest is never looked at); false
// when the file cannot be opened or read, or is not a regular file, with the reason in whyNot.
bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& contents, std::string* whyNot = nullptr);

// Whether anything is at path: a link counts, even one that leads nowhere.
bool pathExists(const std::string& path);

// A write never replaces a file in place: the new contents go to a temporary file in the same
// directory, reach the disk, and then replace the old file in one step, so a crash or a full
// disk leaves either the old file or the new one, whole. On failure the old file is untouched,
// no temporary file remains, and `error` holds the system's reason.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Removes the temporary files that writes cut short by a crash left in dir; returns how many.
int removeTemporaryFiles(const std::string& dir);

// Creates dir and its parents where missing; false with the reason when it cannot ("'x' is not a
// folder" when a part of the path is a file).
bool createDirectories(const std::string& dir, std::string& reason);
// Whether new files can be made in dir; false with the system's reason when not.
bool directoryWritable(const std::string& dir, std::string& reason);

// The running program's own file, or "" when the system cannot tell.
std::string programPath();

}  // namespace platform
