/*
 * Gives tests an empty scratch folder, the source tree's path and parsed JSON.
 */
#include "support/scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/file_system.h"

std::string scratchDir(const std::string& name) {
  const char* root = std::getenv("VS_TEST_TMP");
  // ctest runs tests in parallel processes: each process gets its own folder.
  const std::filesystem::path dir =
      platform::nativePath(root ? root : "/tmp") / (name + "-" + std::to_string(getpid()));
  // Process numbers recur, so leftovers may exist; a second call with the same name also empties
  // the folder.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return platform::utf8Path(dir);
}

std::string sourceDir() {
  const char* dir = std::getenv("VS_SOURCE_DIR");
  if (!dir) throw std::runtime_error("VS_SOURCE_DIR is not set: run the tests through ctest");
  return dir;
}

nlohmann::json readJson(const std::string& path) {
  std::ifstream in(platform::nativePath(path));
  // With exceptions off, malformed text yields a discarded value, which callers can test with
  // is_discarded().
  return nlohmann::json::parse(in, nullptr, false);
}
