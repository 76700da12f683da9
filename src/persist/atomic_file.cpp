/*
 * Replaces, cleans up and reads whole files by path through POSIX calls. A write goes through
 * create, write, sync, close and rename, and the first of these to fail supplies the reported
 * reason. The temporary file sits in the target's own directory because rename cannot cross file
 * systems. The cleanup knows leftovers only by the marker that the writer puts in their names, so
 * both depend on the same constant.
 */
#include "persist/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Temporary files are hidden and marked: ".<name>.vs-tmp-XXXXXX" beside <name>.
constexpr std::string_view kTemporaryMarker = ".vs-tmp-";

// "misc.z" gives ".", "/misc.z" gives "/" and "Save/misc.z" gives "Save".
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    // A signal came before any byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // write may take only part of the bytes; the next round goes on with the rest.
    contents.remove_prefix(std::size_t(written));
  }
  return true;
}

// The rename is only durable once the directory entry itself has reached the disk.
bool syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool isTemporaryName(std::string_view name) {
  return name.size() > 1 && name[0] == '.' && name.find(kTemporaryMarker) != std::string_view::npos;
}

}  // namespace

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  const std::string dir = directoryOf(path);
  std::string temporary = dir + "/." + fileNameOf(path) + std::string(kTemporaryMarker) + "XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
  // Saved at once, since close and unlink can overwrite errno; it means something only when ok is
  // false.
  int failure = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
    // The new file is in place; a failed directory sync only weakens what survives a power cut.
    syncDirectory(dir);
    return true;
  }
  // With ok still true, the rename is what failed.
  if (ok) failure = errno;
  ::unlink(temporary.c_str());
  error = std::strerror(failure);
  return false;
}

int removeTemporaryFiles(const std::string& dir) {
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryName(entry->d_name)) continue;
    if (::unlink((dir + "/" + entry->d_name).c_str()) == 0) ++removed;
  }
  ::closedir(listing);
  return removed;
}

bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& contents) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  contents.assign(maxBytes, '\0');
  const std::size_t read = std::fread(contents.data(), 1, maxBytes, file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  // A file shorter than maxBytes is no failure: contents shrinks to the bytes that were read.
  contents.resize(read);
  return !failed;
}
