// The front end from launch, driven by scripts as a player would: mouse, keyboard or controller
// through the menus into a game, the story and credits pages, leaving the program.
#include <gtest/gtest.h>

#include "frontend_run.h"

namespace {

// Menu items by their centre: New Game 325, Survival Mode 275, Story 225, Load Game 175,
// Credits 125, Exit Game 75; on the difficulty page Easy 275, Medium 225, Hard 175.
// A screen fade takes about 63 frames of 10 ms.

// Every way into a game: its script from launch, and the side, difficulty and mode it must start.
struct IntoGameCase {
  const char* name;
  const char* script;
  int race;
  int difficulty;
  bool survival;
};

// Keyboard: Down reaches New Game, Enter opens the difficulties, Down twice reaches Medium; on the
// selection Right moves from the first panel (Vudariian) to Black Faith. Controller: D-pad down is
// button 10, right 12; A is button 0.
const IntoGameCase kIntoGameCases[] = {
    {"NewGameMediumBlackFaithByMouse",
     "5 mouse 512 325\n8 click left\n12 mouse 512 225\n15 click left\n90 mouse 300 400\n100 click left\n", 2, 1, false},
    {"SurvivalHardEarthByMouse",
     "5 mouse 512 275\n8 click left\n12 mouse 512 175\n15 click left\n90 mouse 900 400\n100 click left\n", 0, 2, true},
    {"KeyboardAlone",
     "5 key down DOWN\n6 key up DOWN\n8 key down RETURN\n9 key up RETURN\n12 key down DOWN\n13 key up DOWN\n"
     "15 key down DOWN\n16 key up DOWN\n18 key down RETURN\n19 key up RETURN\n"
     "100 key down RIGHT\n101 key up RIGHT\n105 key down SPACE\n106 key up SPACE\n",
     2, 1, false},
    {"ControllerAlone",
     "5 pad button 10 down\n6 pad button 10 up\n8 pad button 0 down\n9 pad button 0 up\n"
     "12 pad button 10 down\n13 pad button 10 up\n15 pad button 10 down\n16 pad button 10 up\n"
     "18 pad button 0 down\n19 pad button 0 up\n100 pad button 12 down\n101 pad button 12 up\n"
     "105 pad button 0 down\n106 pad button 0 up\n",
     2, 1, false},
};

class MenuFlowIntoGame : public ::testing::TestWithParam<IntoGameCase> {};

TEST_P(MenuFlowIntoGame, StartsTheChosenGame) {
  const IntoGameCase& c = GetParam();
  const FrontEndRun run = runFromLaunch(c.name, c.script, 200);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "Playing");
  EXPECT_EQ(run.report["game"]["race"], c.race);
  EXPECT_EQ(run.report["game"]["difficulty"], c.difficulty);
  EXPECT_EQ(run.report["game"]["survival"], c.survival);
  // A campaign starts at its first level, still in the briefing.
  if (!c.survival) {
    EXPECT_EQ(run.report["game"]["levelIndex"], 0);
    EXPECT_LT(run.report["mission"]["briefingProgress"], run.report["mission"]["lineCount"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuFlowIntoGame, ::testing::ValuesIn(kIntoGameCases),
                         [](const testing::TestParamInfo<IntoGameCase>& test) { return std::string(test.param.name); });

TEST(MenuFlow, TheStoryIsReadToItsEndByClicks) {
  // Each page fades in over 25 frames and out over 25; a click every 60 frames turns it.
  std::string script = "5 mouse 512 225\n8 click left\n";
  for (int frame = 40; frame <= 400; frame += 60) script += std::to_string(frame) + " click left\n";
  const FrontEndRun run = runFromLaunch("story", script, 450);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "MainMenu");
  EXPECT_EQ(run.report["menu"]["page"], 0);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], 2);
}

TEST(MenuFlow, AClickWhileAStoryPageFadesInDoesNothing) {
  const FrontEndRun run = runFromLaunch("story-early", "5 mouse 512 225\n8 click left\n15 click left\n", 100);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["menu"]["page"], 1);
  EXPECT_EQ(run.report["menu"]["storyPage"], 0);
}

TEST(MenuFlow, CreditsAndBackBySpace) {
  // Were the credits not open, Space would choose the hovered Credits item instead.
  const FrontEndRun run =
      runFromLaunch("credits", "5 mouse 512 125\n8 click left\n20 key down SPACE\n21 key up SPACE\n", 30);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["menu"]["page"], 0);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], 4);
}

TEST(MenuFlow, EscapeOnTheMainPageEndsTheProgramCleanly) {
  const FrontEndRun run = runFromLaunch("escape", "10 key down ESCAPE\n", 100);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_LT(run.report["frames"].get<int>(), 100);
  EXPECT_EQ(run.report["screen"], "MainMenu");
}

TEST(MenuFlow, ExitGameEndsTheProgramCleanly) {
  const FrontEndRun run = runFromLaunch("exit", "5 mouse 512 75\n10 click left\n", 100);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_LT(run.report["frames"].get<int>(), 100);
}

TEST(MenuFlow, EscapeOrRightClickOnASubPageReturnsToTheMainPage) {
  struct Case {
    const char* name;
    const char* back;
  };
  const Case cases[] = {{"sub-escape", "20 key down ESCAPE\n21 key up ESCAPE\n"}, {"sub-right", "20 click right\n"}};
  for (const Case& c : cases) {
    const FrontEndRun run = runFromLaunch(c.name, std::string("5 mouse 512 325\n8 click left\n") + c.back, 40);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(run.report["frames"], 40) << c.name;  // still running
    EXPECT_EQ(run.report["menu"]["page"], 0) << c.name;
  }
}

TEST(MenuFlow, TheGapBetweenTwoItemsHoversNothingAndItsClickDoesNothing) {
  const FrontEndRun run = runFromLaunch("gap", "5 mouse 512 300\n8 click left\n", 12);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["menu"]["page"], 0);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], -1);
}

TEST(MenuFlow, InputIsIgnoredWhileASwitchIsPending) {
  // Medium is chosen at frame 15; Escape and a right click during the fade-out would otherwise
  // return to the main page.
  const FrontEndRun run = runFromLaunch("pending",
                                        "5 mouse 512 325\n8 click left\n12 mouse 512 225\n15 click left\n"
                                        "20 key down ESCAPE\n21 key up ESCAPE\n25 click right\n",
                                        40);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "MainMenu");
  EXPECT_EQ(run.report["fade"]["mode"], "FadeOut");
  EXPECT_EQ(run.report["menu"]["page"], 4);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], -1);
}

TEST(MenuFlow, TheSelectionFollowsThePointersColumn) {
  struct Case {
    const char* name;
    int x;
    int race;
  };
  const Case cases[] = {{"x256", 256, 2}, {"x768", 768, 0}, {"x512", 512, 3}};
  for (const Case& c : cases) {
    const std::string script =
        "5 mouse 512 325\n8 click left\n12 mouse 512 275\n15 click left\n90 mouse " + std::to_string(c.x) + " 400\n";
    const FrontEndRun run = runFromLaunch(c.name, script, 100);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(run.report["screen"], "RaceSelect") << c.name;
    EXPECT_EQ(run.report["game"]["race"], c.race) << c.name;
  }
}

TEST(MenuFlow, EscapeOnTheSelectionGoesBackToTheMenu) {
  const FrontEndRun run = runFromLaunch("select-back",
                                        "5 mouse 512 325\n8 click left\n12 mouse 512 275\n15 click left\n"
                                        "100 key down ESCAPE\n101 key up ESCAPE\n",
                                        180);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "MainMenu");
  EXPECT_EQ(run.report["menu"]["page"], 0);
}

}  // namespace
