// The file system on Linux and other POSIX systems.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/file_system.h"

namespace platform {
namespace {

// Temporary files are hidden and marked: ".<name>.vs-tmp-XXXXXX" beside <name>.
constexpr std::string_view kTemporaryMarker = ".vs-tmp-";

std::string systemReason(int error) { return std::generic_category().message(error); }

// Without a slash the file lies in the current directory, and a slash at index 0 is kept as the
// root: "save.dat" gives ".", "/save.dat" gives "/", "a/b/save.dat" gives "a/b".
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isTemporaryName(std::string_view name) {
  return name.size() > 1 && name[0] == '.' && name.find(kTemporaryMarker) != std::string_view::npos;
}

// Why a file that is not a regular one was refused.
std::string notRegular(mode_t mode) {
  const char* what = "a special file";
  if (S_ISDIR(mode)) what = "a directory";
  if (S_ISFIFO(mode)) what = "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) what = "a device";
  if (S_ISSOCK(mode)) what = "a socket";
  return std::string("not a regular file but ") + what;
}

// write may accept only part of the data, so each round drops what was written and goes on with
// the rest; a call interrupted by a signal is repeated. Empty contents succeed without a call.
bool writeAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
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

}  // namespace

// Also closes a file that openRegularFile refused after opening it; a negative handle means
// nothing is open.
ReadableFile::~ReadableFile() {
  if (handle >= 0) ::close(int(handle));
}

std::string openRegularFile(const std::string& path, ReadableFile& file, std::uint64_t& size) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // errno is saved before lstat can overwrite it. stat follows links and lstat does not, so
    // ENOENT from the first and success from the second mean a link whose target is missing.
    const int error = errno;
    if (error == ENOENT && ::lstat(path.c_str(), &info) == 0) return danglingLinkReason();
    return systemReason(error);
  }
  if (!S_ISREG(info.st_mode)) return notRegular(info.st_mode);
  // O_NONBLOCK keeps the open from hanging should the path have become a FIFO without a writer
  // since the check above.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return systemReason(errno);
  // Stored before the checks below, so their early returns leave the closing to the ReadableFile.
  file.handle = fd;
  // Checked again on the open file, so a file swapped in between is refused as well.
  if (::fstat(fd, &info) != 0) return systemReason(errno);
  if (!S_ISREG(info.st_mode)) return notRegular(info.st_mode);
  size = std::uint64_t(info.st_size);
  return "";
}

std::string readExactly(ReadableFile& file, unsigned char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(int(file.handle), into + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "read failed: " + systemReason(errno);
    if (got == 0) return "read failed: the file became shorter while it was read";
    done += std::size_t(got);
  }
  return "";
}

// Writes the contents to a temporary, syncs it, then renames it over the target, so a reader of
// the path finds the old file or the new one, not a half-written one. The temporary shares the
// target's directory because rename cannot cross file systems.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  const std::string dir = directoryOf(path);
  std::string temporary = dir + "/." + fileNameOf(path) + std::string(kTemporaryMarker) + "XXXXXX";
  // mkstemp replaces the six X's in place, so the string then holds the real name for the rename
  // and unlink below.
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    error = systemReason(errno);
    return false;
  }
  bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
  // Kept at once because close may change errno; it counts only when ok is false.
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
  // ok still set here means the rename was what failed.
  if (ok) failure = errno;
  ::unlink(temporary.c_str());
  error = systemReason(failure);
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

bool directoryWritable(const std::string& dir, std::string& reason) {
  if (::access(dir.c_str(), W_OK) == 0) return true;
  reason = systemReason(errno);
  return false;
}

std::string programPath() {
  std::error_code error;
  // Where the link cannot be read, the error_code overload reports it without throwing and the
  // result is an empty string.
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

}  // namespace platform
