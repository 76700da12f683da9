/*
 * Drives the screen machine with stub screens. A request stores the next screen and how to enter
 * it, and for a faded switch also starts the fade to black. Once the picture is dark, or at the
 * frame's end for an immediate switch, runFrame releases the old screen and calls the entry
 * function for the new one. That function is replaced here by one that records its calls, so the
 * tests can check what was entered, how and in which order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "app/screen_machine.h"
#include "app/window_events.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/screens.h"
#include "support/gl_environment.h"

namespace {

// Kept at file scope because the recording function and the screens' functions are plain functions
// that cannot capture a test's local variables.
std::vector<int> gEntered;
std::vector<Switch> gEnteredBy;

void recordEntry(int screen, Switch how) {
  gEntered.push_back(screen);
  gEnteredBy.push_back(how);
  // The fade-in seen after a switch is started here, by the entry function.
  startFade(FadeMode::FadeIn);
}

// Registers a screen that has only its frame function, the middle one of the three; the last one
// releases the screen's art.
void frameOnly(int screen, void (*frame)()) { registerScreen(screen, {nullptr, frame, nullptr}); }

class ScreenMachine : public GlTest {
 protected:
  void SetUp() override {
    gShell = ShellState{};
    gFade = ScreenFade{};
    gEntered.clear();
    gEnteredBy.clear();
    setScreenEntry(recordEntry);
  }
  // The registrations are global. Clearing them keeps one test's stub functions from running in
  // the next.
  void TearDown() override {
    setScreenEntry(nullptr);
    for (int screen : {MainMenu, RaceSelect, Playing, Ending, Credits, SurvivalResult}) registerScreen(screen, {});
  }
};

TEST_F(ScreenMachine, SwitchWaitsForTheFadeToReachBlackThenEntersTheSuccessor) {
  requestScreen(RaceSelect);
  EXPECT_EQ(gFade.mode, FadeMode::FadeOut);
  // A full fade takes 2500 step units. After 2499 the picture is not quite black and the switch
  // must wait; one more unit completes it.
  stepFade(2499);
  EXPECT_FALSE(completeScreenSwitch());
  EXPECT_EQ(gShell.screen, MainMenu);
  stepFade(1);
  EXPECT_TRUE(completeScreenSwitch());
  EXPECT_EQ(gShell.screen, RaceSelect);
  // After the switch the pending screen equals the current one, so no further switch is waiting.
  EXPECT_EQ(gShell.pendingScreen, RaceSelect);
  EXPECT_EQ(gEntered, std::vector<int>{RaceSelect});
  EXPECT_EQ(gFade.mode, FadeMode::FadeIn);
}

TEST_F(ScreenMachine, OnlyTheScreensOwnSuccessorsSwitch) {
  struct Case {
    int from, to;
    Switch how;
    bool switches;
  };
  constexpr Switch kFade = Switch::AfterFade;
  constexpr Switch kResume = Switch::ResumeSaved;
  // The way of switching is part of the rule. Playing can follow the main menu, or itself, only
  // when a save is resumed, while the same pair with a plain fade is refused.
  const Case cases[] = {
      {MainMenu, RaceSelect, kFade, true},     {MainMenu, Playing, kResume, true},
      {MainMenu, Playing, kFade, false},       {RaceSelect, Playing, kFade, true},
      {RaceSelect, MainMenu, kFade, true},     {RaceSelect, RaceSelect, kFade, false},
      {Playing, MainMenu, kFade, true},        {Playing, Ending, Switch::AtFrameEnd, true},
      {Playing, SurvivalResult, kFade, true},  {Playing, Playing, kResume, true},
      {Playing, Playing, kFade, false},        {Playing, RaceSelect, kFade, false},
      {Ending, Credits, kFade, true},          {Ending, MainMenu, kFade, false},
      {Credits, MainMenu, kFade, true},        {SurvivalResult, Playing, kFade, true},
      {SurvivalResult, MainMenu, kFade, true}, {SurvivalResult, SurvivalResult, kFade, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isSuccessor(c.from, c.to, c.how), c.switches) << c.from << " -> " << c.to << " by " << int(c.how);
}

TEST_F(ScreenMachine, TheDispatcherEntersTheRaceSelectionsSuccessorOnce) {
  adoptScreen(RaceSelect);
  frameOnly(RaceSelect, [] {});
  requestScreen(Playing);
  stepFade(2500);
  // One frame both runs the old screen and completes the switch. The list has a single entry, so
  // the successor was not entered a second time.
  runFrame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_EQ(gEntered, std::vector<int>{Playing});
}

TEST_F(ScreenMachine, TheLeavingScreenReleasesItsArtBeforeTheSuccessorIsEntered) {
  // The release function records the negative screen number, so one list shows both calls and
  // their order: first -Ending, then Credits.
  registerScreen(Ending, {nullptr, [] {}, [] { gEntered.push_back(-Ending); }});
  adoptScreen(Ending);
  requestScreen(Credits);
  runFrame();
  // An empty list also shows that the art is kept while the picture is still fading and the screen
  // is still drawn.
  EXPECT_TRUE(gEntered.empty()) << "no switch before the picture is dark";
  // Sets the picture to black directly, in place of stepping through the whole fade.
  gFade.level = 0.0f;
  runFrame();
  EXPECT_EQ(gShell.screen, Credits);
  EXPECT_EQ(gEntered, (std::vector<int>{-Ending, Credits}));
}

TEST_F(ScreenMachine, ReturnToMenuFromPlayWaitsForDarkness) {
  adoptScreen(Playing);
  frameOnly(Playing, [] {});
  requestScreen(MainMenu);
  // True from the moment of the request, although Playing goes on running until the picture is
  // dark.
  EXPECT_TRUE(returningToMenu());
  runFrame();
  EXPECT_EQ(gShell.screen, Playing);
  gFade.level = 0.0f;
  runFrame();
  EXPECT_EQ(gShell.screen, MainMenu);
  EXPECT_FALSE(returningToMenu());
  EXPECT_EQ(gEntered, std::vector<int>{MainMenu});
}

TEST_F(ScreenMachine, ResumingASaveReentersPlayingOnceDark) {
  adoptScreen(Playing);
  frameOnly(Playing, [] {});
  requestScreen(Playing, Switch::ResumeSaved);
  // Here the pending screen is the same as the current one, so the kind of switch alone must mark
  // it as pending.
  EXPECT_TRUE(screenSwitchPending());
  EXPECT_EQ(gFade.mode, FadeMode::FadeOut);
  runFrame();
  EXPECT_TRUE(gEntered.empty()) << "no switch before the picture is dark";
  gFade.level = 0.0f;
  runFrame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_FALSE(screenSwitchPending());
  EXPECT_EQ(gEntered, std::vector<int>{Playing});
  // The entry function must be told that a save is resumed, since the screen number alone looks
  // like any other entry to Playing.
  EXPECT_EQ(gEnteredBy, std::vector<Switch>{Switch::ResumeSaved});
}

TEST_F(ScreenMachine, ANewLevelDropsOnlyAReturnToTheMenu) {
  adoptScreen(Playing);
  requestScreen(MainMenu);
  // Dropping the return clears a pending switch to the menu. The resume requested next must
  // survive the same call, or a chosen save would never be loaded.
  dropReturnToMenu();
  EXPECT_FALSE(screenSwitchPending());
  requestScreen(Playing, Switch::ResumeSaved);
  dropReturnToMenu();
  EXPECT_TRUE(screenSwitchPending());
}

TEST_F(ScreenMachine, AValueOutsideTheTableRunsNothing) {
  gShell.screen = 7;
  // FAIL returns from the function it is used in, which works here because the frame function
  // returns nothing.
  registerScreen(7, {nullptr, [] { FAIL() << "no frame may run"; }, nullptr});
  // An unknown screen does not end the loop: runFrame still returns true and leaves the screen
  // number as it was.
  EXPECT_TRUE(runFrame());
  EXPECT_EQ(gShell.screen, 7);
}

TEST_F(ScreenMachine, QuittingEndsTheLoopWithoutAFade) {
  FrameHooks hooks;
  // The request is made before the first frame, so the fade must still be untouched, with its
  // level at 1, when the loop returns.
  hooks.beforeFrame = [](long) { gShell.quitRequested = true; };
  EXPECT_EQ(runMainLoop(hooks), 1);
  EXPECT_EQ(gFade.mode, FadeMode::None);
  EXPECT_EQ(gFade.level, 1.0f);
}

TEST_F(ScreenMachine, AMinimisedWindowRunsNoFrame) {
  int framesRun = 0;
  // A function without captures cannot reach the local counter, but it can use a static pointer to
  // it. The pointer is set again on each run of the test.
  static int* counter = nullptr;
  counter = &framesRun;
  frameOnly(MainMenu, [] { ++*counter; });
  platform::Event pending;
  while (platform::pollEvent(pending)) handleWindowEvent(pending);  // the window's own start-up events
  // Set after the waiting events are handled, because an activation event among them could make
  // the window active again.
  gShell.windowActive = false;
  FrameHooks hooks;
  // Passes of the loop are counted even when the screen's frame is skipped; otherwise this loop
  // would never end.
  hooks.finished = [](long frames) { return frames >= 3; };
  runMainLoop(hooks);
  EXPECT_EQ(framesRun, 0);
}

}  // namespace

namespace {

TEST_F(ScreenMachine, ASwitchAtTheFrameEndIsMadeInTheSameFrameWithoutAFade) {
  adoptScreen(Playing);
  // The request comes from inside the frame function, so the switch has to be picked up after that
  // function returns.
  frameOnly(Playing, [] { requestScreen(Ending, Switch::AtFrameEnd); });
  gFade.level = 0.25f;  // a menu opened in that frame may have raised the picture from black
  runFrame();
  // The switch is made although the level of 0.25 is not black: this kind does not wait for the
  // fade.
  EXPECT_EQ(gShell.screen, Ending);
  EXPECT_EQ(gEntered, std::vector<int>{Ending});
}

}  // namespace
