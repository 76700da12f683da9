#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

struct ScreenshotRequest {
  long frame = 0;
  std::string file;
};

// A jump straight into a mission or a Survival game, skipping the menus.
struct QuickStart {
  bool survival = false;
  int side = 0;        // 0 Earth, 1 Vudariian, 2 Black Faith, 3 Lords of Polis
  int level = 1;       // 1..14 as the game shows it
  int difficulty = 1;  // 0 Easy, 1 Medium, 2 Hard
};

struct RunOptions {
  bool headless = false;
  bool fullscreen = true;
  bool vsync = true;
  int width = 1024;
  int height = 768;
  std::string dataDir;  // empty: searched (see data_dir.h)
  std::string saveDir;  // empty: the XDG data directory
  std::optional<QuickStart> quickStart;
  std::optional<int> fixedStepMs;
  std::optional<long> frames;
  std::string scriptFile;
  std::string recordFile;
  std::string replayFile;
  std::vector<ScreenshotRequest> screenshots;
  std::string reportFile;
  std::string timedemo;
  std::optional<int> maxFps;  // --max-fps: 0 for every frame
};

// Parses the command line. Returns the exit status to end with at once (0 after --help or
// --version, 2 after a bad option with its message on stderr), or nothing to go on.
std::optional<int> parseOptions(int argc, char** argv, RunOptions& options);

// Parsers of the option values, exposed for tests. They return false on a malformed value.
bool parseSide(const std::string& text, int& side);
bool parseDifficulty(const std::string& text, int& difficulty);
bool parseMissionSpec(const std::string& text, bool survival, QuickStart& start);
bool parseSize(const std::string& text, int& width, int& height);
bool parseScreenshot(const std::string& text, ScreenshotRequest& request);
