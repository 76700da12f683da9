// The briefing overlay: its level list, what ends it and what ending it does, and its drawing
// in the campaign and in Survival.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/level_loading.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "frontend/briefing.h"
#include "hud_gl.h"
#include "persist/level_names.h"

namespace {

constexpr int kSpace = 57, kEnter = 28, kF1 = 59, kEscape = 1, kW = 17, kP = 25, kKeypadEnter = 156;

// A keyboard whose key went down in this poll, or was already down in the poll before.
KeyboardState keyboardWith(int code, bool alreadyHeld) {
  // The keyboard is updated twice because a new press is a difference between two polls: up then
  // down is a new press, down then down is a held key. A code of -1 leaves both polls empty, which
  // stands for no key at all.
  unsigned char up[KeyboardState::CodeCount] = {};
  unsigned char down[KeyboardState::CodeCount] = {};
  if (code >= 0) down[code] = 0x80;
  KeyboardState keyboard;
  keyboard.update(alreadyHeld ? down : up);
  keyboard.update(down);
  return keyboard;
}

// Members left out of a row keep their defaults, so a case names only the input it uses; -1 means
// no key or no pad button. A row without dismisses would expect false.
struct InputCase {
  const char* name;
  int key = -1;
  bool keyAlreadyHeld = false;
  int padButton = -1;
  bool leftDown = false, leftClick = false, rightDown = false, rightClick = false, middleClick = false;
  bool dismisses;
};

// The table pairs inputs that end the briefing with near misses: the same key held from before,
// other keys and buttons, and the middle mouse button.
TEST(BriefingDismissal, EndsOnANewPressOfItsKeysAFireButtonOrAClickOnly) {
  const InputCase cases[] = {
      {.name = "Space", .key = kSpace, .dismisses = true},
      {.name = "Enter", .key = kEnter, .dismisses = true},
      {.name = "F1", .key = kF1, .dismisses = true},
      {.name = "Space held from before", .key = kSpace, .keyAlreadyHeld = true, .dismisses = false},
      {.name = "F1 held from before", .key = kF1, .keyAlreadyHeld = true, .dismisses = false},
      {.name = "Escape", .key = kEscape, .dismisses = false},
      {.name = "W", .key = kW, .dismisses = false},
      {.name = "P", .key = kP, .dismisses = false},
      {.name = "keypad Enter", .key = kKeypadEnter, .dismisses = false},
      {.name = "primary fire button", .padButton = 0, .dismisses = true},
      {.name = "secondary fire button", .padButton = 1, .dismisses = true},
      {.name = "bonus change button", .padButton = 2, .dismisses = false},
      {.name = "Start button", .padButton = 8, .dismisses = false},
      {.name = "left click", .leftDown = true, .leftClick = true, .dismisses = true},
      {.name = "right click", .rightDown = true, .rightClick = true, .dismisses = true},
      {.name = "left click already released", .leftClick = true, .dismisses = true},
      {.name = "left button already taken", .leftDown = true, .dismisses = false},
      {.name = "right button already taken", .rightDown = true, .dismisses = false},
      {.name = "middle click", .middleClick = true, .dismisses = false},
      {.name = "nothing", .dismisses = false},
  };
  for (const InputCase& c : cases) {
    const KeyboardState keyboard = keyboardWith(c.key, c.keyAlreadyHeld);
    platform::ControllerState controller;
    if (c.padButton >= 0) controller.buttons[c.padButton] = 0x80;
    MouseState mouse;
    // The button state and the click count are set separately. A click whose button is already up
    // still dismisses, while a button that is down with no click counted does not, so it is the
    // count that decides.
    mouse.leftDown = c.leftDown;
    mouse.clicks[0] = c.leftClick ? 1 : 0;
    mouse.rightDown = c.rightDown;
    mouse.clicks[1] = c.rightClick ? 1 : 0;
    mouse.clicks[2] = c.middleClick ? 1 : 0;
    EXPECT_EQ(briefingDismissRequested(keyboard, controller, mouse), c.dismisses) << c.name;
  }
}

// The first argument is the row and the second the level reached, both counted from 0 while the
// text counts from 1. Row 1 with level 0 reached is hidden; row 3 with level 4 reached is named
// "LV 4".
TEST(BriefingLevelList, NamesTheLevelsReachedAndHidesTheRest) {
  std::string file;
  for (int i = 1; i <= kLevelNameCount; ++i) file += "Mission " + std::to_string(i) + "\n";
  ASSERT_TRUE(parseLevelNames(file, gLevelNames));
  EXPECT_EQ(briefingLevelLine(0, 0), "LV 1 - Mission 1");
  EXPECT_EQ(briefingLevelLine(1, 0), "? ? ? ? ? ?");
  EXPECT_EQ(briefingLevelLine(4, 4), "LV 5 - Mission 5");
  EXPECT_EQ(briefingLevelLine(3, 4), "LV 4 - Mission 4");
  EXPECT_EQ(briefingLevelLine(13, 13), "LV 14 - Mission 14");
  // A name is text, never a format.
  ASSERT_TRUE(parseLevelNames("100% %s %n\n" + file, gLevelNames));
  // The extra first line makes the text one line longer than kLevelNameCount, and it is still
  // accepted, with the new line as level 1.
  EXPECT_EQ(briefingLevelLine(0, 0), "LV 1 - 100% %s %n");
}

// Puts a briefing on screen: two lines with a progress of 0, since a progress equal to lineCount
// means it is closed. The fade stands still at a quarter, so a test can see both a fade-in
// starting and drawing that ignores the dimming.
class BriefingPass : public HudGlTest {
 protected:
  void SetUp() override {
    HudGlTest::SetUp();
    gMission.lineCount = 2;
    gMission.lines[0] = "Level 2 - A Power Failure";
    gMission.lines[1] = "Find the station.";
    gMission.briefingProgress = 0;
    gFade.level = 0.25f;
    gFade.mode = FadeMode::None;
    glGenTextures(1, &gBriefingBackground.name);
    // glGenTextures only reserves a name. The texture exists, and glIsTexture reports it, once the
    // name has been bound.
    glBindTexture(GL_TEXTURE_2D, gBriefingBackground.name);
    // A copy of the name, because dismissing the briefing sets the one in gBriefingBackground to 0
    // and the test must still ask OpenGL about the old texture.
    background_ = gBriefingBackground.name;
  }
  // Also runs after tests whose dismissal has already released the texture and left the name at 0.
  void TearDown() override { releaseTexture(gBriefingBackground); }
  GLuint background_ = 0;
};

TEST_F(BriefingPass, DismissingStartsTheMissionAndTheFadeInAndFreesTheBackground) {
  // Both buttons are down with a click waiting, so the checks at the end show that dismissing
  // spends the right click as well as the left, whichever one ended the briefing.
  gMouse.leftDown = true;
  gMouse.rightDown = true;
  gMouse.clicks[0] = 1;
  gMouse.clicks[1] = 1;
  const BriefingDismissal dismissal = dismissBriefing();
  EXPECT_TRUE(dismissal.dismissed);
  EXPECT_FALSE(dismissal.openShipAbilities);
  EXPECT_EQ(gMission.briefingProgress, gMission.lineCount);
  EXPECT_FALSE(briefingUp(gMission));
  EXPECT_EQ(gFade.mode, FadeMode::FadeIn);
  EXPECT_EQ(gBriefingBackground.name, 0u);
  EXPECT_FALSE(glIsTexture(background_));
  // The click that ended the briefing is spent.
  EXPECT_FALSE(takeLeftClick());
  EXPECT_FALSE(takeRightClick());
}

// The level-up flag is a one-time request: it is handed over in the result and cleared in the same
// call, so a later dismissal does not open the page again.
TEST_F(BriefingPass, ALevelUpAsksForTheShipAbilitiesPageAndClearsTheFlag) {
  gPlayer.levelUp = true;
  const BriefingDismissal dismissal = dismissBriefing();
  EXPECT_TRUE(dismissal.openShipAbilities);
  EXPECT_FALSE(gPlayer.levelUp);
}

// Runs the per-frame check in three states with the same fixture: paused, running, and already
// closed. The order matters, as the click left over from the first is what ends the briefing in
// the second.
TEST_F(BriefingPass, TheFrameCheckActsOnlyWhileTheBriefingIsUpAndTheGameRuns) {
  gMouse.leftDown = true;
  gMouse.clicks[0] = 1;
  gPlay.paused = true;
  EXPECT_FALSE(checkBriefingDismissal().dismissed);
  EXPECT_TRUE(briefingUp(gMission));
  EXPECT_TRUE(clickWaiting(platform::MouseButton::Left));  // the pause menu may still take the click

  gPlay.paused = false;
  // With the controller cleared, the waiting mouse click is the input that dismisses.
  gController = platform::ControllerState{};
  EXPECT_TRUE(checkBriefingDismissal().dismissed);
  EXPECT_FALSE(briefingUp(gMission));

  gMouse.clicks[0] = 1;
  // Set back to None so that a second dismissal would show up as a new FadeIn.
  gFade.mode = FadeMode::None;
  EXPECT_FALSE(checkBriefingDismissal().dismissed);  // already closed
  EXPECT_EQ(gFade.mode, FadeMode::None);
}

// The first row is the one case that covers the screen; each later row changes a single condition
// from it, so a failure names the condition that was missed.
TEST_F(BriefingPass, OnlyACampaignBriefingOnScreenCoversThePicture) {
  const struct {
    const char* name;
    bool survival, paused, dismissed, background;
    bool covers;
  } cases[] = {
      {"campaign briefing", false, false, false, true, true},
      {"Survival briefing (no background)", true, false, false, true, false},
      {"paused (the menu shows the world)", false, true, false, true, false},
      {"dismissed", false, false, true, true, false},
      {"background not loaded", false, false, false, false, false},
  };
  for (const auto& c : cases) {
    currentGame().survival = c.survival;
    gPlay.paused = c.paused;
    gMission.briefingProgress = c.dismissed ? gMission.lineCount : 0;
    const GLuint name = gBriefingBackground.name;
    // A name of 0 stands for a background that is not loaded. The real name is put back after the
    // check, so the next row and TearDown still have the texture.
    if (!c.background) gBriefingBackground.name = 0;
    EXPECT_EQ(briefingCoversScreen(), c.covers) << c.name;
    gBriefingBackground.name = name;
  }
  currentGame().survival = false;
  gPlay.paused = false;
}

// The horizontal extent of everything drawn.
struct Span {
  // The limits start inverted, so the first vertex sets both. With nothing drawn, left stays
  // greater than right.
  float left = 1e9f, right = -1e9f;
};
Span spanOf(const std::vector<FeedbackPrimitive>& primitives) {
  Span span;
  for (const auto& p : primitives)
    for (const auto& v : p.vertices) {
      span.left = std::min(span.left, v.x);
      span.right = std::max(span.right, v.x);
    }
  return span;
}

TEST_F(BriefingPass, TheCampaignBriefingShowsBackgroundListAndProgressAtFullBrightness) {
  if (!loadHudArt()) GTEST_SKIP() << "no data directory";
  readLevelNames(Earth);
  // Index 3 is the fourth level, which puts the top of the progress fill at 80 + 48 * 3 = 224. The
  // full track ends at 704 = 80 + 48 * 13, the last of the 14 rows.
  currentGame().levelIndex = 3;
  const auto primitives = captureOverlay(drawBriefing);
  const auto rects = rectanglesOf(primitives);
  ASSERT_FALSE(rects.empty());
  // The background fills the screen, unfaded although the mission behind is at a quarter.
  EXPECT_NEAR(rects[0].left, 0, 0.01);
  EXPECT_NEAR(rects[0].right, 1024, 0.01);
  EXPECT_NEAR(rects[0].top, 768, 0.01);
  EXPECT_NEAR(rects[0].r, 1, 0.01);
  // The progress bar and its fill up to the current level, and a line at each of the 14 rows.
  bool track = false, fill = false;
  for (const DrawnRect& r : rects) {
    track |= std::fabs(r.left - 911.36f) < 0.01f && std::fabs(r.top - 704) < 0.01f;
    fill |= std::fabs(r.left - 911.36f) < 0.01f && std::fabs(r.top - (80 + 48 * 3)) < 0.01f;
  }
  EXPECT_TRUE(track);
  EXPECT_TRUE(fill);
  int rowLines = 0;
  // Counts the feedback lines, one for each row of the level list.
  for (const auto& p : primitives) rowLines += p.kind == FeedbackKind::Line;
  EXPECT_EQ(rowLines, kCampaignLevels);
  // Text reaches from the briefing column to the list's right edge at 839.
  float listRight = 0;
  // Keeps the pieces of the list: the limit of 900 leaves out the progress bar at 911, and the
  // limit of 400 leaves out the background, which starts at 0.
  for (const DrawnRect& r : rects)
    if (r.right < 900 && r.left > 400) listRight = std::max(listRight, r.right);
  // (the right-aligned print ends a little past its x at scales below 1)
  EXPECT_GT(listRight, 835);
  EXPECT_LT(listRight, 860);
}

TEST_F(BriefingPass, TheSurvivalBriefingIsOnlyTheHeadingAndItsLineCentred) {
  if (!loadHudArt()) GTEST_SKIP() << "no data directory";
  currentGame().survival = true;
  gMission.lineCount = 1;
  gMission.lines[0] = "Survive!";
  const auto primitives = captureOverlay(drawBriefing);
  ASSERT_FALSE(primitives.empty());
  const Span span = spanOf(primitives);
  // The middle of everything drawn must lie within 4 units of 512, half the overlay's width. A
  // background or a list on one side would also break the two limits below.
  EXPECT_NEAR((span.left + span.right) / 2, 512, 4);
  EXPECT_LT(span.right, 700);  // no level list, no progress bar
  EXPECT_GT(span.left, 300);   // no background
}

}  // namespace
