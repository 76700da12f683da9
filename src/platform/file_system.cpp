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

bool pathExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(nativePath(path), error);
}

bool createDirectories(const std::string& dir, std::string& reason) {
  std::error_code error;
  std::filesystem::create_directories(nativePath(dir), error);
  if (error) reason = error.message();
  return !error;
}

}  // namespace platform
