// Opening and closing the pause menu: what closes it and when it refuses to, pausing from the
// briefing, and the two confirmations.
#include <gtest/gtest.h>

#include "pause_run.h"

namespace {

// One way to close the menu, scripted at two moments of the same run. The name also keeps the runs
// and their directories apart.
struct Closer {
  const char* name;
  std::string duringDim;  // at frame 70
  std::string afterDim;   // at frame 120
};

TEST(PauseClosing, ClosersWaitForTheDimToEnd) {
  const Closer closers[] = {
      {"escape", tapKey(70, "ESCAPE"), tapKey(120, "ESCAPE")},
      {"p", tapKey(70, "P"), tapKey(120, "P")},
      {"right-click", "70 click right\n", "120 click right\n"},
      {"start", tapPad(70, 8), tapPad(120, 8)},
  };
  for (const Closer& c : closers) {
    const PauseRun run = runPaused(std::string("close-") + c.name, pausedAtFrame60() + c.duringDim + c.afterDim, 125,
                                   pauseRunDirs(std::string("close-") + c.name));
    // Ends the whole test, not just this case, so a report from a failed run is never compared.
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    // Closed at 120, not at 70: five frames into the fade-in from a quarter.
    EXPECT_FALSE(run.report["pause"]["open"]) << c.name;
    EXPECT_EQ(run.report["fade"]["mode"], "FadeIn") << c.name;
    // The dim stops at a quarter, so a fade-in five frames old is still below a half, while one
    // begun at 70 would have had 55 frames to brighten.
    EXPECT_LT(run.report["fade"]["level"].get<double>(), 0.5) << c.name;
  }
}

// Escape during the briefing pauses with the menu; F1 does not start the mission behind it.
// Closing the menu goes back to the dimmed briefing, and F1 then starts the mission.
TEST(PauseClosing, PausingFromTheBriefingReturnsToIt) {
  // Both keys come before the briefing is closed, and F1 arrives while the menu is open. The later
  // stages extend this script and replay it from the start in a run of their own.
  const std::string paused = tapKey(5, "ESCAPE") + tapKey(15, "F1");
  const PauseRun during = runPaused("briefing-open", paused, 25, pauseRunDirs("briefing-open"));
  ASSERT_EQ(during.game.status, 0) << during.game.output;
  EXPECT_TRUE(during.report["pause"]["open"]);
  EXPECT_EQ(during.report["pause"]["page"], 0);
  // Progress below the line count means the briefing is still showing; the two are equal once it
  // is over.
  EXPECT_LT(during.report["mission"]["briefingProgress"], during.report["mission"]["lineCount"]);

  const std::string closed = paused + tapKey(30, "ESCAPE");
  const PauseRun back = runPaused("briefing-back", closed, 50, pauseRunDirs("briefing-back"));
  ASSERT_EQ(back.game.status, 0) << back.game.output;
  EXPECT_FALSE(back.report["pause"]["open"]);
  EXPECT_LT(back.report["mission"]["briefingProgress"], back.report["mission"]["lineCount"]);
  // Still a quarter twenty frames after the menu closed: going back to the briefing starts no
  // fade-in, unlike going back to the mission.
  EXPECT_NEAR(back.report["fade"]["level"].get<double>(), 0.25, 1e-6);

  const PauseRun started = runPaused("briefing-start", closed + tapKey(55, "F1"), 65, pauseRunDirs("briefing-start"));
  ASSERT_EQ(started.game.status, 0) << started.game.output;
  EXPECT_EQ(started.report["mission"]["briefingProgress"], started.report["mission"]["lineCount"]);
  EXPECT_EQ(started.report["fade"]["mode"], "FadeIn");
}

// One set of clicks with the state expected at the end. When open is false the page is not
// compared, so its value there has no effect.
struct Confirmation {
  const char* name;
  std::string clicks;
  int frames;
  const char* screen;
  bool open;
  int page;
  bool failed;
};

// The first click only brings up a question, page 7 for restart or 8 for exit, with the mission
// still loaded and dimmed behind it. Leaving takes the second click.
TEST(PauseClosing, ConfirmationsActOnlyOnYes) {
  const std::string restart = clickAt(70, 256, 176);
  const std::string exit = clickAt(70, 256, 106);
  const std::string yes = clickAt(75, 682, 325);
  const Confirmation cases[] = {
      {"restart-asks", restart, 80, "Playing", true, 7, false},
      {"exit-asks", exit, 80, "Playing", true, 8, false},
      {"exit", exit + yes, 150, "MainMenu", false, 0, false},
  };
  for (const Confirmation& c : cases) {
    const PauseRun run = runPaused(c.name, pausedAtFrame60() + c.clicks, c.frames, pauseRunDirs(c.name));
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(run.report["screen"], c.screen) << c.name;
    EXPECT_EQ(run.report["mission"]["failed"], c.failed) << c.name;
    if (!c.open) continue;
    EXPECT_TRUE(run.report["pause"]["open"]) << c.name;
    EXPECT_EQ(run.report["pause"]["page"], c.page) << c.name;
    EXPECT_EQ(run.report["fade"]["mode"], "DimToQuarter") << c.name;
  }
}

TEST(PauseClosing, RestartLoadsTheMissionAgain) {
  // A run that pauses without restarting supplies the baseline, so the attempt is checked as one
  // more than before rather than as a fixed number.
  const PauseRun first = runPaused("restart-first", pausedAtFrame60(), 80, pauseRunDirs("restart-first"));
  ASSERT_EQ(first.game.status, 0) << first.game.output;
  const std::string restart = clickAt(70, 256, 176) + clickAt(75, 682, 325);
  const PauseRun again = runPaused("restart-again", pausedAtFrame60() + restart, 150, pauseRunDirs("restart-again"));
  ASSERT_EQ(again.game.status, 0) << again.game.output;
  EXPECT_EQ(again.report["screen"], "Playing");
  EXPECT_FALSE(again.report["pause"]["open"]);
  EXPECT_EQ(again.report["mission"]["attempt"].get<int>(), first.report["mission"]["attempt"].get<int>() + 1);
  // The reloaded mission begins with its briefing again, although the script had closed it before
  // pausing.
  EXPECT_LT(again.report["mission"]["briefingProgress"], again.report["mission"]["lineCount"]);
  EXPECT_EQ(again.report["game"], first.report["game"]);
}

}  // namespace
