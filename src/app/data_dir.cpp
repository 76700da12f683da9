/*
 * Finds the directory the game runs from, and tells the player on stderr when there is none. A
 * directory given by the caller is tested alone; otherwise an ordered list of candidate places is
 * built and the first that passes the folder test wins. The same list feeds the error text, so
 * places that do not apply stay in it with an empty path and a reason. Failure reaches the caller
 * as an empty string.
 */
#include "app/data_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnvironmentName = "VOID_SENTRY_DATA";

// The length test comes first, so the loop reads exactly four characters. Setting bit 0x20 folds
// ASCII capitals to small letters: 'P' (0x50) becomes 'p' (0x70), so PICS and Pics both match.
bool namesPics(const fs::path& name) {
  std::string text = platform::utf8Path(name);
  if (text.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if ((text[i] | 0x20) != "pics"[i]) return false;
  return true;
}

std::string placeLine(const DataDirPlace& place) {
  return place.path.empty() ? "  " + place.what + "\n" : "  " + place.path + " (" + place.what + ")\n";
}

// Where an installed or unpacked tree keeps the data, relative to its program.
std::string installedDataDir(const std::string& executablePath) {
  const fs::path programDir = platform::nativePath(executablePath).parent_path();
  // The .. is folded as text, without asking the disk: /opt/game/bin/prog with
  // ../share/void-sentry gives /opt/game/share/void-sentry.
  return platform::utf8Path((programDir / platform::nativePath(VS_DATA_FROM_PROGRAM)).lexically_normal());
}

std::string workingDirectory() {
  std::error_code error;
  fs::path path = fs::current_path(error);
  return error ? std::string(".") : platform::utf8Path(path);
}

}  // namespace

std::vector<DataDirPlace> dataDirPlaces(const char* environmentValue, const std::string& executablePath,
                                        const std::string& workingDirectory) {
  std::vector<DataDirPlace> places;
  // A variable set to nothing counts as unset.
  if (environmentValue && *environmentValue) places.push_back({environmentValue, "$VOID_SENTRY_DATA"});
  else places.push_back({"", "$VOID_SENTRY_DATA is not set"});
  // An installed tree keeps the data at a fixed place relative to the program (the configured
  // data directory on Linux, the program's own folder on Windows), so the pair is found
  // wherever the tree was installed or unpacked.
  if (!executablePath.empty()) places.push_back({installedDataDir(executablePath), "installed beside the program"});
  else places.push_back({"", "the program's own path is unknown"});
  places.push_back({workingDirectory, "the working directory"});
  return places;
}

bool holdsGameData(const std::string& dir) {
  std::error_code error;
  // The error_code overloads keep a missing or unreadable directory from throwing; the error ends
  // the loop and the answer is false.
  for (fs::directory_iterator it(platform::nativePath(dir), error), end; !error && it != end; it.increment(error))
    if (namesPics(it->path().filename()) && it->is_directory(error)) return true;
  return false;
}

std::string firstDataDir(const std::vector<DataDirPlace>& places) {
  for (const DataDirPlace& place : places)
    if (!place.path.empty() && holdsGameData(place.path)) return place.path;
  return {};
}

std::string noDataDirMessage(const std::vector<DataDirPlace>& places) {
  std::string message =
      "void-sentry: cannot find the game's data (a directory holding Pics/, Sounds/ and Save/). Looked in:\n";
  for (const DataDirPlace& place : places) message += placeLine(place);
  message += "Name the data directory with --data DIR, or set VOID_SENTRY_DATA=DIR.\n";
  return message;
}

std::string notADataDirMessage(const std::string& dir) {
  return "void-sentry: --data " + dir +
         ": not the game's data (no Pics/ there).\n"
         "Name the directory that holds Pics/, Sounds/ and Save/ with --data DIR.\n";
}

std::string resolveDataDir(const std::string& givenDir) {
  if (!givenDir.empty()) {
    // A --data directory that fails the test ends the matter: the search is not tried in its
    // place.
    if (holdsGameData(givenDir)) return givenDir;
    std::fputs(notADataDirMessage(givenDir).c_str(), stderr);
    return {};
  }
  std::vector<DataDirPlace> places =
      dataDirPlaces(std::getenv(kEnvironmentName), platform::programPath(), workingDirectory());
  std::string found = firstDataDir(places);
  if (found.empty()) std::fputs(noDataDirMessage(places).c_str(), stderr);
  return found;
}
