#include "persist/user_dirs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "persist/atomic_file.h"
#include "platform/data_files.h"

namespace {

std::string gSaveOverride;
// The last directory reported as unusable, so that each problem is told once, not at every save.
std::optional<std::string> gReportedDirectory;

// The files a new save directory receives from the data directory's Save/.
constexpr const char* kShippedSaveFiles[] = {"sv1.z", "sv2.z", "sv3.z", "sv4.z", "sv5.z", "sv6.z", "misc.z"};

enum class DirectoryUse { None, ReadOnly, Writable };

void reportDirectoryOnce(const std::string& dir, const std::string& reason) {
  if (gReportedDirectory == dir) return;
  gReportedDirectory = dir;
  if (dir.empty()) {
    std::fprintf(stderr, "void-sentry: %s; the game goes on without saving\n", reason.c_str());
  } else {
    std::fprintf(stderr, "void-sentry: cannot use the directory '%s': %s; the game goes on without saving\n",
                 dir.c_str(), reason.c_str());
  }
}

// $variable when it holds an absolute path (the XDG rules ignore relative ones), else $HOME with
// the fallback appended; empty when neither gives a place.
std::string xdgBase(const char* variable, const char* homeFallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + homeFallback;
  return {};
}

std::string saveDirectoryPath() {
  if (!gSaveOverride.empty()) {
    return gSaveOverride.back() == '/' ? gSaveOverride : gSaveOverride + "/";
  }
  const std::string base = xdgBase("XDG_DATA_HOME", "/.local/share");
  return base.empty() ? std::string() : base + "/void-sentry/Save/";
}

std::string settingsDirectoryPath() {
  const std::string base = xdgBase("XDG_CONFIG_HOME", "/.config");
  return base.empty() ? std::string() : base + "/void-sentry/";
}

// Creates dir when it is missing. A directory that exists but cannot be written can still be
// read (saved games load), so it is reported and kept.
DirectoryUse prepareDirectory(const std::string& dir, const char* unknownReason) {
  if (dir.empty()) {
    reportDirectoryOnce(dir, unknownReason);
    return DirectoryUse::None;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    reportDirectoryOnce(dir, error.message());
    return DirectoryUse::None;
  }
  if (::access(dir.c_str(), W_OK) != 0) {
    reportDirectoryOnce(dir, std::strerror(errno));
    return DirectoryUse::ReadOnly;
  }
  return DirectoryUse::Writable;
}

void seedFromDataDirectory(const std::string& dir) {
  for (const char* name : kShippedSaveFiles) {
    const std::string path = dir + name;
    if (::access(path.c_str(), F_OK) == 0) continue;
    std::vector<unsigned char> shipped;
    if (!platform::readDataFile(std::string("Save/") + name, shipped, platform::DataKind::TextList)) continue;
    std::string error;
    const std::string_view contents(reinterpret_cast<const char*>(shipped.data()), shipped.size());
    if (!writeFileAtomically(path, contents, error)) reportWriteFailure(path, error);
  }
}

}  // namespace

void setSaveDirectoryOverride(const std::string& dir) { gSaveOverride = dir; }

std::string saveDirectory() {
  std::string dir = saveDirectoryPath();
  const DirectoryUse use = prepareDirectory(dir, "no directory for saved games: neither XDG_DATA_HOME nor HOME is set");
  if (use == DirectoryUse::None) return {};
  if (use == DirectoryUse::Writable) seedFromDataDirectory(dir);
  return dir;
}

std::string saveFilePath(std::string_view name) {
  const std::string dir = saveDirectory();
  return dir.empty() ? dir : dir + std::string(name);
}

std::string settingsPath() {
  const std::string dir = settingsDirectoryPath();
  return dir.empty() ? dir : dir + "settings.ini";
}

bool makeSettingsDirectory() {
  return prepareDirectory(settingsDirectoryPath(),
                          "no directory for settings: neither XDG_CONFIG_HOME nor HOME is set") ==
         DirectoryUse::Writable;
}

void removeLeftoverTemporaryFiles() {
  for (const std::string& dir : {saveDirectoryPath(), settingsDirectoryPath()}) {
    if (!dir.empty()) removeTemporaryFiles(dir);
  }
}

void reportWriteFailure(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "void-sentry: cannot write '%s': %s\n", path.c_str(), reason.c_str());
}
