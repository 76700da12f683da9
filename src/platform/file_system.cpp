#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {

std::filesystem::path nativePath(std::string_view utf8Path) {
  return std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end()));
}

std::string utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string noSuchFileReason() { return std::generic_category().message(ENOENT); }

std::string danglingLinkReason() { return "a link that leads nowhere"; }

bool readFileStart(const std::string& path, std::size_t maxBytes, std::string& contents, std::string* whyNot) {
  ReadableFile file;
  std::uint64_t size = 0;
  contents.clear();
  std::string failure = openRegularFile(path, file, size);
  if (failure.empty()) {
    contents.resize(std::size_t(std::min<std::uint64_t>(size, maxBytes)));
    failure = readExactly(file, reinterpret_cast<unsigned char*>(contents.data()), contents.size());
  }
  if (failure.empty()) return true;
  contents.clear();
  if (whyNot) *whyNot = failure;
  return false;
}

// A link counts as something in its place even when it leads nowhere or round in a circle, so
// that it is never replaced unseen.
bool pathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(nativePath(path), error));
}

namespace {

// The first part of dir that exists but is not a folder, or "" when there is none.
std::string partThatIsNoFolder(const std::string& dir) {
  std::filesystem::path part;
  for (const std::filesystem::path& name : nativePath(dir)) {
    part /= name;
    std::error_code error;
    const auto status = std::filesystem::status(part, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return utf8Path(part);
  }
  return "";
}

}  // namespace

bool createDirectories(const std::string& dir, std::string& reason) {
  std::error_code error;
  std::filesystem::create_directories(nativePath(dir), error);
  if (!error) return true;
  const std::string blocking = partThatIsNoFolder(dir);
  reason = blocking.empty() ? error.message() : "'" + blocking + "' is not a folder";
  return false;
}

}  // namespace platform
