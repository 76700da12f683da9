#include "support/scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file_system.h"

std::string scratchDir(const std::string& name) {
  const char* root = std::getenv("VS_TEST_TMP");
  // ctest runs tests in parallel processes: each process gets its own folder.
  const std::filesystem::path dir =
      platform::nativePath(root ? root : "/tmp") / (name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return platform::utf8Path(dir);
}

nlohmann::json readJson(const std::string& path) {
  std::ifstream in(platform::nativePath(path));
  return nlohmann::json::parse(in, nullptr, false);
}
