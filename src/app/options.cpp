#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

bool parseInt(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  value = std::stoi(text);
  return true;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// "a:b:c" into its parts.
std::vector<std::string> splitColons(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ':') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

// A count of 1..limit in plain digits; anything longer than the limit's digits overflows.
bool parseCount(const std::string& text, long limit, long& value) {
  if (text.empty() || text.size() > std::to_string(limit).size()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  value = std::stol(text);
  return value >= 1 && value <= limit;
}

constexpr long kMaxFrames = 1000000000;

constexpr const char* kMissionForms =
    "the form is SIDE:LEVEL[:DIFFICULTY], for example earth:5:hard; SIDE is 0..3 or earth, vudariian, "
    "blackfaith, lords; LEVEL is 1..14; DIFFICULTY is 0..2 or easy, medium, hard (default medium)";
constexpr const char* kSurvivalForms =
    "the form is SIDE[:DIFFICULTY], for example lords:hard; SIDE is 0..3 or earth, vudariian, blackfaith, "
    "lords; DIFFICULTY is 0..2 or easy, medium, hard (default medium)";

std::optional<int> refuse(const char* option, const std::string& value, const char* hint = nullptr) {
  std::fprintf(stderr, "void-sentry: bad value for %s: '%s'\n", option, value.c_str());
  if (hint) std::fprintf(stderr, "  %s\n", hint);
  return 2;
}

bool parseNamed(const std::string& text, const std::vector<std::string>& names, int& value) {
  auto found = std::find(names.begin(), names.end(), lower(text));
  if (found != names.end()) {
    value = int(found - names.begin());
    return true;
  }
  return parseInt(text, value) && value >= 0 && value < int(names.size());
}

}  // namespace

bool parseSide(const std::string& text, int& side) {
  return parseNamed(text, {"earth", "vudariian", "blackfaith", "lords"}, side);
}

bool parseDifficulty(const std::string& text, int& difficulty) {
  return parseNamed(text, {"easy", "medium", "hard"}, difficulty);
}

bool parseMissionSpec(const std::string& text, bool survival, QuickStart& start) {
  std::vector<std::string> parts = splitColons(text);
  start = QuickStart{};
  start.survival = survival;
  size_t difficultyAt = survival ? 1 : 2;
  if (parts.size() < difficultyAt || parts.size() > difficultyAt + 1) return false;
  if (!parseSide(parts[0], start.side)) return false;
  if (!survival && !(parseInt(parts[1], start.level) && start.level >= 1 && start.level <= 14)) return false;
  return parts.size() == difficultyAt || parseDifficulty(parts[difficultyAt], start.difficulty);
}

bool parseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parseInt(text.substr(0, x), width) && parseInt(text.substr(x + 1), height) && width >= 16 && height >= 16 &&
         width <= 8192 && height <= 8192;
}

bool parseScreenshot(const std::string& text, ScreenshotRequest& request) {
  size_t colon = text.find(':');
  int frame = 0;
  if (colon == std::string::npos || !parseInt(text.substr(0, colon), frame) || frame < 0) return false;
  request.frame = frame;
  request.file = text.substr(colon + 1);
  return !request.file.empty();
}

std::optional<int> parseOptions(int argc, char** argv, RunOptions& options) {
  CLI::App app{"Void Sentry: a top-down space-combat game.", "void-sentry"};
  bool windowed = false, fullscreen = false, noVsync = false, version = false;
  std::string mission, survival, size;
  std::vector<std::string> screenshots;
  std::string frames;
  int step = 0;
  int maxFps = -1;
  app.add_flag("--windowed", windowed, "Play in a resizable 1024x768 window");
  app.add_flag("--fullscreen", fullscreen, "Play on the whole desktop (the default)");
  app.add_flag("--no-vsync", noVsync, "Do not wait for the display's refresh");
  app.add_option("--data", options.dataDir,
                 "Data directory holding Pics/, Sounds/ and Save/ (default: $VOID_SENTRY_DATA, the installed data, the "
                 "working directory)");
  app.add_option("--save-dir", options.saveDir, "Keep saved games and high scores in DIR");
  CLI::Option* missionOption = app.add_option("--mission", mission, "Start a mission at once: SIDE:LEVEL[:DIFFICULTY]");
  CLI::Option* survivalOption =
      app.add_option("--survival", survival, "Start a Survival game at once: SIDE[:DIFFICULTY]");
  app.add_flag("--headless", options.headless, "No window and no sound (a GL context without a display)");
  app.add_option("--size", size, "Drawable size of a headless run, WxH (default 1024x768)");
  app.add_option("--fixed-step", step, "Every frame lasts MS milliseconds of game time")->check(CLI::Range(1, 1000));
  app.add_option("--frames", frames, "Stop after N frames (1 to 1000000000)");
  app.add_option("--script", options.scriptFile, "Feed input from a script file")->check(CLI::ExistingFile);
  app.add_option("--record", options.recordFile, "Record input and frame steps into a script file");
  app.add_option("--replay", options.replayFile, "Replay a recorded script with its frame steps")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", screenshots, "Save the picture of a frame: FRAME:FILE.png (repeatable)");
  app.add_option("--report", options.reportFile, "Write the game's state as JSON at exit");
  CLI::Option* timedemoOption =
      app.add_option("--timedemo", options.timedemo, "Run a fixed scene and print frame-time statistics");
  app.add_option("--max-fps", maxFps, "Hold to N frames per second (0: every frame)")->check(CLI::Range(0, 1000));
  app.add_flag("--version", version, "Print the version");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  if (version) {
    std::printf("void-sentry %s\n", VS_VERSION);
    return 0;
  }
  if (windowed && fullscreen) return refuse("--windowed", "cannot be combined with --fullscreen");
  options.fullscreen = !windowed;
  options.vsync = !noVsync;
  if (!size.empty() && !parseSize(size, options.width, options.height)) return refuse("--size", size);
  if (missionOption->count() && survivalOption->count())
    return refuse("--mission", "cannot be combined with --survival");
  if (timedemoOption->count() && options.timedemo.empty())
    return refuse("--timedemo", "", "a scene name is needed, for example arena or stress");
  QuickStart start;
  if (missionOption->count()) {
    if (!parseMissionSpec(mission, false, start)) return refuse("--mission", mission, kMissionForms);
    options.quickStart = start;
  }
  if (survivalOption->count()) {
    if (!parseMissionSpec(survival, true, start)) return refuse("--survival", survival, kSurvivalForms);
    options.quickStart = start;
  }
  if (step > 0) options.fixedStepMs = step;
  long frameCount = 0;
  if (app.count("--frames")) {
    if (!parseCount(frames, kMaxFrames, frameCount))
      return refuse("--frames", frames, "a whole number of frames from 1 to 1000000000 is needed");
    options.frames = frameCount;
  }
  if (maxFps >= 0) options.maxFps = maxFps;
  if (!options.replayFile.empty() && !options.scriptFile.empty())
    return refuse("--replay", "cannot be combined with --script");
  for (const std::string& text : screenshots) {
    ScreenshotRequest request;
    if (!parseScreenshot(text, request)) return refuse("--screenshot", text);
    // Frames are numbered from 0, so --frames N draws frames 0 to N-1.
    if (options.frames && request.frame >= *options.frames)
      return refuse("--screenshot", text, "that frame is never drawn: --frames stops the run before it");
    options.screenshots.push_back(request);
  }
  return std::nullopt;
}
