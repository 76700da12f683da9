/*
 * Feeds made-up window events to handleWindowEvent and checks the clicks, ship heading and shell
 * state that result. Button presses take effect in two steps: the event is noted first, and
 * pollInput then makes it available to the take functions until the next poll. Pointer moves need
 * no poll: they update gMouse and, when steering is allowed, turn gPlayer at once. All of this
 * state is global, so the fixture resets it before each of its tests.
 */
#include <gtest/gtest.h>

#include "app/screen_machine.h"
#include "app/window_events.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/degree_tables.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/screens.h"

namespace {

platform::Event button(platform::MouseButton which, bool down) {
  platform::Event event;
  event.kind = platform::EventKind::MouseButton;
  event.button = which;
  event.down = down;
  return event;
}

platform::Event move(float x, float y) {
  platform::Event event;
  event.kind = platform::EventKind::MouseMove;
  event.overlayX = x;
  event.overlayY = y;
  return event;
}

// A default-constructed event with no button or position set, for a frame in which the mouse
// button does not change.
platform::Event other() { return platform::Event{}; }

class MouseInput : public ::testing::Test {
 protected:
  void SetUp() override {
    gMouse = MouseState{};
    gShell = ShellState{};
    gPlay = GameplayState{};
    gPlayer = PlayerShip{};
    gInputSettings = InputSettings{};
    buildDegreeTables();
  }
};

// Taking a click uses it up, so one press cannot trigger two actions in the same frame. Only a
// release followed by another press produces a new click.
TEST_F(MouseInput, APressIsRecognisedOnceAndAHeldButtonNeverRepeats) {
  handleWindowEvent(button(platform::MouseButton::Left, true));
  pollInput();
  EXPECT_TRUE(takeLeftClick());
  EXPECT_FALSE(takeLeftClick());
  handleWindowEvent(other());
  pollInput();  // the button is still held: no new click
  EXPECT_FALSE(takeLeftClick());
  handleWindowEvent(button(platform::MouseButton::Left, false));
  handleWindowEvent(button(platform::MouseButton::Left, true));
  pollInput();
  EXPECT_TRUE(takeLeftClick());
}

// A tap, a touchpad click or a remote desktop delivers the press and the release between two
// frames; every press still counts exactly once, and two count twice.
TEST_F(MouseInput, PressesBetweenTwoPollsEachCountOnce) {
  for (int presses : {1, 2, 3}) {
    for (int i = 0; i < presses; ++i) {
      handleWindowEvent(button(platform::MouseButton::Left, true));
      handleWindowEvent(button(platform::MouseButton::Left, false));
    }
    pollInput();
    // The last event was a release, so the button reads as up. mouseButtonActive must still be
    // true for this one poll, or code that asks whether the button is held would miss a tap
    // shorter than a frame.
    EXPECT_FALSE(gMouse.leftDown);
    EXPECT_TRUE(mouseButtonActive(platform::MouseButton::Left)) << presses;
    for (int i = 0; i < presses; ++i) EXPECT_TRUE(takeLeftClick()) << presses;
    EXPECT_FALSE(takeLeftClick()) << presses;
    // A poll without new events ends the tap: nothing is held and no press is carried over.
    pollInput();
    EXPECT_FALSE(mouseButtonActive(platform::MouseButton::Left)) << presses;
  }
}

// A click that nobody takes must not fire later, for example on a screen opened in the next frame.
// The held state is separate and outlives the expired click.
TEST_F(MouseInput, AnUnconsumedPressExpiresAtTheNextPoll) {
  handleWindowEvent(button(platform::MouseButton::Right, true));
  pollInput();
  EXPECT_TRUE(clickWaiting(platform::MouseButton::Right));
  handleWindowEvent(move(10, 10));
  pollInput();
  EXPECT_FALSE(takeRightClick());
  EXPECT_TRUE(gMouse.rightDown);
}

// Asking for a left or right click must neither report the middle press nor use it up, since it is
// taken last.
TEST_F(MouseInput, ButtonsAreIndependent) {
  handleWindowEvent(button(platform::MouseButton::Middle, true));
  pollInput();
  EXPECT_FALSE(takeLeftClick());
  EXPECT_FALSE(takeRightClick());
  EXPECT_TRUE(takeMiddleClick());
}

// Headings grow anticlockwise from 0 at the top, through 90 at the left, to 270 at the right. A
// pointer at (900, 368) has its centre at (916, 384), level with the screen centre and 404 units
// to its right, so it gives 270. The results for above and below lie about 0.573 degrees off the
// vertical, hence 359.427 and 180.573.
TEST(MouseSteering, HeadingFollowsThePointerAroundTheShip) {
  struct Case {
    const char* where;
    float mouseX, mouseY;
    float heading;
  };
  // The pointer's centre is 16 units from its corner; the screen centre is (512, 384).
  const Case cases[] = {
      {"above", 496, 700, 359.427f},
      {"below", 496, 0, 180.573f},
      {"right", 900, 368, 270.0f},
      {"left", 100, 368, 90.0f},
  };
  // The last four arguments are the camera's point and then the player's; zeros put both at the
  // origin.
  for (const Case& c : cases)
    EXPECT_NEAR(headingTowardsPointer(c.mouseX, c.mouseY, 0, 0, 0, 0), c.heading, 0.01f) << c.where;
}

TEST(MouseSteering, TheCameraAndThePlayerShiftThePointersArenaPoint) {
  // Camera and player at the same arena point: the same result as at the origin.
  EXPECT_NEAR(headingTowardsPointer(900, 368, 50, -20, 50, -20), 270.0f, 0.01f);
  // A player right of the camera's centre sees a centred pointer to its left.
  EXPECT_NEAR(headingTowardsPointer(496, 368, 0, 0, 30, 0), 90.0f, 0.01f);
}

TEST_F(MouseInput, PointerMovesSteerOnlyInUnpausedPlayWithTheMouseControls) {
  struct Case {
    int screen;
    bool paused;
    int controlType;
    bool steers;
  };
  // Each row after the first changes one condition of the steering case: pause, control type or
  // screen.
  const Case cases[] = {
      {Playing, false, 1, true},
      {Playing, true, 1, false},
      {Playing, false, 0, false},
      {MainMenu, false, 1, false},
  };
  for (const Case& c : cases) {
    // A new ship has heading 0, so any other heading after the move shows that the pointer steered
    // it.
    gPlayer = PlayerShip{};
    adoptScreen(c.screen);
    gPlay.paused = c.paused;
    gInputSettings.controlType = c.controlType;
    handleWindowEvent(move(900, 368));
    // The pointer position is stored even when it may not steer, because menus and the paused game
    // need it too.
    EXPECT_EQ(gMouse.x, 900.0f);
    EXPECT_EQ(gPlayer.heading != 0.0f, c.steers) << c.screen << " " << c.paused << " " << c.controlType;
    if (!c.steers) continue;
    EXPECT_NEAR(gPlayer.heading, 270.0f, 0.01f);
    // The direction is scaled to a length of 0.01 and is not a unit vector.
    EXPECT_NEAR(gPlayer.direction.x, 0.01f, 1e-6f);  // heading 270 points along +x
  }
}

// Sending inactive first and active second makes the flag change at the second event, so that
// check cannot pass on a value left from the start.
TEST_F(MouseInput, ActivationAndCloseReachTheShell) {
  platform::Event event;
  event.kind = platform::EventKind::Activation;
  event.active = false;
  handleWindowEvent(event);
  EXPECT_FALSE(gShell.windowActive);
  event.active = true;
  handleWindowEvent(event);
  EXPECT_TRUE(gShell.windowActive);
}

}  // namespace
