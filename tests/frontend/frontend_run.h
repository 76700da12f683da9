#pragma once
// Runs the game headless from launch with a script of input, for the front end's tests.
#include <string>

#include <nlohmann/json.hpp>

#include "support/run_game.h"

struct FrontEndRun {
  GameRun game;
  nlohmann::json report;
};

// Runs `frames` frames of 10 ms (a full screen fade takes about 63 of them) with the script at
// 320 x 240, unless extra arguments say otherwise; the save slots live in saveDir when given.
// env is put before the game's command (A=1 B=2).
FrontEndRun runFromLaunch(const std::string& name, const std::string& script, int frames,
                          const std::string& extraArgs = "", const std::string& env = "");

// A resumed game's exit makes LeakSanitizer's own thread tracer crash (signal 11 inside the
// tracer, not in the game) when the game runs under the test environment; until that is
// understood, runs that resume a game leave the leak check to the other runs.
inline constexpr const char* kWithoutLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

std::string dataDirArg();
void writeTextFile(const std::string& path, const std::string& text);

// A whole saved-game slot: side, level index and difficulty, then the progression (every
// attribute at attributeLevel), the sound settings and the turn rate; 24 lines.
std::string savedSlotText(int race, int level, int difficulty, int attributeLevel = 2);
