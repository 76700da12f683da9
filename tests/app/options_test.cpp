/*
 * Checks how command-line text becomes run options. The small parsers for missions, sizes and
 * screenshots return whether the text is valid and fill an output argument. parseOptions reads a
 * whole command line and returns no value when the run may go on, or the exit status when it must
 * end.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

TEST(Options, MissionAndSurvivalSpecs) {
  struct Case {
    const char* text;
    bool survival;
    bool ok;
    int side, level, difficulty;
  };
  // A mission is side:level with an optional difficulty, while survival takes no level: "3:hard"
  // is side 3 at difficulty 2, with the level left at 1. The difficulty is 1 when not given. Sides
  // may be numbers or names in either case, levels run from 1 to 14, and a part too many is
  // refused.
  const Case cases[] = {
      {"0:1", false, true, 0, 1, 1},       {"earth:14:hard", false, true, 0, 14, 2},
      {"Lords:3:0", false, true, 3, 3, 0}, {"blackfaith:2:easy", false, true, 2, 2, 0},
      {"vudariian", true, true, 1, 1, 1},  {"3:hard", true, true, 3, 1, 2},
      {"4:1", false, false, 0, 0, 0},      {"0:0", false, false, 0, 0, 0},
      {"0:15", false, false, 0, 0, 0},     {"0", false, false, 0, 0, 0},
      {"0:1:3", false, false, 0, 0, 0},    {"0:1:2:2", false, false, 0, 0, 0},
      {"mars:1", false, false, 0, 0, 0},   {"0:1:2", true, false, 0, 0, 0},
      {"", true, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    QuickStart start;
    bool ok = parseMissionSpec(c.text, c.survival, start);
    EXPECT_EQ(ok, c.ok) << c.text;
    // The fields are compared only after an accepted spec; what a refused one leaves in start is
    // not part of the contract.
    if (!ok || !c.ok) continue;
    EXPECT_EQ(start.survival, c.survival) << c.text;
    EXPECT_EQ(start.side, c.side) << c.text;
    EXPECT_EQ(start.level, c.level) << c.text;
    EXPECT_EQ(start.difficulty, c.difficulty) << c.text;
  }
}

TEST(Options, SizesAndScreenshots) {
  int width = 0, height = 0;
  EXPECT_TRUE(parseSize("320x240", width, height));
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);
  // Refused are a missing number, a negative, zero or very large size, and letters after a number:
  // "12ax4" must not be read as 12x4.
  for (const char* bad : {"320", "x240", "320x", "-5x10", "0x0", "99999x10", "12ax4"})
    EXPECT_FALSE(parseSize(bad, width, height)) << bad;

  ScreenshotRequest shot;
  EXPECT_TRUE(parseScreenshot("100:out/x.png", shot));
  EXPECT_EQ(shot.frame, 100);
  EXPECT_EQ(shot.file, "out/x.png");
  for (const char* bad : {"100", ":x.png", "100:", "a:x.png", "-1:x.png"})
    EXPECT_FALSE(parseScreenshot(bad, shot)) << bad;
}

// Builds a writable argv from the words. They are taken by value so that the pointers stay valid
// until parseOptions returns.
std::optional<int> parse(std::vector<std::string> words, RunOptions& options) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return parseOptions(int(argv.size()), argv.data(), options);
}

TEST(Options, CommandLine) {
  RunOptions options;
  // The repeated --screenshot option adds a request each time, in the order given, and does not
  // replace the earlier one.
  EXPECT_EQ(parse({"void-sentry", "--headless", "--fixed-step", "10", "--frames", "200", "--screenshot", "5:a.png",
                   "--screenshot", "9:b.png", "--size", "320x200", "--windowed", "--no-vsync", "--mission", "earth:2"},
                  options),
            std::nullopt);
  EXPECT_TRUE(options.headless);
  EXPECT_FALSE(options.fullscreen);
  EXPECT_FALSE(options.vsync);
  EXPECT_EQ(options.fixedStepMs, 10);
  EXPECT_EQ(options.frames, 200);
  ASSERT_EQ(options.screenshots.size(), 2u);
  EXPECT_EQ(options.screenshots[1].frame, 9);
  EXPECT_EQ(options.width, 320);
  // The quick start is optional, so its presence is asserted before it is read.
  ASSERT_TRUE(options.quickStart);
  EXPECT_EQ(options.quickStart->level, 2);
}

TEST(Options, BadOptionsEndWithStatusTwo) {
  // The first four lines hold an unknown option or a value out of range; the other three combine
  // options that exclude each other.
  const std::vector<std::vector<std::string>> bad = {
      {"void-sentry", "--bogus"},
      {"void-sentry", "--size", "big"},
      {"void-sentry", "--mission", "earth:20"},
      {"void-sentry", "--fixed-step", "0"},
      {"void-sentry", "--windowed", "--fullscreen"},
      {"void-sentry", "--mission", "0:1", "--survival", "0"},
      {"void-sentry", "--script", "a", "--replay", "b"},
  };
  for (const auto& words : bad) {
    RunOptions options;
    // GoogleTest allows one capture of a stream at a time, so both are collected again before the
    // next round starts. The error output must not be empty: a refusal has to tell the user why.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse(words, options), 2) << words[1];
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << words[1];
  }
}

}  // namespace
