#include "unpacker/file_io.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace unpacker {
namespace {

struct FileCloser {
  int descriptor;
  ~FileCloser() {
    if (descriptor >= 0) close(descriptor);
  }
};

bool readAll(int descriptor, unsigned char* destination, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(descriptor, destination + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool writeAll(int descriptor, const unsigned char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = write(descriptor, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  FileCloser file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.descriptor < 0) return ReadResult::CannotOpen;
  struct stat info {};
  if (fstat(file.descriptor, &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::CannotOpen;
  if (info.st_size > std::numeric_limits<std::int32_t>::max()) return ReadResult::TooLarge;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  return readAll(file.descriptor, bytes.data(), bytes.size()) ? ReadResult::Ok : ReadResult::ReadError;
}

bool writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  const bool written = writeAll(descriptor, bytes, size);
  const bool closed = close(descriptor) == 0;
  if (written && closed) return true;
  unlink(path.c_str());
  return false;
}

}  // namespace unpacker
