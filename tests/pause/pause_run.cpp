/*
 * Turns script text into a headless game run and returns the game's result with its JSON report.
 * The builders return script lines that tests join into one string; the runner writes it to a
 * file, starts the game and then reads the report. Directories are made first, so a test can put
 * saved games there before the run or pass them on to a later one.
 */
#include "pause_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

PauseRunDirs pauseRunDirs(const std::string& name) {
  return {scratchDir("pause-" + name + "-save") + "/", scratchDir("pause-" + name + "-config")};
}

PauseRun runPaused(const std::string& name, const std::string& script, int frames, const PauseRunDirs& dirs,
                   const std::string& start, const std::string& extraArgs) {
  const std::string dir = scratchDir("pause-" + name);
  writeText(dir + "/script.txt", script);
  std::string args = "--headless --fixed-step 10 --frames " + std::to_string(frames) + " --script " + dir +
                     "/script.txt --report " + dir + "/report.json --save-dir " + dirs.save + " " + start + " " +
                     extraArgs;
  if (const char* data = std::getenv("VS_DATA_DIR")) args += std::string(" --data '") + data + "'";
  if (extraArgs.find("--size") == std::string::npos) args += " --size 320x240";
  PauseRun run;
  run.game = runGame(args, "XDG_CONFIG_HOME='" + dirs.config + "'");
  run.report = readJson(dir + "/report.json");
  return run;
}

// The temporary stream closes when the statement ends, so the file is complete before the game
// opens it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string readText(const std::string& path) {
  // A file that cannot be opened yields an empty string, not an error.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string slotText(const SlotContents& slot) {
  char text[512];
  const int* a = slot.attributes;
  // Line order is the format. Race and points each go in twice, points first as %f, then as %d;
  // the casts are needed because %f takes a double.
  std::snprintf(text, sizeof text,
                "%d\n%d\n%d\n%d\n%f\n%d\n%f\n%f\n%f\n%f\n%f\n%f\n0\n%d\n%d\n0\n%d\n100\n70\n1\n1\n0\n0\n%f\n",
                slot.race, slot.level, slot.difficulty, slot.race, slot.levelFloor, slot.shipLevel, double(slot.points),
                double(a[0]), double(a[1]), double(a[2]), double(a[3]), double(a[4]), slot.score, slot.nextThreshold,
                slot.points, double(slot.turnRate));
  return text;
}

// Not window pixels: tests click (256, 524) in 320 x 240 runs too.
std::string clickAt(int frame, int x, int y) {
  return std::to_string(frame) + " mouse " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " click left\n";
}

std::string tapKey(int frame, const std::string& key) {
  // Repeated taps of one key need two frames each: down at 70, up at 71, down again at 72.
  return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 1) + " key up " + key + "\n";
}

std::string pausedAtFrame60() { return tapKey(5, "F1") + tapKey(60, "P"); }

std::string tapPad(int frame, int button) {
  const std::string b = std::to_string(button);
  return std::to_string(frame) + " pad button " + b + " down\n" + std::to_string(frame + 1) + " pad button " + b +
         " up\n";
}
