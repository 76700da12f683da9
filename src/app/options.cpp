/*
 * Turns the command line into a RunOptions, or into the exit status to end with. CLI11 splits the
 * line first: values that need no conversion land in RunOptions at once, the others wait in a
 * TypedOptions as typed. Four apply steps then check and convert that text in a fixed order, and
 * the first refusal ends the parse with a message on stderr and status 2. The order matters for
 * screenshots, whose frame numbers are held against the frame limit that the timing step has set.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace {

// Accepts an optional minus sign and digits, nothing else: "+5", " 5" and "5a" are refused. The
// value is left alone on failure.
bool parseInt(const std::string& text, int& value) {
  // Nine characters, the sign included, keep the number at or below 999999999, which fits a 32-bit
  // int, so stoi cannot throw for overflow.
  if (text.empty() || text.size() > 9) return false;
  size_t start = text[0] == '-' ? 1 : 0;
  // A lone "-" has no digits, and stoi would throw on it.
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  value = std::stoi(text);
  return true;
}

// The lambda takes an unsigned char because tolower is undefined for the negative values a plain
// char may hold.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// "a:b:c" into its parts.
std::vector<std::string> splitColons(const std::string& text) {
  // Starting with one empty part means the result is never empty: "" gives one empty part and "5:"
  // gives "5" and "". An empty part then fails in the parser that receives it.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ':') parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

// A whole number from low to high in plain digits; anything longer than the limit's digits overflows.
bool parseWholeNumber(const std::string& text, long low, long high, long& value) {
  // The limit's length counts leading zeros too. With a high of 1000, "0005" passes as 5 while
  // "00005" is refused.
  if (text.empty() || text.size() > std::to_string(high).size()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  // The value is stored before the range check, so a caller must not use it after a false return.
  value = std::stol(text);
  return value >= low && value <= high;
}

// The three limits are also spelled out in the refusal messages and the help text below, so a
// change here needs the same change there.
constexpr long kMaxFrames = 1000000000;
constexpr long kMaxStepMs = 1000;
constexpr long kMaxFps = 1000;

// What each value must look like, said after the value that was refused.
constexpr const char* kMissionForms =
    "expected SIDE:LEVEL[:DIFFICULTY], for example earth:5:hard;\n"
    "  SIDE is 0..3 or earth, vudariian, blackfaith, lords; LEVEL is 1..14;\n"
    "  DIFFICULTY is 0..2 or easy, medium, hard (default medium)";
constexpr const char* kSurvivalForms =
    "expected SIDE[:DIFFICULTY], for example lords:hard;\n"
    "  SIDE is 0..3 or earth, vudariian, blackfaith, lords;\n"
    "  DIFFICULTY is 0..2 or easy, medium, hard (default medium)";
constexpr const char* kSizeForm = "expected WxH, two whole numbers from 16 to 8192, for example 640x480";
constexpr const char* kScreenshotForm = "expected FRAME:FILE.png, a frame number from 0 and a file name";

// Every refusal reads "void-sentry: OPTION 'VALUE': what was expected" and ends with status 2.
std::optional<int> refuse(const char* option, const std::string& value, const std::string& expected) {
  std::fprintf(stderr, "void-sentry: %s '%s': %s\n", option, value.c_str(), expected.c_str());
  return 2;
}

// Ends with the same status 2 as refuse, but names two options instead of a value.
std::optional<int> refuseTogether(const char* first, const char* second) {
  std::fprintf(stderr, "void-sentry: %s and %s cannot be combined\n", first, second);
  return 2;
}

// The position of a name in the list is its value, so the order of the names must not change.
// Letter case is ignored. With easy, medium and hard, both "Hard" and "2" give 2, while "3" is
// refused as past the end of the list.
bool parseNamed(const std::string& text, const std::vector<std::string>& names, int& value) {
  auto found = std::find(names.begin(), names.end(), lower(text));
  if (found != names.end()) {
    value = int(found - names.begin());
    return true;
  }
  return parseInt(text, value) && value >= 0 && value < int(names.size());
}

}  // namespace

// The names stand in the order of the numbers documented at QuickStart::side.
bool parseSide(const std::string& text, int& side) {
  return parseNamed(text, {"earth", "vudariian", "blackfaith", "lords"}, side);
}

bool parseDifficulty(const std::string& text, int& difficulty) {
  return parseNamed(text, {"easy", "medium", "hard"}, difficulty);
}

// Reads "earth:5:hard" as side 0, level 5, difficulty 2, and "lords:hard" for Survival as side 3,
// difficulty 2. The start is reset first, so an omitted difficulty stays at 1, medium. After a
// false return it may be partly filled.
bool parseMissionSpec(const std::string& text, bool survival, QuickStart& start) {
  std::vector<std::string> parts = splitColons(text);
  start = QuickStart{};
  start.survival = survival;
  // Both the number of parts required before the difficulty and the index of the difficulty
  // itself: Survival has only a side there, a mission has a side and a level.
  size_t difficultyAt = survival ? 1 : 2;
  if (parts.size() < difficultyAt || parts.size() > difficultyAt + 1) return false;
  if (!parseSide(parts[0], start.side)) return false;
  if (!survival && !(parseInt(parts[1], start.level) && start.level >= 1 && start.level <= 14)) return false;
  return parts.size() == difficultyAt || parseDifficulty(parts[difficultyAt], start.difficulty);
}

// Splits at the first lower-case x. A second one, as in "640x480x2", ends up in the height and
// makes parseInt refuse it.
bool parseSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // The numbers are written as they are parsed, so width and height may have changed even when the
  // result is false.
  return parseInt(text.substr(0, x), width) && parseInt(text.substr(x + 1), height) && width >= 16 && height >= 16 &&
         width <= 8192 && height <= 8192;
}

// Only the first colon separates, so the file name may contain more of them. The name must not be
// empty, but its extension is not checked.
bool parseScreenshot(const std::string& text, ScreenshotRequest& request) {
  size_t colon = text.find(':');
  int frame = 0;
  if (colon == std::string::npos || !parseInt(text.substr(0, colon), frame) || frame < 0) return false;
  request.frame = frame;
  request.file = text.substr(colon + 1);
  return !request.file.empty();
}

namespace {

// Of the 80 columns the names take 30, which leaves 50 for the help text. addValue and addFlag
// wrap to that width.
constexpr std::size_t kHelpWidth = 80;
constexpr std::size_t kNameColumn = 30;

// The help text of one option, broken between words to fit beside the names column.
std::string wrapped(const std::string& text) {
  const std::size_t width = kHelpWidth - kNameColumn;
  std::string out, line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string word = text.substr(from, to - from);
    // The 1 is the space before the word. After a line of 45 characters a word of 4 still fits at
    // exactly 50, while one of 5 starts the next line. A single word longer than the width gets a
    // line to itself, unbroken.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = to + 1;
  }
  return out + line;
}

// The command line as typed, checked and converted afterwards so that every value is refused in
// the same words.
struct TypedOptions {
  bool windowed = false, fullscreen = false, noVsync = false, version = false;
  std::string mission, survival, size, step, frames, maxFps;
  std::vector<std::string> screenshots;
};

// CLI11 keeps a reference to the value and fills it during parse, so the variable must outlive the
// App's parse. The same holds for addValue.
void addFlag(CLI::App& app, const char* name, bool& value, const std::string& help) {
  app.add_flag(name, value, wrapped(help));
}

// An option with a value, shown in the help as NAME PLACEHOLDER.
template <typename Value>
CLI::Option* addValue(CLI::App& app, const char* name, Value& value, const char* placeholder, const std::string& help) {
  return app.add_option(name, value, wrapped(help))->type_name(placeholder)->option_text(placeholder);
}

// Options that need a check or a conversion are bound to typed; free text such as paths goes
// straight into options and is there even when a later step refuses the line.
void declareOptions(CLI::App& app, TypedOptions& typed, RunOptions& options) {
  // Must be the width that wrapped subtracts, or the broken lines no longer fit beside the names.
  app.get_formatter()->column_width(kNameColumn);
  addFlag(app, "--windowed", typed.windowed, "Play in a resizable 1024x768 window");
  addFlag(app, "--fullscreen", typed.fullscreen, "Play on the whole desktop (the default)");
  addFlag(app, "--no-vsync", typed.noVsync, "Do not wait for the display's refresh");
  addValue(app, "--data", options.dataDir, "DIR",
           "The data directory, holding Pics/, Sounds/ and Save/ (default: $VOID_SENTRY_DATA, then the installed "
           "data, then the working directory)");
  addValue(app, "--save-dir", options.saveDir, "DIR",
           "Keep saved games and high scores in DIR (default: $XDG_DATA_HOME/void-sentry/Save/)");
  addValue(app, "--mission", typed.mission, "SIDE:LEVEL[:DIFFICULTY]",
           "Start a campaign mission at once. SIDE is 0..3 or earth, vudariian, blackfaith, lords; LEVEL is 1..14; "
           "DIFFICULTY is 0..2 or easy, medium, hard (default medium)");
  addValue(app, "--survival", typed.survival, "SIDE[:DIFFICULTY]",
           "Start a Survival game at once, for example lords:hard");
  addFlag(app, "--headless", options.headless, "No window and no sound (a GL context without a display)");
  addValue(app, "--size", typed.size, "WxH", "The drawable size of a headless run, 16 to 8192 each (default 1024x768)");
  addValue(app, "--fixed-step", typed.step, "MS", "Every frame lasts MS milliseconds of game time, 1 to 1000");
  addValue(app, "--frames", typed.frames, "N", "Stop after N frames, 1 to 1000000000");
  addValue(app, "--script", options.scriptFile, "FILE", "Feed input from a script file");
  addValue(app, "--record", options.recordFile, "FILE", "Record input and frame steps into a script file");
  addValue(app, "--replay", options.replayFile, "FILE", "Replay a recorded script with its frame steps");
  addValue(app, "--screenshot", typed.screenshots, "FRAME:FILE.png",
           "Save the picture of a frame as PNG (may be given again for more frames)");
  addValue(app, "--report", options.reportFile, "FILE.json", "Write the game's state as JSON at exit");
  addValue(app, "--timedemo", options.timedemo, "SCENE", "Run a fixed scene and print frame-time statistics");
  addValue(app, "--max-fps", typed.maxFps, "N", "Hold to N frames per second, 0 to 1000 (0: every frame)");
  addFlag(app, "--version", typed.version, "Print the version and exit");
}

// A script to read must be a file that exists.
std::optional<int> checkInputFile(const char* option, const std::string& path) {
  // An empty path means there is no script to read, which is no error.
  if (path.empty()) return std::nullopt;
  std::error_code error;
  // The overload with an error code does not throw; a missing file simply comes back as a status
  // for which exists is false.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::is_directory(status)) return refuse(option, path, "a directory, not a script file");
  if (!std::filesystem::exists(status)) return refuse(option, path, "no such file");
  return std::nullopt;
}

// Full screen is the default, so --fullscreen serves only to detect the clash with --windowed.
std::optional<int> applyDisplay(const TypedOptions& typed, RunOptions& options) {
  if (typed.windowed && typed.fullscreen) return refuseTogether("--windowed", "--fullscreen");
  options.fullscreen = !typed.windowed;
  options.vsync = !typed.noVsync;
  if (!typed.size.empty() && !parseSize(typed.size, options.width, options.height))
    return refuse("--size", typed.size, kSizeForm);
  return std::nullopt;
}

// Asks app.count whether an option was given, since an empty text alone cannot tell "--mission"
// with an empty value from no --mission at all. The former is refused.
std::optional<int> applyQuickStart(const CLI::App& app, const TypedOptions& typed, RunOptions& options) {
  const bool mission = app.count("--mission") > 0, survival = app.count("--survival") > 0;
  if (mission && survival) return refuseTogether("--mission", "--survival");
  if (app.count("--timedemo") && options.timedemo.empty())
    return refuse("--timedemo", "", "a scene name is needed, for example arena or stress");
  QuickStart start;
  if (mission && !parseMissionSpec(typed.mission, false, start))
    return refuse("--mission", typed.mission, kMissionForms);
  if (survival && !parseMissionSpec(typed.survival, true, start))
    return refuse("--survival", typed.survival, kSurvivalForms);
  // Without either option quickStart stays empty, which is how the rest of the program can tell
  // that no jump was asked for.
  if (mission || survival) options.quickStart = start;
  return std::nullopt;
}

// Sets only what was given. The fields are optionals, so a --max-fps of 0 remains distinct from no
// --max-fps.
std::optional<int> applyTiming(const CLI::App& app, const TypedOptions& typed, RunOptions& options) {
  long value = 0;
  if (app.count("--fixed-step")) {
    if (!parseWholeNumber(typed.step, 1, kMaxStepMs, value))
      return refuse("--fixed-step", typed.step, "MS must be a whole number of milliseconds from 1 to 1000");
    options.fixedStepMs = int(value);
  }
  if (app.count("--frames")) {
    if (!parseWholeNumber(typed.frames, 1, kMaxFrames, value))
      return refuse("--frames", typed.frames, "N must be a whole number of frames from 1 to 1000000000");
    options.frames = value;
  }
  if (app.count("--max-fps")) {
    if (!parseWholeNumber(typed.maxFps, 0, kMaxFps, value))
      return refuse("--max-fps", typed.maxFps, "N must be a whole number of frames per second from 0 to 1000");
    options.maxFps = int(value);
  }
  return std::nullopt;
}

// Must run after applyTiming, which fills options.frames. With --frames 10 a screenshot of frame 9
// is accepted and one of frame 10 is refused.
std::optional<int> applyFiles(const TypedOptions& typed, RunOptions& options) {
  if (!options.replayFile.empty() && !options.scriptFile.empty()) return refuseTogether("--replay", "--script");
  if (auto status = checkInputFile("--script", options.scriptFile)) return status;
  if (auto status = checkInputFile("--replay", options.replayFile)) return status;
  for (const std::string& text : typed.screenshots) {
    ScreenshotRequest request;
    if (!parseScreenshot(text, request)) return refuse("--screenshot", text, kScreenshotForm);
    // Frames are numbered from 0, so --frames N draws frames 0 to N-1.
    if (options.frames && request.frame >= *options.frames)
      return refuse("--screenshot", text, "that frame is never drawn: --frames stops the run before it");
    options.screenshots.push_back(request);
  }
  return std::nullopt;
}

}  // namespace

// The App holds references into typed and options, so all three live until the parse is over.
std::optional<int> parseOptions(int argc, char** argv, RunOptions& options) {
  CLI::App app{"Void Sentry: a top-down space-combat game.", "void-sentry"};
  TypedOptions typed;
  declareOptions(app, typed, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // CallForHelp derives from ParseError, so its handler must come first, or --help would end as
    // a bad option with status 2. The exit call prints the help and returns 0.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "void-sentry: %s\nTry 'void-sentry --help' for the options.\n", error.what());
    return 2;
  }
  // Comes before the checks, so --version succeeds even beside a value that would be refused.
  if (typed.version) {
    std::printf("void-sentry %s\n", VS_VERSION);
    return 0;
  }
  if (auto status = applyDisplay(typed, options)) return status;
  if (auto status = applyQuickStart(app, typed, options)) return status;
  if (auto status = applyTiming(app, typed, options)) return status;
  return applyFiles(typed, options);
}
