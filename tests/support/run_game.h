#pragma once
// Runs the built game (the VS_GAME environment variable) as a child process for end-to-end tests.
#include <chrono>
#include <string>

#include "support/scratch.h"

struct GameRun {
  int status = -1;     // exit status, or -1 when the game did not exit normally
  std::string output;  // stdout and stderr together
};

// args is appended to the game's path as given (quote where needed); env is prefixed (A=1 B=2).
GameRun runGame(const std::string& args, const std::string& env = "");

// True when VS_DATA_DIR names a built data directory (the end-to-end tests skip without one).
bool haveGameData();

// Blocks until the file exists, woken by the file system when its directory changes; false when
// the guard ran out first.
bool waitForFile(const std::string& path, std::chrono::milliseconds guard);
// Width and height of a PNG file; false when it is not a readable PNG.
bool pngSize(const std::string& path, int& width, int& height);
