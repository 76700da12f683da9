/*
 * Reads the start of a file into memory, words read failures for messages, and clears leftover
 * temporaries beside a target. Opening, reading and closing go through the system calls declared
 * in the header, so nothing here depends on the platform. Read failures come back as a ReadResult,
 * while the cleanup reports nothing to its caller.
 */
#include "unpacker/file_io.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace unpacker {

ReadResult readFileStart(const std::string& path, std::size_t limit, std::vector<unsigned char>& bytes,
                         std::int64_t& fileSize) {
  InputFile file;
  const ReadResult opened = openInputFile(path, file);
  if (opened != ReadResult::Ok) return opened;
  fileSize = file.size;
  // The smaller of the two sizes wins: a 10-byte file with a limit of 4 gives 4 bytes, while
  // fileSize still says 10.
  bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(file.size, static_cast<std::int64_t>(limit))));
  const std::int64_t got = readInputAt(&file, bytes.data(), bytes.size(), 0);
  closeInputFile(file);
  // A count below the size seen at opening, as when the file shrank meanwhile, is an error just
  // like -1.
  return got == static_cast<std::int64_t>(bytes.size()) ? ReadResult::Ok : ReadResult::ReadError;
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

namespace {

namespace fs = std::filesystem;

// "<target>.tmp" followed by a process id, in the system's own path characters.
bool isTemporaryOf(const fs::path::string_type& name, const fs::path::string_type& prefix) {
  // Something must follow the prefix, because all_of is true for an empty range: "x.wav.tmp" is
  // kept, "x.wav.tmp12" matches.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](auto c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void removeStaleTemporaries(const std::string& path) {
  const fs::path target(std::u8string(path.begin(), path.end()));  // UTF-8 on every system
  // A bare file name has an empty parent path, which cannot be listed.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const fs::path::string_type prefix = target.filename().native() + fs::path(".tmp").native();
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;  // a temporary that cannot be removed is only left behind
    if (isTemporaryOf(entry->path().filename().native(), prefix)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace unpacker
