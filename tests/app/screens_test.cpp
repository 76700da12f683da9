#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "app/screen_machine.h"
#include "app/window_events.h"
#include "audio/sound_settings.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/input.h"
#include "core/screens.h"
#include "support/gl_environment.h"

namespace {

std::vector<int> gEntered;

void recordEntry(int screen) {
  gEntered.push_back(screen);
  startFade(FadeMode::FadeIn);
}

void frameOnly(int screen, void (*frame)()) { registerScreen(screen, {nullptr, frame, nullptr}); }

class ScreenMachine : public GlTest {
 protected:
  void SetUp() override {
    gShell = ShellState{};
    gFade = ScreenFade{};
    gEntered.clear();
    setScreenEntry(recordEntry);
  }
  void TearDown() override {
    setScreenEntry(nullptr);
    for (int screen : {MainMenu, RaceSelect, Playing, Ending, Credits, SurvivalResult, ResumeGame})
      registerScreen(screen, {});
  }
};

TEST_F(ScreenMachine, SwitchWaitsForTheFadeToReachBlackThenEntersTheSuccessor) {
  requestScreen(RaceSelect);
  EXPECT_EQ(gFade.mode, FadeMode::FadeOut);
  stepFade(2499);
  EXPECT_FALSE(completeScreenSwitch());
  EXPECT_EQ(gShell.screen, MainMenu);
  stepFade(1);
  EXPECT_TRUE(completeScreenSwitch());
  EXPECT_EQ(gShell.screen, RaceSelect);
  EXPECT_EQ(gShell.pendingScreen, RaceSelect);
  EXPECT_EQ(gEntered, std::vector<int>{RaceSelect});
  EXPECT_EQ(gFade.mode, FadeMode::FadeIn);
}

TEST_F(ScreenMachine, OnlyTheScreensOwnSuccessorsSwitch) {
  struct Case {
    int from, to;
    bool switches;
  };
  const Case cases[] = {
      {MainMenu, RaceSelect, true},    {MainMenu, ResumeGame, true},     {MainMenu, Playing, false},
      {RaceSelect, Playing, true},     {RaceSelect, MainMenu, true},     {RaceSelect, RaceSelect, false},
      {Ending, Credits, true},         {Ending, MainMenu, false},        {Credits, MainMenu, true},
      {SurvivalResult, Playing, true}, {SurvivalResult, MainMenu, true}, {Playing, MainMenu, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isSuccessor(c.from, c.to), c.switches) << c.from << " -> " << c.to;
}

TEST_F(ScreenMachine, TheDispatcherEntersTheRaceSelectionsSuccessorOnce) {
  gShell.screen = gShell.pendingScreen = RaceSelect;
  frameOnly(RaceSelect, [] {});
  requestScreen(Playing);
  stepFade(2500);
  runFrame();
  EXPECT_EQ(gShell.screen, Playing);
  EXPECT_EQ(gEntered, std::vector<int>{Playing});
}

TEST_F(ScreenMachine, TheLeavingScreenReleasesItsArtBeforeTheSuccessorIsEntered) {
  registerScreen(Ending, {nullptr, [] {}, [] { gEntered.push_back(-Ending); }});
  gShell.screen = gShell.pendingScreen = Ending;
  requestScreen(Credits);
  runFrame();
  EXPECT_TRUE(gEntered.empty()) << "no switch before the picture is dark";
  gFade.level = 0.0f;
  runFrame();
  EXPECT_EQ(gShell.screen, Credits);
  EXPECT_EQ(gEntered, (std::vector<int>{-Ending, Credits}));
}

TEST_F(ScreenMachine, ReturnToMenuFromPlayWaitsForDarkness) {
  gShell.screen = gShell.pendingScreen = Playing;
  frameOnly(Playing, [] {});
  gShell.returnToMenu = true;
  runFrame();
  EXPECT_EQ(gShell.screen, Playing);
  gFade.level = 0.0f;
  runFrame();
  EXPECT_EQ(gShell.screen, MainMenu);
  EXPECT_EQ(gEntered, std::vector<int>{MainMenu});
}

TEST_F(ScreenMachine, AValueOutsideTheTableRunsNothing) {
  gShell.screen = 7;
  registerScreen(7, {nullptr, [] { FAIL() << "no frame may run"; }, nullptr});
  EXPECT_TRUE(runFrame());
  EXPECT_EQ(gShell.screen, 7);
}

TEST_F(ScreenMachine, QuittingEndsTheLoopWithoutAFade) {
  FrameHooks hooks;
  hooks.beforeFrame = [](long) { gShell.quitRequested = true; };
  EXPECT_EQ(runMainLoop(hooks), 1);
  EXPECT_EQ(gFade.mode, FadeMode::None);
  EXPECT_EQ(gFade.level, 1.0f);
}

TEST_F(ScreenMachine, AMinimisedWindowRunsNoFrame) {
  int framesRun = 0;
  static int* counter = nullptr;
  counter = &framesRun;
  frameOnly(MainMenu, [] { ++*counter; });
  platform::Event pending;
  while (platform::pollEvent(pending)) handleWindowEvent(pending);  // the window's own start-up events
  gShell.windowActive = false;
  FrameHooks hooks;
  hooks.finished = [](long frames) { return frames >= 3; };
  runMainLoop(hooks);
  EXPECT_EQ(framesRun, 0);
}

}  // namespace

namespace {

TEST_F(ScreenMachine, WinningTheLastMissionSwitchesToTheEndingInTheSameFrame) {
  gShell.screen = gShell.pendingScreen = Playing;
  frameOnly(Playing, [] { currentGame().levelIndex = 14; });
  audio::soundSettings.musicOn = false;
  runFrame();
  EXPECT_EQ(gShell.screen, Ending);
  EXPECT_TRUE(audio::soundSettings.musicOn);
  EXPECT_EQ(gEntered, std::vector<int>{Ending});
  currentGame().levelIndex = 0;
}

}  // namespace
