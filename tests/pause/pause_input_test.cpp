// In-process checks of the pause menu's input rules: the menu stack and the paused flag, the
// window's focus loss, and which keys a binding may take.
#include <gtest/gtest.h>

#include "app/window_events.h"
#include "combat/world.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "frontend/key_bindings.h"
#include "frontend/menu_stack.h"
#include "frontend/pause_menu.h"
#include "persist/user_dirs.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"
#include "support/run_game.h"

namespace {

// Does nothing, because the stack test looks only at page names, their order and their number.
void noFrame() {}

TEST(MenuStack, TheOpenPagesAreThePausedFlag) {
  MenuStack stack;
  // The stack is local but the flag is global, so a value left by an earlier test has to be
  // cleared first.
  gPlay.paused = false;
  EXPECT_EQ(focusedMenuPage(stack), nullptr);
  ASSERT_TRUE(pushMenuPage(stack, {"first", noFrame}));
  ASSERT_TRUE(pushMenuPage(stack, {"second", noFrame}));
  EXPECT_TRUE(gPlay.paused);
  EXPECT_STREQ(focusedMenuPage(stack)->name, "second");
  popMenuPage(stack);
  EXPECT_STREQ(focusedMenuPage(stack)->name, "first");
  EXPECT_TRUE(gPlay.paused);
  popMenuPage(stack);
  EXPECT_FALSE(gPlay.paused);
  // The stack is empty again here, so exactly its capacity fits and the next push is refused with
  // false.
  for (int i = 0; i < kMenuStackCapacity; ++i) EXPECT_TRUE(pushMenuPage(stack, {"page", noFrame}));
  EXPECT_FALSE(pushMenuPage(stack, {"one too many", noFrame}));
  // A level load lets the mission run: the pages it left behind are gone.
  gPlay.paused = false;
  // The stack was full a moment ago. Clearing the flag from outside is enough to make its pages
  // count as gone, and the next push starts again at one.
  EXPECT_EQ(openMenuPages(stack), 0);
  ASSERT_TRUE(pushMenuPage(stack, {"fresh", noFrame}));
  EXPECT_EQ(openMenuPages(stack), 1);
  clearMenuStack(stack);
  EXPECT_FALSE(gPlay.paused);
}

// Sets the globals to a mission in play: briefing read to its last line, neither complete nor
// failed, no death under way. Each test then changes only what it needs. The menu stack is cleared
// before and after, so no pause leaks into another test.
class FocusLoss : public ::testing::Test {
 protected:
  void SetUp() override {
    setSaveDirectoryOverride(scratchDir("pause-focus"));
    clearMenuStack(gMenuStack);
    gFade = ScreenFade{};
    gMission.lineCount = 3;
    gMission.briefingProgress = 3;
    gMission.complete = gMission.failed = false;
    gWorld.clocks.deathTimer = 0;
  }
  void TearDown() override {
    clearMenuStack(gMenuStack);
    setSaveDirectoryOverride("");
  }
  // Hands the event straight to the window handler. That alone does not pause: pollInput must pass
  // the loss on to the frame, and checkPauseRequest then acts on it.
  static void loseFocus() {
    platform::Event event;
    event.kind = platform::EventKind::FocusLost;
    handleWindowEvent(event);
  }
};

TEST_F(FocusLoss, PausesARunningMissionOnly) {
  struct Case {
    const char* name;
    int briefingProgress;
    float deathTimer;
    bool pauses;
  };
  const Case cases[] = {{"running", 3, 0, true}, {"briefing", 0, 0, false}, {"dying", 3, 0.5f, false}};
  for (const Case& c : cases) {
    // Also lifts the pause left by the case before, which would otherwise make the briefing and
    // dying cases look paused.
    clearMenuStack(gMenuStack);
    gMission.briefingProgress = c.briefingProgress;
    gWorld.clocks.deathTimer = c.deathTimer;
    loseFocus();
    pollInput();
    checkPauseRequest();
    EXPECT_EQ(gPlay.paused, c.pauses) << c.name;
    if (c.pauses) {
      EXPECT_EQ(gPauseMenu.page, BriefingPausePage);
      EXPECT_EQ(gFade.mode, FadeMode::DimToQuarter);
    }
  }
}

TEST_F(FocusLoss, CountsForTheNextFrameOnly) {
  loseFocus();
  pollInput();
  // The second poll begins another frame and drops the focus loss, so a request that was not acted
  // on in its own frame cannot pause later.
  pollInput();
  checkPauseRequest();
  EXPECT_FALSE(gPlay.paused);
}

// Runs with scripted keys and default bindings. Keys are released and polled on the way out, so
// the next test does not start with one still held.
class Bindings : public ::testing::Test {
 protected:
  void SetUp() override {
    initKeyboard();
    resetBindings();
  }
  void TearDown() override {
    platform::releaseScriptedKeys();
    pollInput();
    resetBindings();
  }
  static void resetBindings() {
    gKeyboard = KeyboardState();
    gInputSettings.actionKeys = ActionKeys();
  }
  // Releases earlier keys first, so the given codes are the only scripted ones held, and polls so
  // that captureBinding can see them.
  static void hold(std::initializer_list<int> codes) {
    platform::releaseScriptedKeys();
    for (int code : codes) platform::scriptKey(code, true);
    pollInput();
  }
};

constexpr int kW = 17, kS = 31, kK = 37, kQ = 16, kX = 45, kP = 25, kLeftShift = 42, kUp = 200, kRightCtrl = 157;

TEST_F(Bindings, OnlyAFreeTextKeyIsTaken) {
  struct Case {
    const char* name;
    int binding;
    std::initializer_list<int> held;
    bool taken;
    int bound;  // the binding's key afterwards
  };
  // A refused capture must leave the binding as it was: 30 and 57 are the keys Left and Fire have
  // after a reset. Where S and K are held together, S belongs to Back and is passed over, so K is
  // taken.
  const Case cases[] = {
      {"shift and arrow", ForwardBinding, {kLeftShift, kUp}, false, kW},
      {"a letter", ForwardBinding, {kK}, true, kK},
      {"Back's key, then a free one", ForwardBinding, {kS, kK}, true, kK},
      {"Q changes weapons", ForwardBinding, {kQ}, false, kW},
      {"the pause key", LeftBinding, {kP}, false, 30},
      {"Control is no movement key", ForwardBinding, {kRightCtrl}, false, kW},
      {"Control is the secondary's", FireBinding, {kRightCtrl}, false, 57},
      {"an action key takes a letter", PauseBinding, {kK}, true, kK},
  };
  for (const Case& c : cases) {
    resetBindings();
    hold(c.held);
    EXPECT_EQ(captureBinding(c.binding), c.taken) << c.name;
    EXPECT_EQ(boundKey(c.binding), c.bound) << c.name;
  }
}

// Fire is refused right Ctrl while the secondary has it, so the secondary moves to X first. The
// second hold lets go of X, leaving Ctrl as the only candidate.
TEST_F(Bindings, ARightControlFreedByTheSecondaryGoesToFire) {
  hold({kX});
  ASSERT_TRUE(captureBinding(SecondaryBinding));
  hold({kRightCtrl});
  ASSERT_TRUE(captureBinding(FireBinding));
  EXPECT_EQ(boundKey(FireBinding), kRightCtrl);
  EXPECT_EQ(actionKeyLabel(kRightCtrl), "Right Ctrl");
  EXPECT_FALSE(actionKeysAreDefaults());
}

}  // namespace
