#pragma once
// Timedemos: fixed scenes run for a fixed number of frames with a fixed frame step, printing
// frames, seconds, FPS and frame-time statistics so performance can be compared run to run.

struct TimedemoScene {
  const char* name;
  const char* description;
  void (*setup)();  // puts the game into the scene after start-up
  long frames;
  int stepMs;
};

// The scene of that name, or null.
const TimedemoScene* findTimedemoScene(const char* name);
// Prints the names of every scene, for error messages and --help.
void listTimedemoScenes();
// Prints the statistics of a finished run from the frame timings.
void printTimedemoResult(const TimedemoScene& scene, long frames, double wallSeconds);
