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

int createTemporary(const std::string& path, TemporaryFile& file) {
  // The process id keeps the name apart from any other unpacker's; every file of one run has
  // its own output name, so no two threads share a temporary.
  file.name = path + ".tmp" + std::to_string(getpid());
  file.descriptor = open(file.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  return file.descriptor < 0 ? errno : 0;
}

int writeAt(int descriptor, const unsigned char* bytes, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = pwrite(descriptor, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return ENOSPC;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

int commitTemporary(TemporaryFile& file, const std::string& path, std::uint64_t size) {
  int error = 0;
  if (ftruncate(file.descriptor, static_cast<off_t>(size)) != 0 || fsync(file.descriptor) != 0) error = errno;
  if (close(file.descriptor) != 0 && error == 0) error = errno;
  file.descriptor = -1;
  if (error == 0 && rename(file.name.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) unlink(file.name.c_str());
  return error;
}

void discardTemporary(TemporaryFile& file) {
  close(file.descriptor);
  file.descriptor = -1;
  unlink(file.name.c_str());
}

}  // namespace unpacker
