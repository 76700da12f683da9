#include "support/run_game.h"

#include <png.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Each test process gives the game player folders of its own, so that settings or saves written
// by a test running beside it (rebound keys, volumes, a damaged file) never reach this one. A
// test that names its own folders in env overrides these, since its assignments come later.
std::string privatePlayerFolders() {
  static const std::string folders = scratchDir("player-folders");
  return "export XDG_CONFIG_HOME='" + folders + "/config' XDG_DATA_HOME='" + folders + "/data'; ";
}

}  // namespace

GameRun runGame(const std::string& args, const std::string& env) {
  const char* game = std::getenv("VS_GAME");
  GameRun run;
  if (!game) {
    run.output = "VS_GAME is not set";
    return run;
  }
  std::string command = privatePlayerFolders() + env + " '" + game + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
  int status = pclose(pipe);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

bool haveGameData() {
  const char* dir = std::getenv("VS_DATA_DIR");
  return dir && std::filesystem::exists(std::filesystem::path(dir) / "Pics");
}

bool pngSize(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  width = int(image.width);
  height = int(image.height);
  png_image_free(&image);
  return true;
}

bool waitForFile(const std::string& path, std::chrono::milliseconds guard) {
  const std::filesystem::path file(path);
  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch < 0) return false;
  inotify_add_watch(watch, file.parent_path().c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
  const auto end = std::chrono::steady_clock::now() + guard;
  bool found = std::filesystem::exists(file);
  while (!found) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd event{watch, POLLIN, 0};
    if (left.count() <= 0 || poll(&event, 1, int(left.count())) <= 0) break;
    char buffer[4096];
    if (read(watch, buffer, sizeof buffer) < 0) break;
    found = std::filesystem::exists(file);
  }
  close(watch);
  return found || std::filesystem::exists(file);
}
