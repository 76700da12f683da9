// The command line's edges: values that used to be taken silently or answered unreadably, a
// screenshot that cannot be written, a script line too long to quote, and the unpacker's help.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "support/run_game.h"

namespace {

struct Parsed {
  std::optional<int> status;
  std::string err;
  RunOptions options;
};

Parsed parse(std::vector<std::string> words) {
  words.insert(words.begin(), "void-sentry");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  Parsed parsed;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  parsed.status = parseOptions(int(argv.size()), argv.data(), parsed.options);
  testing::internal::GetCapturedStdout();
  parsed.err = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(CommandLine, RefusesValuesThatWereTakenSilently) {
  const std::string dir = scratchDir("command-line");
  struct Case {
    std::vector<std::string> words;
    const char* said;  // a part of the message
  };
  const Case cases[] = {
      {{"--frames", "99999999999999999999"}, "from 1 to 1000000000"},
      {{"--frames", "1000000001"}, "from 1 to 1000000000"},
      {{"--frames", "0"}, "from 1 to 1000000000"},
      {{"--frames", "-5"}, "from 1 to 1000000000"},
      {{"--mission", ""}, "SIDE:LEVEL[:DIFFICULTY]"},
      {{"--survival", ""}, "SIDE[:DIFFICULTY]"},
      {{"--timedemo", ""}, "a scene name is needed"},
      {{"--script", dir}, "directory"},
      {{"--replay", dir}, "directory"},
      {{"--frames", "10", "--screenshot", "10:a.png"}, "never drawn"},
  };
  for (const Case& c : cases) {
    Parsed parsed = parse(c.words);
    EXPECT_EQ(parsed.status, 2) << c.words[0] << " " << c.words[1];
    EXPECT_NE(parsed.err.find(c.said), std::string::npos) << c.words[0] << " said:\n" << parsed.err;
    EXPECT_LT(parsed.err.size(), 400u) << parsed.err;
  }
}

TEST(CommandLine, BadQuickStartsListTheValidForms) {
  Parsed mission = parse({"--mission", "mars:3"});
  EXPECT_EQ(mission.status, 2);
  for (const char* part :
       {"'mars:3'", "SIDE:LEVEL[:DIFFICULTY]", "earth, vudariian, blackfaith, lords", "1..14", "easy, medium, hard"})
    EXPECT_NE(mission.err.find(part), std::string::npos) << part << " missing from:\n" << mission.err;
  Parsed survival = parse({"--survival", "lords:insane"});
  EXPECT_EQ(survival.status, 2);
  EXPECT_NE(survival.err.find("SIDE[:DIFFICULTY]"), std::string::npos) << survival.err;
}

TEST(CommandLine, TheLastFrameAndTheLargestCountAreStillAccepted) {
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
  const std::string longLine = "12 key down " + std::string(5000, 'Q') + "\x1b[2J";
  ASSERT_FALSE(parseScript("1 key down W\n" + longLine + "\n", script, error));
  EXPECT_EQ(error.rfind("line 2: cannot read '12 key down QQQ", 0), 0u) << error;
  EXPECT_LT(error.size(), 100u) << error;
  EXPECT_NE(error.find("...'"), std::string::npos) << error;
  ASSERT_FALSE(parseScript("3 mouse \x1b[31m 5\n", script, error));
  EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenFailsTheRun) {
  const std::string dir = scratchDir("unwritable-shot");
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_TRUE(data);
  const std::string common = "--headless --size 64x48 --fixed-step 10 --frames 3 --data '" + std::string(data) + "'";
  GameRun bad = runGame(common + " --screenshot '1:" + dir + "/no-such-folder/shot.png'");
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("cannot write the screenshot"), std::string::npos) << bad.output;
  GameRun good = runGame(common + " --screenshot '1:" + dir + "/shot.png'");
  EXPECT_EQ(good.status, 0) << good.output;
  int width = 0, height = 0;
  EXPECT_TRUE(pngSize(dir + "/shot.png", width, height));
}

// The unpacker: its help is asked for, so it goes to stdout with status 0; a bad --jobs says why.
TEST(CommandLine, UnpackerHelpAndJobs) {
  const char* unpack = std::getenv("VS_UNPACK");
  ASSERT_TRUE(unpack);
  const std::string dir = scratchDir("unpacker-options");
  const std::string program = "'" + std::string(unpack) + "'";
  const std::string out = dir + "/out.txt", err = dir + "/err.txt";
  auto run = [&](const std::string& args) {
    int status = std::system((program + " " + args + " >" + out + " 2>" + err).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  auto text = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  ASSERT_EQ(run("--help"), 0);
  EXPECT_NE(text(out).find("usage: void-sentry-unpack"), std::string::npos) << text(out);
  EXPECT_EQ(text(err), "");
  for (const char* jobs : {"0", "65", "many", "99999999999999999999"}) {
    EXPECT_EQ(run(std::string("--jobs ") + jobs), 2) << jobs;
    EXPECT_NE(text(err).find("whole number from 1 to 64"), std::string::npos) << jobs << ":\n" << text(err);
  }
  EXPECT_EQ(run("--jobs"), 2);
  EXPECT_NE(text(err).find("--jobs needs a number"), std::string::npos) << text(err);
}

}  // namespace
