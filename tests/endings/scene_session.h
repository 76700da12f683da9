#pragma once
// The game run inside the test program, headless with fixed frame steps, for the closing
// screens: the test prepares a game state, feeds clicks and keys through the game's own input
// path and watches the screens frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/current_game.h"

namespace scenes {

struct SessionConfig {
  int width = 256;
  int height = 192;
  int stepMs = 200;
  std::string saveDir;  // empty: the test environment's XDG directory
};

// Opens the game once in this process (start-up loading included) on the main menu.
void startGame(const SessionConfig& config);

// Runs frames until `done` holds after a frame or `cap` frames have run; `afterEach` runs after
// every frame. Returns the frames run.
long runFrames(const std::function<bool()>& done, long cap, const std::function<void()>& afterEach = {});
long runFramesUntilScreen(int screen, long cap, const std::function<void()>& afterEach = {});

// A left click at an overlay point: pressed before the next frame, released before the one after.
void clickAt(float x, float y);
// The pointer moved to an overlay point before the next frame.
void movePointerTo(float x, float y);
// A key pressed before the next frame and released before the one after.
void tapKey(int code);
// A key pressed and released `times` times, all before the next frame.
void tapKeyWithinOneFrame(int code, int times);
// Text typed through the system's text input before the next frame.
void typeText(const std::string& utf8);

// A campaign game on the side whose fourteenth mission has just been won: the mission is
// loaded and marked complete, so its fade-out runs next.
void winLastMission(Race race);
// The side's name for a test parameterised by side.
std::string sideTestName(const ::testing::TestParamInfo<Race>& info);

// Where screenshots for review go (the test scratch directory).
std::string reviewDir();
bool screenshot(const std::string& name);

}  // namespace scenes
