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
FrontEndRun runFromLaunch(const std::string& name, const std::string& script, int frames,
                          const std::string& extraArgs = "");

std::string dataDirArg();
void writeTextFile(const std::string& path, const std::string& text);

// A whole saved-game slot: side, level index and difficulty, then the progression (ship level 1
// at the level floor 500, which has granted 8 points; every attribute at attributeLevel), the
// sound settings and the turn rate; 24 lines.
std::string savedSlotText(int race, int level, int difficulty, int attributeLevel = 2);
