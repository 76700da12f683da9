#include "platform/data_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {
namespace {

std::string gDataDirectory = ".";

bool pathExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Finds the entry of dir whose name equals name ignoring ASCII case; the exact name wins.
std::optional<std::string> matchEntry(const std::string& dir, const std::string& name) {
  if (pathExists(dir + "/" + name)) return name;
  DIR* handle = opendir(dir.c_str());
  if (!handle) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(handle)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(handle);
  return found;
}

std::vector<std::string> splitComponents(std::string_view gamePath) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : gamePath) {
    if (c == '/' || c == '\\') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

// Resolves every component case-insensitively; the last one may be missing when writing.
std::optional<std::string> resolve(std::string_view gamePath) {
  std::string path = gDataDirectory;
  for (const std::string& part : splitComponents(gamePath)) {
    std::optional<std::string> entry = matchEntry(path, part);
    if (!entry) return std::nullopt;
    path += "/" + *entry;
  }
  return path;
}

std::string systemReason(int error) { return std::generic_category().message(error); }

DataFileStatus failed(std::string path, std::string failure) { return {false, std::move(path), std::move(failure)}; }

const char* kindName(DataKind kind) {
  switch (kind) {
    case DataKind::Image: return "images";
    case DataKind::Model: return "models";
    case DataKind::FontWidths: return "font width files";
    case DataKind::TextList: return "text files";
    case DataKind::Sound: return "sounds";
  }
  return "data files";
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

// A file descriptor that closes with its owner.
struct Descriptor {
  int fd = -1;
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Why a file with this status cannot be a data file of the kind; empty when it can.
std::string refusal(const struct stat& info, DataKind kind) {
  if (!S_ISREG(info.st_mode)) return notRegular(info.st_mode);
  const std::uint64_t limit = dataSizeLimit(kind);
  if (std::uint64_t(info.st_size) <= limit) return "";
  return "too large: " + std::to_string(info.st_size) + " bytes, the limit for " + kindName(kind) + " is " +
         std::to_string(limit);
}

// The one place data files are opened for reading. Anything but a regular file is refused
// before it is opened (opening a FIFO waits for a writer, opening a device may act on it); the
// open does not block and the opened file is checked again, so a file swapped in between is
// refused as well.
DataFileStatus openChecked(std::string_view gamePath, DataKind kind, Descriptor& file, std::size_t& size) {
  std::optional<std::string> path = resolve(gamePath);
  if (!path) return failed("", "no such file");
  struct stat info {};
  if (stat(path->c_str(), &info) != 0) return failed(*path, systemReason(errno));
  std::string refused = refusal(info, kind);
  if (!refused.empty()) return failed(*path, refused);
  file.fd = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file.fd < 0 || fstat(file.fd, &info) != 0) return failed(*path, systemReason(errno));
  refused = refusal(info, kind);
  if (!refused.empty()) return failed(*path, refused);
  size = std::size_t(info.st_size);
  return {true, *path, ""};
}

// Fills `out` from the file; empty on success, else why not.
std::string readExactly(int descriptor, std::vector<unsigned char>& out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t got = read(descriptor, out.data() + done, out.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return "read failed: " + systemReason(errno);
    if (got == 0) return "read failed: the file became shorter while it was read";
    done += std::size_t(got);
  }
  return "";
}

}  // namespace

std::uint64_t dataSizeLimit(DataKind kind) {
  constexpr std::uint64_t kMiB = 1024 * 1024;
  switch (kind) {
    case DataKind::Image: return 72 * kMiB;  // a 4096 x 4096 32-bit TGA with its packet headers
    case DataKind::Model: return 16 * kMiB;  // hundreds of frames of the largest mesh
    case DataKind::FontWidths: return 64 * 1024;
    case DataKind::TextList: return kMiB;
    case DataKind::Sound: return 128 * kMiB;  // about 12 minutes of 44.1 kHz stereo
  }
  return 0;
}

void setDataDirectory(const std::string& dir) { gDataDirectory = dir.empty() ? "." : dir; }

const std::string& dataDirectory() { return gDataDirectory; }

std::optional<std::string> findDataFile(std::string_view gamePath) { return resolve(gamePath); }

DataFileStatus readDataFile(std::string_view gamePath, std::vector<unsigned char>& out, DataKind kind) {
  out.clear();
  Descriptor file;
  std::size_t size = 0;
  DataFileStatus status = openChecked(gamePath, kind, file, size);
  if (!status) return status;
  out.resize(size);
  status.failure = readExactly(file.fd, out);
  status.ok = status.failure.empty();
  if (!status) out.clear();
  return status;
}

DataFileStatus checkDataFile(std::string_view gamePath, DataKind kind) {
  Descriptor file;
  std::size_t size = 0;
  return openChecked(gamePath, kind, file, size);
}

}  // namespace platform
