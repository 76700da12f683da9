#include "unpacker/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>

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

// 0, or the errno value of the failed write (a write that takes nothing counts as a full disk).
int writeAll(int descriptor, const unsigned char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = write(descriptor, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return ENOSPC;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

// Writes, flushes to disk and closes the new file; 0 or the first errno value.
int writeAndClose(int descriptor, const unsigned char* bytes, std::size_t size) {
  int error = writeAll(descriptor, bytes, size);
  if (error == 0 && fsync(descriptor) != 0) error = errno;
  if (close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

ReadResult readWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  FileCloser file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.descriptor < 0) return ReadResult::CannotOpen;
  struct stat info {};
  if (fstat(file.descriptor, &info) != 0) return ReadResult::CannotOpen;
  if (!S_ISREG(info.st_mode)) return ReadResult::NotRegular;
  if (info.st_size > std::numeric_limits<std::int32_t>::max()) return ReadResult::TooLarge;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  return readAll(file.descriptor, bytes.data(), bytes.size()) ? ReadResult::Ok : ReadResult::ReadError;
}

std::string describeReadFailure(ReadResult result, const std::string& path) {
  switch (result) {
    case ReadResult::CannotOpen: return "Cannot open " + path;
    case ReadResult::NotRegular: return path + " is not a regular file";
    case ReadResult::TooLarge: return path + " is 2 GB or larger";
    case ReadResult::ReadError: return "Cannot read " + path;
    case ReadResult::Ok: break;
  }
  return path;
}

int writeWholeFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
  // The process id keeps the name apart from any other unpacker's; every file of one run has
  // its own output name, so no two threads share a temporary.
  const std::string temporary = path + ".tmp" + std::to_string(getpid());
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return errno;
  int error = writeAndClose(descriptor, bytes, size);
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) unlink(temporary.c_str());
  return error;
}

}  // namespace unpacker
