#pragma once
// Runs the game headless with a script for the pause menu's tests. Every run has its own save
// directory and its own settings directory (the menu writes settings), under the scratch folder.
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_game.h"

struct PauseRun {
  GameRun game;
  nlohmann::json report;
};

struct PauseRunDirs {
  std::string save;    // --save-dir, with a trailing '/'
  std::string config;  // XDG_CONFIG_HOME
};

// Fresh directories for a run called name.
PauseRunDirs pauseRunDirs(const std::string& name);

// `frames` frames of 10 ms at 320 x 240 (unless extraArgs gives --size) with the script, in the
// given directories; start is "--mission earth:3" or another way in, or empty for the title menu.
PauseRun runPaused(const std::string& name, const std::string& script, int frames, const PauseRunDirs& dirs,
                   const std::string& start = "--mission earth:3", const std::string& extraArgs = "");

void writeText(const std::string& path, const std::string& text);
std::string readText(const std::string& path);

// A saved-game slot: side, level index, difficulty, the level floor, the ship level, the score
// (experience), the five attribute levels (engine, armour, shield, weapon 1, weapon 2), the
// unspent points and the turn rate. A slot loads only when its ship level and points (spent and
// unspent) are no more than the ladder granted up to its level floor (core/ship_ladder.h).
struct SlotContents {
  int race = 0;
  int level = 0;
  int difficulty = 1;
  double levelFloor = 0;
  int shipLevel = 0;
  int score = 0;
  int nextThreshold = 50;
  int attributes[5] = {1, 1, 1, 1, 1};
  int points = 0;
  float turnRate = 0.1f;
};
std::string slotText(const SlotContents& slot);

// Script lines for a left click with the pointer at (x, y): move on frame, click on frame + 1.
std::string clickAt(int frame, int x, int y);
// A key pressed on frame and released on the next.
std::string tapKey(int frame, const std::string& key);
// A controller button pressed on frame and released on the next.
std::string tapPad(int frame, int button);
// Frames of 10 ms: F1 closes the briefing at frame 5 (the picture is bright again by 55) and P
// pauses at 60; the menu dims until about frame 107 and takes clicks while it dims.
std::string pausedAtFrame60();
