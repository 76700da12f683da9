// Presses from launch through the game's own input path: a press and release within one frame
// counts once, two presses within one frame count twice, and the window toggle (Alt+Enter, F11)
// reaches no screen.
#include <gtest/gtest.h>

#include "frontend_run.h"

namespace {

// Menu items by their centre: New Game 325 ... Exit Game 75. Up from no item reaches Exit Game.

struct PressCase {
  const char* name;
  const char* script;
  int page;     // the menu page at the end (0 the items, 4 the difficulties)
  int hovered;  // the item shown hovered at the end
};

const PressCase kPressCases[] = {
    // One frame holds the whole click: it still opens the difficulties.
    {"ClickWithinOneFrame", "5 mouse 512 325\n8 button down left\n8 button up left\n", 4, -1},
    {"EnterWithinOneFrame", "5 key down DOWN\n6 key up DOWN\n8 key down RETURN\n8 key up RETURN\n", 4, -1},
    {"PadAWithinOneFrame", "5 pad button 10 down\n6 pad button 10 up\n8 pad button 0 down\n8 pad button 0 up\n", 4, -1},
    // Two presses of Down within one frame move two items: in at New Game, on to Survival Mode.
    {"TwoDownsWithinOneFrame", "5 key down DOWN\n5 key up DOWN\n5 key down DOWN\n5 key up DOWN\n", 0, 1},
    {"TwoPadDownsWithinOneFrame",
     "5 pad button 10 down\n5 pad button 10 up\n5 pad button 10 down\n5 pad button 10 up\n", 0, 1},
};

class PressesFromLaunch : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressesFromLaunch, EveryPressCountsExactlyOnce) {
  const PressCase& c = GetParam();
  const FrontEndRun run = runFromLaunch(c.name, c.script, 30);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["frames"], 30);
  EXPECT_EQ(run.report["menu"]["page"], c.page);
  if (c.page == 0) {
    EXPECT_EQ(run.report["menu"]["hoveredItem"], c.hovered);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, PressesFromLaunch, ::testing::ValuesIn(kPressCases),
                         [](const testing::TestParamInfo<PressCase>& test) { return std::string(test.param.name); });

struct ToggleCase {
  const char* name;
  const char* script;
  int hovered;
};

// Exit Game or New Game highlighted by the keys, then the window toggled: the toggle is counted
// and the menu neither quits nor opens a page.
const ToggleCase kToggleCases[] = {
    {"AltEnterOnExitGame",
     "5 key down UP\n6 key up UP\n10 key down LALT\n11 key down RETURN\n12 key up RETURN\n"
     "13 key up LALT\n",
     5},
    {"RightAltEnterOnNewGame",
     "5 key down DOWN\n6 key up DOWN\n10 key down RALT\n11 key down RETURN\n"
     "11 key up RETURN\n12 key up RALT\n",
     0},
    {"F11OnNewGame", "5 key down DOWN\n6 key up DOWN\n10 key down F11\n12 key up F11\n", 0},
};

class WindowToggleOnTheTitle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(WindowToggleOnTheTitle, TogglesAndNothingElse) {
  const ToggleCase& c = GetParam();
  const FrontEndRun run = runFromLaunch(c.name, c.script, 40);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["frames"], 40);  // Exit Game was not chosen
  EXPECT_EQ(run.report["screen"], "MainMenu");
  EXPECT_EQ(run.report["menu"]["page"], 0);
  EXPECT_EQ(run.report["menu"]["hoveredItem"], c.hovered);
  EXPECT_EQ(run.report["input"]["windowToggles"], 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowToggleOnTheTitle, ::testing::ValuesIn(kToggleCases),
                         [](const testing::TestParamInfo<ToggleCase>& test) { return std::string(test.param.name); });

bool sawKey(const nlohmann::json& report, int code) {
  for (const auto& seen : report["input"]["keysSeen"])
    if (seen == code) return true;
  return false;
}

// In play Enter changes the bonus weapon: with Alt it never reaches the game, pressed or held.
TEST(WindowToggleInPlay, AltEnterNeverReachesTheGame) {
  constexpr int kEnter = 28;
  const std::string dismiss = "5 key down F1\n6 key up F1\n";
  const FrontEndRun enter =
      runFromLaunch("play-enter", dismiss + "20 key down RETURN\n21 key up RETURN\n", 30, "--mission earth:3");
  const FrontEndRun toggle = runFromLaunch(
      "play-alt-enter", dismiss + "20 key down LALT\n21 key down RETURN\n24 key up RETURN\n25 key up LALT\n", 30,
      "--mission earth:3");
  ASSERT_EQ(enter.game.status, 0) << enter.game.output;
  ASSERT_EQ(toggle.game.status, 0) << toggle.game.output;
  EXPECT_TRUE(sawKey(enter.report, kEnter));
  EXPECT_FALSE(sawKey(toggle.report, kEnter));
  EXPECT_EQ(toggle.report["input"]["windowToggles"], 1);
  EXPECT_EQ(toggle.report["screen"], "Playing");
  EXPECT_FALSE(toggle.report["pause"]["open"]);
}

// In the pause menu Enter opens the hovered page (Sound Options, 3); Alt+Enter leaves the page
// shown at pausing (0).
TEST(WindowToggleInPlay, AltEnterInThePauseMenuOpensNoPage) {
  const std::string paused = "5 key down F1\n6 key up F1\n60 key down P\n61 key up P\n70 mouse 256 455\n";
  const struct {
    const char* name;
    std::string keys;
    int page;
  } cases[] = {
      {"pause-enter", "80 key down RETURN\n81 key up RETURN\n", 3},
      {"pause-alt-enter", "80 key down LALT\n81 key down RETURN\n82 key up RETURN\n83 key up LALT\n", 0},
  };
  for (const auto& c : cases) {
    const FrontEndRun run = runFromLaunch(c.name, paused + c.keys, 90, "--mission earth:3");
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_TRUE(run.report["pause"]["open"]) << c.name;
    EXPECT_EQ(run.report["pause"]["page"], c.page) << c.name;
  }
}

}  // namespace
