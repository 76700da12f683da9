// The frame cap: which runs hold to a frame rate, and how long a frame waits for its turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "support/scratch.h"

namespace {

struct CapCase {
  std::vector<std::string> args;
  int refreshRate;
  int cap;
};

TEST(FrameCap, HoldsToTheDisplayUnlessEveryFrameIsAskedFor) {
  const CapCase cases[] = {
      {{}, 60, 60},                                       // the display's own rate
      {{}, 0, kUnknownRefreshCap},                        // a display that does not tell it
      {{"--headless"}, 0, kUnknownRefreshCap},            // a headless run on the real clock
      {{"--no-vsync"}, 60, 0},                            // every frame the machine can draw
      {{"--timedemo", "arena"}, 60, 0},                   // measures every frame
      {{"--headless", "--fixed-step", "10"}, 0, 0},       // tests run as fast as they can
      {{"--replay", sourceDir() + "/README.md"}, 60, 0},  // the option needs a file that exists
      {{"--max-fps", "30"}, 144, 30},                     // an explicit cap wins...
      {{"--no-vsync", "--max-fps", "75"}, 60, 75},
      {{"--fixed-step", "10", "--max-fps", "100"}, 0, 100},  // ...even for a fixed-step run
      {{"--max-fps", "0"}, 60, 0},                           // and 0 lifts the cap
  };
  for (const CapCase& c : cases) {
    std::vector<std::string> words = {"void-sentry"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    RunOptions options;
    ASSERT_FALSE(parseOptions(int(argv.size()), argv.data(), options)) << testing::PrintToString(c.args);
    EXPECT_EQ(frameRateCap(options, c.refreshRate), c.cap) << testing::PrintToString(c.args);
  }
}

TEST(FrameCap, ANegativeOrAbsurdCapIsRefused) {
  for (const char* value : {"-1", "1001", "fast"}) {
    std::string words[] = {"void-sentry", "--max-fps", value};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data()};
    RunOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(parseOptions(3, argv, options), 2) << value;
    testing::internal::GetCapturedStderr();
  }
}

TEST(FramePacing, AFrameWaitsUntilOnePeriodAfterThePreviousBegan) {
  FramePacer pacer;
  pacer.periodUs = 10000;  // 100 frames per second
  pacer.lastStartUs = 50000;
  struct Case {
    uint64_t nowUs;
    uint64_t delayUs;
  };
  const Case cases[] = {
      {50000, 10000},  // a frame that took no time waits a whole period
      {53000, 7000},  {58900, 1100},
      {59000, 0},  // a tenth of a period early: a swap that waits for the display, let through
      {60000, 0},  // on time
      {95000, 0},  // late frames never wait, and no time is made up
  };
  for (const Case& c : cases) EXPECT_EQ(frameDelayUs(pacer, c.nowUs), c.delayUs) << c.nowUs;

  pacer.periodUs = 0;  // no cap
  EXPECT_EQ(frameDelayUs(pacer, 50000), 0u);
}

}  // namespace
