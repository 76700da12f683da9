/*
 * Turns an input script into one finished game run: the script goes into a scratch folder, the
 * game runs on it, and the JSON report written there is parsed.
 */
#include "frontend_run.h"

#include <cstdlib>
#include <fstream>

std::string dataDirArg() {
  const char* data = std::getenv("VS_DATA_DIR");
  return data ? std::string(" --data '") + data + "'" : "";
}

// The temporary stream closes as the statement ends, so the text is written out before a game
// started next reads it.
void writeTextFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

FrontEndRun runFromLaunch(const std::string& name, const std::string& script, int frames,
                          const std::string& extraArgs) {
  const std::string dir = scratchDir("frontend-" + name);
  writeTextFile(dir + "/script.txt", script);
  std::string args = "--headless --fixed-step 10 --frames " + std::to_string(frames) + " --script " + dir +
                     "/script.txt --report " + dir + "/report.json" + dataDirArg();
  if (extraArgs.find("--size") == std::string::npos) args += " --size 320x240";
  // A caller's own folder wins, so slots prepared beforehand stay in use.
  if (extraArgs.find("--save-dir") == std::string::npos) args += " --save-dir " + dir + "/save/";
  FrontEndRun run;
  run.game = runGame(args + " " + extraArgs);
  run.report = readJson(dir + "/report.json");
  return run;
}

std::string savedSlotText(int race, int level, int difficulty, int attributeLevel) {
  std::string text = std::to_string(race) + "\n" + std::to_string(level) + "\n" + std::to_string(difficulty) + "\n" +
                     std::to_string(race) + "\n500.000000\n1\n0.000000\n";
  for (int i = 0; i < 5; ++i) text += std::to_string(attributeLevel) + ".000000\n";
  text += "0\n150\n300\n0\n0\n100\n70\n1\n1\n0\n0\n0.100000\n";
  return text;
}
