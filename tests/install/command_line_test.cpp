// The command line's edges: values that used to be taken silently or answered unreadably, one
// error style naming the program and the limits, help that fits a terminal, a screenshot that
// cannot be written, a script line too long to quote, and the unpacker's help and version.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "support/run_game.h"

namespace {

// What one call of parse() left behind. An empty status means the options were accepted and the
// game would go on; 0 means the help was printed, and 2 means a refusal.
struct Parsed {
  std::optional<int> status;
  std::string out, err;
  RunOptions options;
};

// Runs parseOptions in this process on a private copy of the words, with the program's name put in
// as argv[0]. The insertion must come before the loop, because it may move the strings and leave
// the pointers in argv dangling.
Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "void-sentry");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  Parsed parsed;
  // Both streams are captured around the call and fetched straight after it. GoogleTest allows one
  // capture of a stream at a time, so a capture left open would break the next parse().
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  parsed.status = parseOptions(int(argv.size()), argv.data(), parsed.options);
  parsed.out = testing::internal::GetCapturedStdout();
  parsed.err = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(CommandLine, EveryRefusalNamesTheProgramTheValueAndTheLimits) {
  const std::string dir = scratchDir("command-line");
  struct Case {
    std::vector<std::string> words;
    const char* said;  // a part of the message after "void-sentry: "
  };
  // Pairs of options appear where each is valid alone and only the combination is refused. Frames
  // count from 0, so "--frames 10" draws 0 to 9 and a screenshot of frame 10 would wait for a
  // frame that never comes.
  const Case cases[] = {
      {{"--frames", "99999999999999999999"},
       "--frames '99999999999999999999': N must be a whole number of frames "
       "from 1 to 1000000000"},
      {{"--frames", "1000000001"}, "from 1 to 1000000000"},
      {{"--frames", "0"}, "from 1 to 1000000000"},
      {{"--frames", "-5"}, "from 1 to 1000000000"},
      {{"--fixed-step", "0"}, "--fixed-step '0': MS must be a whole number of milliseconds from 1 to 1000"},
      {{"--fixed-step", "10:20"}, "from 1 to 1000"},
      {{"--max-fps", "1001"}, "--max-fps '1001': N must be a whole number of frames per second from 0 to 1000"},
      {{"--size", "0x0"}, "--size '0x0': expected WxH, two whole numbers from 16 to 8192"},
      {{"--size", "640x9000"}, "from 16 to 8192"},
      {{"--mission", ""}, "SIDE:LEVEL[:DIFFICULTY]"},
      {{"--survival", ""}, "SIDE[:DIFFICULTY]"},
      {{"--timedemo", ""}, "a scene name is needed"},
      {{"--script", dir}, "a directory, not a script file"},
      {{"--replay", dir + "/none"}, "no such file"},
      {{"--screenshot", "shot.png"}, "expected FRAME:FILE.png"},
      {{"--frames", "10", "--screenshot", "10:a.png"}, "never drawn"},
      {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen cannot be combined"},
      {{"--mission", "0:1", "--survival", "0"}, "--mission and --survival cannot be combined"},
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.words);
    const std::string shown = testing::PrintToString(c.words);
    // An empty optional compares unequal to 2, so a bad value that is accepted fails here too.
    EXPECT_EQ(parsed.status, 2) << shown;
    // Searching backwards from position 0 can match only at the very start, so this demands a
    // prefix and not just the name somewhere in the text.
    EXPECT_EQ(parsed.err.rfind("void-sentry: ", 0), 0u) << shown << " said:\n" << parsed.err;
    EXPECT_NE(parsed.err.find(c.said), std::string::npos) << shown << " said:\n" << parsed.err;
    // Keeps a refusal to a short message, which rules out printing the whole help after it.
    EXPECT_LT(parsed.err.size(), 400u) << parsed.err;
  }
}

// The help is read in a terminal: every line within 80 columns, each value shown by what it
// means (DIR, FILE, N, MS, WxH), never by the parser's type names.
TEST(CommandLine, HelpFitsEightyColumnsAndNamesNoParserType) {
  Parsed help = parse({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  std::istringstream lines(help.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 80u) << line;
    // These are plain, case-sensitive substring searches, so a capitalised word that merely
    // contains one, such as PRINT with INT in it, fails as well. FILE alone is allowed; only the
    // doubled FILE:FILE is not.
    for (const char* type : {"TEXT", "INT", "UINT", "FLOAT", "NUMBER", "BOOLEAN", "ENUM", "FILE:FILE", " in ["})
      EXPECT_EQ(line.find(type), std::string::npos) << type << " in: " << line;
  }
  // Without this, empty help would pass the loop above, having no line to check.
  EXPECT_GT(count, 20) << help.out;
  for (const char* shown :
       {"--data DIR", "--save-dir DIR", "--size WxH", "--fixed-step MS", "--frames N", "--script FILE", "--replay FILE",
        "--screenshot FRAME:FILE.png", "--max-fps N", "--mission SIDE:LEVEL[:DIFFICULTY]"})
    EXPECT_NE(help.out.find(shown), std::string::npos) << shown << " missing from:\n" << help.out;
}

TEST(CommandLine, BadQuickStartsListTheValidForms) {
  Parsed mission = parse({"--mission", "mars:3"});
  EXPECT_EQ(mission.status, 2);
  for (const char* part :
       {"'mars:3'", "SIDE:LEVEL[:DIFFICULTY]", "earth, vudariian, blackfaith, lords", "1..14", "easy, medium, hard"})
    EXPECT_NE(mission.err.find(part), std::string::npos) << part << " missing from:\n" << mission.err;
  // The side is one of the valid names listed above, so it is the difficulty that causes this
  // refusal.
  Parsed survival = parse({"--survival", "lords:insane"});
  EXPECT_EQ(survival.status, 2);
  EXPECT_NE(survival.err.find("SIDE[:DIFFICULTY]"), std::string::npos) << survival.err;
}

TEST(CommandLine, TheLastFrameAndTheLargestCountAreStillAccepted) {
  // The counterpart of the refused 10:a.png: with 10 frames, number 9 is the last one drawn.
  Parsed last = parse({"--frames", "10", "--screenshot", "9:a.png"});
  EXPECT_EQ(last.status, std::nullopt) << last.err;
  EXPECT_EQ(last.options.frames, 10);
  Parsed largest = parse({"--frames", "1000000000"});
  EXPECT_EQ(largest.status, std::nullopt) << largest.err;
  EXPECT_EQ(largest.options.frames, 1000000000);
}

TEST(CommandLine, ABadScriptLineIsQuotedCutAndWithoutControlCharacters) {
  Script script;
  std::string error;
  // 12 characters, 5000 Qs and a 4-character escape sequence make 5016, so quoting the line whole
  // would break the 100-character limit below. It is the second line of the script, after a valid
  // one, which also checks the line number in the message.
  const std::string longLine = "12 key down " + std::string(5000, 'Q') + "\x1b[2J";
  ASSERT_FALSE(parseScript("1 key down W\n" + longLine + "\n", script, error));
  EXPECT_EQ(error.rfind("line 2: cannot read '12 key down QQQ", 0), 0u) << error;
  EXPECT_LT(error.size(), 100u) << error;
  EXPECT_NE(error.find("...'"), std::string::npos) << error;
  // In the long line the escape sits at the end, where the cut removes it anyway. Here it comes
  // early in a short line, so it has to be filtered out for the check to pass.
  ASSERT_FALSE(parseScript("3 mouse \x1b[31m 5\n", script, error));
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const std::string dir = scratchDir("unwritable-shot");
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_TRUE(data);
  const std::string common = "--headless --size 64x48 --fixed-step 10 --frames 3 --data '" + std::string(data) + "'";
  // The option itself is well formed and frame 1 is among the three drawn, so parsing succeeds and
  // the failure comes from writing the file. That is why the status is 1 and not the 2 of a
  // refused option.
  GameRun bad = runGame(common + " --screenshot '1:" + dir + "/no-such-folder/shot.png'");
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("cannot write the screenshot"), std::string::npos) << bad.output;
  // The same command with a folder that exists, showing that the missing folder alone made the
  // first run fail.
  GameRun good = runGame(common + " --screenshot '1:" + dir + "/shot.png'");
  EXPECT_EQ(good.status, 0) << good.output;
  int width = 0, height = 0;
  EXPECT_TRUE(pngSize(dir + "/shot.png", width, height));
}

// The unpacker: help and version are asked for, so they go to stdout with status 0; every
// refusal names the program and what was expected.
TEST(CommandLine, UnpackerHelpVersionAndRefusals) {
  const char* unpack = std::getenv("VS_UNPACK");
  ASSERT_TRUE(unpack);
  const std::string dir = scratchDir("unpacker-options");
  const std::string program = "'" + std::string(unpack) + "'";
  const std::string out = dir + "/out.txt", err = dir + "/err.txt";
  // Returns the exit status, or -1, which no check expects, when the shell did not exit normally.
  // Each run overwrites both output files, so text() must read them before the next run.
  auto run = [&](const std::string& args) {
    int status = std::system((program + " " + args + " >" + out + " 2>" + err).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // A file that cannot be opened reads as an empty string.
  auto text = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  ASSERT_EQ(run("--help"), 0);
  EXPECT_NE(text(out).find("usage: void-sentry-unpack"), std::string::npos) << text(out);
  std::istringstream lines(text(out));
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(text(err), "");
  ASSERT_EQ(run("--version"), 0);
  // VS_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
  // The comparison is exact, so nothing else may go to stdout.
  EXPECT_EQ(text(out), "void-sentry-unpack " VS_VERSION "\n");
  struct Case {
    const char* args;
    const char* said;
  };
  // 0 and 65 lie just outside the range, and the twenty-digit number is too large even for 64
  // bits. A missing value has its own message, different from that for a bad one.
  const Case cases[] = {
      {"--jobs 0", "--jobs '0': the number of threads must be a whole number from 1 to 64"},
      {"--jobs 65", "whole number from 1 to 64"},
      {"--jobs many", "whole number from 1 to 64"},
      {"--jobs 99999999999999999999", "whole number from 1 to 64"},
      {"--jobs", "--jobs needs a number of threads, from 1 to 64"},
      {"--bogus", "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.args;
    EXPECT_EQ(text(err).rfind("void-sentry-unpack: ", 0), 0u) << c.args << ":\n" << text(err);
    EXPECT_NE(text(err).find(c.said), std::string::npos) << c.args << ":\n" << text(err);
    EXPECT_NE(text(err).find("Try 'void-sentry-unpack --help'"), std::string::npos) << text(err);
  }
}

}  // namespace
