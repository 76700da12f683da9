// Screenshots of the closing screens at 1024x768 for review (in the test scratch folder
// "endings-review"), with the frame times of each screen printed beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/screen_machine.h"
#include "core/current_game.h"
#include "core/screens.h"
#include "frontend/credits_scene.h"
#include "frontend/ending_scene.h"
#include "frontend/survival_result.h"
#include "scene_session.h"
#include "support/run_game.h"

namespace {

// Game time per frame in milliseconds, fixed whatever the wall time that FrameTimes measures.
constexpr int kStepMs = 200;

// Wall time of every frame that ran on the watched screen.
struct FrameTimes {
  int screen = MainMenu;
  std::vector<double> ms;
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};
// Assigning a new FrameTimes picks the screen to watch, drops the old samples and restarts the
// stopwatch, because last is initialised to the current time.
FrameTimes gTimes;

// Runs after each frame and measures from the previous call.
void timeFrame() {
  const auto now = std::chrono::steady_clock::now();
  if (gShell.screen == gTimes.screen)
    gTimes.ms.push_back(std::chrono::duration<double, std::milli>(now - gTimes.last).count());
  // Updated on other screens too, so time spent there is not charged to the first frame of the
  // watched one.
  gTimes.last = now;
}

void reportTimes(const std::string& what) {
  // Sorts a copy, which leaves the samples in gTimes in the order they were taken.
  std::vector<double> ms = gTimes.ms;
  ASSERT_FALSE(ms.empty());
  std::sort(ms.begin(), ms.end());
  // Index size / 2 is the middle of an odd count and the upper middle of an even one: with 4
  // frames it is the third smallest. The list must not be empty, hence the check above.
  std::printf("%s at 1024x768: %zu frames, median %.1f ms, max %.1f ms\n", what.c_str(), ms.size(), ms[ms.size() / 2],
              ms.back());
  ::testing::Test::RecordProperty(what + "MedianMs", std::to_string(ms[ms.size() / 2]));
}

// Runs the current scene until its clock reaches each mark and takes a screenshot there.
void shootAtClocks(const float& clock, int screen, const std::string& prefix, std::initializer_list<int> marks) {
  // Marks must ascend: the clock is a reference to the running scene's own, and a mark already
  // passed would be shot one frame later at the wrong clock value.
  for (int mark : marks) {
    // A change of screen also ends the wait, so a scene that finishes early fails the check below
    // at once instead of running to the cap.
    scenes::runFrames([&] { return clock >= float(mark) || gShell.screen != screen; }, 2000, timeFrame);
    ASSERT_EQ(gShell.screen, screen);
    const std::string file = prefix + "-" + std::to_string(mark) + ".png";
    EXPECT_TRUE(scenes::screenshot(file));
    int width = 0, height = 0;
    EXPECT_TRUE(pngSize(scenes::reviewDir() + "/" + file, width, height));
    EXPECT_EQ(width, 1024);
  }
}

class EndingShots : public ::testing::TestWithParam<Race> {};

TEST_P(EndingShots, TheEndingAndTheCreditsAtAFewClockValues) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const Race race = GetParam();
  // Indexed by the Race value, so the order must follow the enum.
  const char* names[] = {"earth", "vudariian", "blackfaith", "lords"};
  scenes::startGame({1024, 768, kStepMs, ""});
  scenes::winLastMission(race);
  scenes::runFramesUntilScreen(Ending, 100);
  ASSERT_EQ(gShell.screen, Ending);
  gTimes = FrameTimes{Ending};
  shootAtClocks(gEnding.sceneClock, Ending, std::string("ending-") + names[race], {300, 760, 1100, 1450, 2100, 2700});
  reportTimes(std::string("Ending") + names[race]);
  // The credits' file names carry no side, so shooting them for one side keeps the cases from
  // overwriting each other's pictures.
  if (race != Earth) return;
  scenes::runFramesUntilScreen(Credits, 800);
  ASSERT_EQ(gShell.screen, Credits);
  gTimes = FrameTimes{Credits};
  // Pairs start at 300 and last 200 units each, so these marks show pairs 0, 6 and 18.
  shootAtClocks(gCredits.sceneClock, Credits, "credits", {350, 1500, 4000});
  reportTimes("Credits");
}

INSTANTIATE_TEST_SUITE_P(EverySide, EndingShots, ::testing::Values(Earth, Vudariian, BlackFaith, LordsOfPolis),
                         scenes::sideTestName);

TEST(ResultShots, TheSurvivalResultWhileTypingAndOnceNamed) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  scenes::startGame({1024, 768, kStepMs, scratchDir("result-shots")});
  CurrentGame& game = currentGame();
  // The finished run is filled in before the switch, so the result screen has its numbers without
  // a game being played.
  game.race = Vudariian;
  game.survival = true;
  game.score = 37;
  game.survivalSeconds = 184.6f;
  switchScreen(SurvivalResult);
  for (int key : {49, 24, 47, 30}) scenes::tapKey(key);  // n o v a
  gTimes = FrameTimes{SurvivalResult};
  scenes::runFrames([] { return false; }, 20, timeFrame);
  ASSERT_EQ(gShell.screen, SurvivalResult);
  EXPECT_TRUE(scenes::screenshot("result-typing.png"));
  scenes::tapKey(28);
  // Queued behind the key's press and release, so the pointer moves before the third frame of the
  // run below.
  scenes::movePointerTo(267, 690);  // over "Try Again"
  scenes::runFrames([] { return false; }, 40, timeFrame);
  ASSERT_EQ(gShell.screen, SurvivalResult);
  EXPECT_TRUE(gSurvivalResult.nameDone);
  EXPECT_TRUE(scenes::screenshot("result-named.png"));
  // Covers both runs above, since gTimes is not reset between them.
  reportTimes("SurvivalResult");
}

}  // namespace
