#include "platform/data_files.h"

#include <cctype>
#include <system_error>
#include <utility>

#include "platform/file_system.h"

namespace platform {
namespace {

std::string gDataDirectory = ".";

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y && !(std::isalpha(x) && std::tolower(x) == std::tolower(y))) return false;
  }
  return true;
}

// Finds the entry of dir whose name equals name ignoring ASCII case; the exact name wins.
std::optional<std::string> matchEntry(const std::string& dir, const std::string& name) {
  if (pathExists(dir + "/" + name)) return name;
  std::error_code error;
  for (std::filesystem::directory_iterator it(nativePath(dir), error), end; !error && it != end; it.increment(error)) {
    const std::string entry = utf8Path(it->path().filename());
    if (sameIgnoringAsciiCase(entry, name)) return entry;
  }
  return std::nullopt;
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

// Why a regular file of this size cannot be a data file of the kind; empty when it can.
std::string refusal(std::uint64_t size, DataKind kind) {
  const std::uint64_t limit = dataSizeLimit(kind);
  if (size <= limit) return "";
  return "too large: " + std::to_string(size) + " bytes, the limit for " + kindName(kind) + " is " +
         std::to_string(limit);
}

// The one place data files are opened for reading: only regular files, opened without waiting,
// no larger than the limit of their kind.
DataFileStatus openChecked(std::string_view gamePath, DataKind kind, ReadableFile& file, std::uint64_t& size) {
  std::optional<std::string> path = resolve(gamePath);
  if (!path) return failed("", "no such file");
  std::string refused = openRegularFile(*path, file, size);
  if (refused.empty()) refused = refusal(size, kind);
  if (!refused.empty()) return failed(*path, refused);
  return {true, *path, ""};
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
  ReadableFile file;
  std::uint64_t size = 0;
  DataFileStatus status = openChecked(gamePath, kind, file, size);
  if (!status) return status;
  out.resize(std::size_t(size));
  status.failure = readExactly(file, out.data(), out.size());
  status.ok = status.failure.empty();
  if (!status) out.clear();
  return status;
}

DataFileStatus checkDataFile(std::string_view gamePath, DataKind kind) {
  ReadableFile file;
  std::uint64_t size = 0;
  return openChecked(gamePath, kind, file, size);
}

}  // namespace platform
