// Presses latched between two polls: through the scripted input device, which takes the same way
// into the game as the window's key and button events.
#include <gtest/gtest.h>

#include "core/controller_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/input_latch.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"

namespace {

constexpr int kLeftAlt = 56;
constexpr int kF11 = 87;

class PressLatch : public ::testing::Test {
 protected:
  void SetUp() override {
    initKeyboard();
    pollInput();
    pollInput();  // nothing left over from a test before
  }
  void TearDown() override {
    for (int code = 0; code < KeyboardState::CodeCount; ++code) platform::scriptKey(code, false);
    for (int button = 0; button < platform::ControllerButtonCount; ++button)
      platform::scriptControllerButton(button, false);
    pollInput();
    pollInput();
  }
  static void tap(int code) {
    platform::scriptKey(code, true);
    platform::scriptKey(code, false);
  }
};

TEST_F(PressLatch, KeyPressesBetweenTwoPollsCountEachOnceAndReadDownForThatPoll) {
  for (int presses : {1, 2, 3}) {
    for (int i = 0; i < presses; ++i) tap(key::Backspace);
    pollInput();
    EXPECT_EQ(gKeyboard.pressCount(key::Backspace), presses);
    EXPECT_TRUE(gKeyboard.pressed(key::Backspace));
    EXPECT_TRUE(gKeyboard.held(key::Backspace));
    EXPECT_NE(gRawKeyboard[key::Backspace] & 0x80, 0);  // a tap fires like a short hold
    pollInput();
    EXPECT_EQ(gKeyboard.pressCount(key::Backspace), 0);
    EXPECT_FALSE(gKeyboard.held(key::Backspace));
  }
}

TEST_F(PressLatch, AHeldKeyIsOnePressAndNeverRepeats) {
  platform::scriptKey(key::W, true);
  pollInput();
  EXPECT_EQ(gKeyboard.pressCount(key::W), 1);
  for (int frame = 0; frame < 3; ++frame) {
    pollInput();
    EXPECT_TRUE(gKeyboard.held(key::W));
    EXPECT_FALSE(gKeyboard.pressed(key::W));
  }
  // Released and pressed again between two polls: a new press while it reads held throughout.
  platform::scriptKey(key::W, false);
  platform::scriptKey(key::W, true);
  pollInput();
  EXPECT_EQ(gKeyboard.pressCount(key::W), 1);
}

TEST_F(PressLatch, AConsumedKeyActsAgainOnItsNextPressEvenWithinOneFrame) {
  platform::scriptKey(key::Escape, true);
  pollInput();
  consumeHeldInput();
  pollInput();
  EXPECT_FALSE(gKeyboard.held(key::Escape));
  platform::scriptKey(key::Escape, false);
  platform::scriptKey(key::Escape, true);
  pollInput();
  EXPECT_TRUE(gKeyboard.pressed(key::Escape));
}

TEST_F(PressLatch, ControllerPressesBetweenTwoPollsCountEachOnce) {
  for (int i = 0; i < 2; ++i) {
    platform::scriptControllerButton(10, true);
    platform::scriptControllerButton(10, false);
  }
  pollInput();
  EXPECT_EQ(gController.presses[10], 2);
  EXPECT_NE(gController.buttons[10], 0);
  pollInput();
  EXPECT_EQ(gController.presses[10], 0);
  EXPECT_EQ(gController.buttons[10], 0);
}

// The window layer takes its toggle: the game sees neither the press nor the held key, until
// the key is released and pressed again without Alt.
TEST_F(PressLatch, TheWindowToggleKeysReachNoScreen) {
  const int togglesBefore = platform::windowToggles();
  platform::scriptKey(kLeftAlt, true);
  platform::scriptKey(key::Enter, true);
  pollInput();
  EXPECT_FALSE(gKeyboard.pressed(key::Enter));
  EXPECT_FALSE(gKeyboard.held(key::Enter));
  platform::scriptKey(kLeftAlt, false);
  pollInput();
  EXPECT_FALSE(gKeyboard.held(key::Enter));  // still held from the toggle
  platform::scriptKey(key::Enter, false);
  tap(kF11);
  pollInput();
  EXPECT_FALSE(gKeyboard.pressed(kF11));
  EXPECT_EQ(platform::windowToggles(), togglesBefore + 2);
  tap(key::Enter);
  pollInput();
  EXPECT_TRUE(gKeyboard.pressed(key::Enter));
}

TEST_F(PressLatch, TextFromAKeyHeldSinceItsPressWasConsumedIsLeftOut) {
  platform::scriptKey(key::W, true);
  pollInput();
  consumeHeldInput();
  // The system's auto-repeat types while the key stays held; a new key types as usual.
  platform::noteKeyRepeat(key::W);
  platform::noteTextInput("w", platform::lastKey());
  platform::scriptKey(key::A, true);
  platform::noteTextInput("A", platform::lastKey());
  platform::scriptText("é");
  pollInput();
  EXPECT_EQ(typedText(), "Aé");
  pollInput();
  EXPECT_EQ(typedText(), "");
}

}  // namespace
