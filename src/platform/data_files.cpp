#include "platform/data_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

std::string gDataDirectory = ".";

bool pathExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Finds the entry of dir whose name equals name ignoring ASCII case; the exact name wins.
std::optional<std::string> matchEntry(const std::string& dir, const std::string& name) {
  if (pathExists(dir + "/" + name)) return name;
  DIR* handle = opendir(dir.c_str());
  if (!handle) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(handle)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(handle);
  return found;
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
std::optional<std::string> resolve(std::string_view gamePath, bool lastMayBeMissing) {
  std::vector<std::string> parts = splitComponents(gamePath);
  std::string path = gDataDirectory;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::optional<std::string> entry = matchEntry(path, parts[i]);
    if (!entry) {
      if (lastMayBeMissing && i + 1 == parts.size()) return path + "/" + parts[i];
      return std::nullopt;
    }
    path += "/" + *entry;
  }
  return path;
}

}  // namespace

void setDataDirectory(const std::string& dir) { gDataDirectory = dir.empty() ? "." : dir; }

const std::string& dataDirectory() { return gDataDirectory; }

std::optional<std::string> findDataFile(std::string_view gamePath) { return resolve(gamePath, false); }

std::string dataPathForWriting(std::string_view gamePath) {
  std::optional<std::string> path = resolve(gamePath, true);
  return path ? *path : gDataDirectory + "/" + std::string(gamePath);
}

bool readDataFile(std::string_view gamePath, std::vector<unsigned char>& out) {
  FILE* file = openDataFile(gamePath, "rb");
  if (!file) return false;
  out.clear();
  unsigned char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) out.insert(out.end(), buffer, buffer + got);
  bool ok = !ferror(file);
  fclose(file);
  return ok;
}

FILE* openDataFile(std::string_view gamePath, const char* mode) {
  bool writing = mode[0] == 'w' || mode[0] == 'a';
  if (writing) return fopen(dataPathForWriting(gamePath).c_str(), mode);
  std::optional<std::string> path = findDataFile(gamePath);
  return path ? fopen(path->c_str(), mode) : nullptr;
}

bool writeDataFileAtomically(std::string_view gamePath, std::string_view contents) {
  std::string target = dataPathForWriting(gamePath);
  std::string temporary = target + ".tmp";
  FILE* file = fopen(temporary.c_str(), "wb");
  if (!file) return false;
  bool ok = fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  ok = fflush(file) == 0 && ok;
  ok = fsync(fileno(file)) == 0 && ok;
  ok = fclose(file) == 0 && ok;
  if (ok && rename(temporary.c_str(), target.c_str()) == 0) return true;
  remove(temporary.c_str());
  return false;
}

}  // namespace platform
