/*
 * Works out where the player's files go and prepares those folders on demand. Paths are built
 * afresh on each call, so a changed override counts from the next one. Asking for a save path
 * creates, checks and fills the directory, whereas asking for the settings path only builds a
 * name, and the folder is made when settings are saved. Failures to prepare a directory pass
 * through one reporter, which remembers the last directory it named.
 */
#include "persist/user_dirs.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "persist/file_problems.h"
#include "platform/data_files.h"
#include "platform/file_system.h"
#include "platform/user_folders.h"

namespace {

std::string gSaveOverride;
// The last directory reported as unusable, so that each problem is told once, not at every save.
std::optional<std::string> gReportedDirectory;

// The files a new save directory receives from the data directory's Save/.
constexpr const char* kShippedSaveFiles[] = {"sv1.z", "sv2.z", "sv3.z", "sv4.z", "sv5.z", "sv6.z", "misc.z"};

// ReadOnly still yields a usable save directory for loading, but counts as failure for settings,
// which need the folder only for writing.
enum class DirectoryUse { None, ReadOnly, Writable };

void reportDirectoryOnce(const std::string& dir, const std::string& reason) {
  // An empty dir is a value of its own here; the optional keeps it distinct from nothing having
  // been reported yet.
  if (gReportedDirectory == dir) return;
  gReportedDirectory = dir;
  noteFileProblem(dir.empty() ? "the folder for saved games" : dir, reason);
  if (dir.empty()) {
    std::fprintf(stderr, "void-sentry: %s; the game goes on without saving\n", reason.c_str());
  } else {
    std::fprintf(stderr, "void-sentry: cannot use the directory '%s': %s; the game goes on without saving\n",
                 dir.c_str(), reason.c_str());
  }
}

std::string saveDirectoryPath(std::string& whyNone) {
  if (!gSaveOverride.empty()) {
    return gSaveOverride.back() == '/' ? gSaveOverride : gSaveOverride + "/";
  }
  const platform::UserFolder folder = platform::playerDataFolder();
  whyNone = folder.whyNone;
  // Appended without a separator, so the platform's folder path has to end in '/'.
  return folder.path.empty() ? std::string() : folder.path + "Save/";
}

std::string settingsDirectoryPath(std::string& whyNone) {
  const platform::UserFolder folder = platform::playerSettingsFolder();
  whyNone = folder.whyNone;
  return folder.path;
}

// Creates dir when it is missing. A directory that exists but cannot be written can still be
// read (saved games load), so it is reported and kept.
DirectoryUse prepareDirectory(const std::string& dir, const std::string& unknownReason) {
  if (dir.empty()) {
    reportDirectoryOnce(dir, unknownReason);
    return DirectoryUse::None;
  }
  std::string reason;
  if (!platform::createDirectories(dir, reason)) {
    reportDirectoryOnce(dir, reason);
    return DirectoryUse::None;
  }
  if (!platform::directoryWritable(dir, reason)) {
    reportDirectoryOnce(dir, reason);
    return DirectoryUse::ReadOnly;
  }
  return DirectoryUse::Writable;
}

// Runs each time a writable save directory is asked for, so a deleted slot file comes back if the
// data directory has one. Files already there are left alone, which protects the player's own
// saves, and a failed copy does not stop the rest.
void seedFromDataDirectory(const std::string& dir) {
  for (const char* name : kShippedSaveFiles) {
    const std::string path = dir + name;
    if (platform::pathExists(path)) continue;
    std::vector<unsigned char> shipped;
    if (!platform::readDataFile(std::string("Save/") + name, shipped, platform::DataKind::TextList)) continue;
    std::string error;
    const std::string_view contents(reinterpret_cast<const char*>(shipped.data()), shipped.size());
    if (!platform::writeFileAtomically(path, contents, error)) reportWriteFailure(path, error);
  }
}

}  // namespace

void setSaveDirectoryOverride(const std::string& dir) { gSaveOverride = dir; }

// Repeats the whole preparation on every call: checkSaveSlots over six slots comes through here
// seven times, once itself and once per saveFilePath.
std::string saveDirectory() {
  std::string whyNone;
  std::string dir = saveDirectoryPath(whyNone);
  const DirectoryUse use = prepareDirectory(dir, "no directory for saved games: " + whyNone);
  if (use == DirectoryUse::None) return {};
  if (use == DirectoryUse::Writable) seedFromDataDirectory(dir);
  return dir;
}

std::string saveFilePath(std::string_view name) {
  const std::string dir = saveDirectory();
  return dir.empty() ? dir : dir + std::string(name);
}

std::string settingsPath() {
  std::string whyNone;
  const std::string dir = settingsDirectoryPath(whyNone);
  return dir.empty() ? dir : dir + "settings.ini";
}

bool makeSettingsDirectory() {
  std::string whyNone;
  const std::string dir = settingsDirectoryPath(whyNone);
  return prepareDirectory(dir, "no directory for settings: " + whyNone) == DirectoryUse::Writable;
}

// Uses the plain path builders because saveDirectory() would create and fill the folder. An
// override has to be set before this runs, or the default save folder is searched instead.
void removeLeftoverTemporaryFiles() {
  std::string whyNone;
  for (const std::string& dir : {saveDirectoryPath(whyNone), settingsDirectoryPath(whyNone)}) {
    if (!dir.empty()) platform::removeTemporaryFiles(dir);
  }
}

void reportWriteFailure(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "void-sentry: cannot write '%s': %s\n", path.c_str(), reason.c_str());
}
