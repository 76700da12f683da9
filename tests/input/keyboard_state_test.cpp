/*
 * Checks how raw key states become held keys, fresh presses, movement and text. Each poll hands
 * over a whole array of key bytes, and a press is the difference between that poll and the one
 * before, so the order of polls matters. Movement combines rebindable keys, the fixed arrow keys
 * and the stick in the global controller state, which the fixtures reset so that no deflection
 * leaks between tests. Key capture and the symbol lookups work on the most recent poll too:
 * capture binds a key that is down, and Shift changes the characters and names returned.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/controller_state.h"
#include "core/keyboard_state.h"
#include "platform/keyboard.h"

namespace {

// Polls a keyboard with exactly the given keys down.
void poll(KeyboardState& keyboard, const std::vector<int>& down) {
  // Starts all zero, so a key missing from the list reads as released in this poll even if it was
  // down in the last.
  unsigned char raw[KeyboardState::CodeCount] = {};
  for (int code : down) raw[code] = 0x80;
  keyboard.update(raw);
}

class KeyboardTest : public ::testing::Test {
 protected:
  // The controller state is global and the movement queries read its stick, so a leftover
  // deflection would show up as a held direction.
  void SetUp() override { gController = platform::ControllerState{}; }
  void TearDown() override { gController = platform::ControllerState{}; }
  KeyboardState keyboard;
};

TEST_F(KeyboardTest, StartsWithNoKeysAndTheWasdBindings) {
  // No poll has run yet, so this covers the state straight after construction.
  for (int code = 0; code < KeyboardState::CodeCount; ++code) ASSERT_FALSE(keyboard.held(code)) << code;
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), key::W);
  EXPECT_EQ(keyboard.binding(MoveKey::Back), key::S);
  EXPECT_EQ(keyboard.binding(MoveKey::Left), key::A);
  EXPECT_EQ(keyboard.binding(MoveKey::Right), key::D);
}

// A press needs the key down in this poll and up in the previous one. Escape held through a second
// poll is held but not pressed, and it counts again only after a poll without it.
TEST_F(KeyboardTest, APressIsSeenOnlyInThePollItStarts) {
  poll(keyboard, {key::Escape});
  EXPECT_TRUE(keyboard.pressed(key::Escape));
  poll(keyboard, {key::Escape});
  EXPECT_TRUE(keyboard.held(key::Escape));
  EXPECT_FALSE(keyboard.pressed(key::Escape));
  poll(keyboard, {});
  EXPECT_FALSE(keyboard.pressed(key::Escape));
  poll(keyboard, {key::Escape});
  EXPECT_TRUE(keyboard.pressed(key::Escape));
  // Codes just outside the table on either side, -1 and CodeCount, must answer false instead of
  // reading past the array.
  EXPECT_FALSE(keyboard.pressed(-1));
  EXPECT_FALSE(keyboard.pressed(KeyboardState::CodeCount));
}

TEST_F(KeyboardTest, OnlyTheHighBitMeansDown) {
  unsigned char raw[KeyboardState::CodeCount] = {};
  // 0x7F sets every bit except the high one, so a plain test for nonzero would wrongly report Q as
  // down.
  raw[key::Q] = 0x7F;
  raw[key::Enter] = 0xFF;
  keyboard.update(raw);
  EXPECT_FALSE(keyboard.held(key::Q));
  EXPECT_TRUE(keyboard.held(key::Enter));
}

TEST_F(KeyboardTest, ShiftFollowsEitherShiftKey) {
  poll(keyboard, {key::LeftShift});
  EXPECT_TRUE(keyboard.shiftHeld());
  poll(keyboard, {key::RightShift});
  EXPECT_TRUE(keyboard.shiftHeld());
  poll(keyboard, {key::Q});
  EXPECT_FALSE(keyboard.shiftHeld());
}

// One poll's input, the keys down and the stick position, with the four directions it should
// report.
struct MovementCase {
  std::vector<int> keys;
  int stickX, stickY;
  bool forward, back, left, right;
};

void PrintTo(const MovementCase& c, std::ostream* os) {
  *os << "keys";
  for (int code : c.keys) *os << ' ' << code;
  *os << " stick " << c.stickX << ", " << c.stickY;
}

class Movement : public ::testing::TestWithParam<MovementCase> {
 protected:
  // This suite does not derive from KeyboardTest, so it needs its own reset of the stick values
  // its cases set.
  void TearDown() override { gController = platform::ControllerState{}; }
};

TEST_P(Movement, KeysArrowsAndStickThresholds) {
  const MovementCase& c = GetParam();
  KeyboardState keyboard;
  gController.x = c.stickX;
  gController.y = c.stickY;
  poll(keyboard, c.keys);
  EXPECT_EQ(keyboard.forwardHeld(), c.forward);
  EXPECT_EQ(keyboard.backHeld(), c.back);
  EXPECT_EQ(keyboard.leftHeld(), c.left);
  EXPECT_EQ(keyboard.rightHeld(), c.right);
}

// Negative y is forward. At (100, -100) the stick turns right without thrust, at (99, -101) it
// thrusts forward without turning. Opposite directions do not cancel: all four arrows together
// report all four directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, Movement,
    ::testing::Values(MovementCase{{}, 0, 0, false, false, false, false},
                      MovementCase{{key::W, key::A}, 0, 0, true, false, true, false},
                      MovementCase{{key::S, key::D}, 0, 0, false, true, false, true},
                      MovementCase{{key::Up, key::Down, key::Left, key::Right}, 0, 0, true, true, true, true},
                      MovementCase{{key::W, key::Up}, 0, 0, true, false, false, false},
                      // Turning counts the threshold itself, thrust needs to pass it.
                      MovementCase{{}, 100, -100, false, false, false, true},
                      MovementCase{{}, -100, 100, false, false, true, false},
                      MovementCase{{}, 99, -101, true, false, false, false},
                      MovementCase{{}, -99, 101, false, true, false, false},
                      MovementCase{{}, 1000, -1000, true, false, false, true}));

TEST_F(KeyboardTest, CaptureTakesTheLowestKeyThatTypesACharacter) {
  // Q has code 16 and Z has 44, so Q wins as the lower of the two keys that type something; Shift
  // and the up arrow are passed over.
  poll(keyboard, {key::LeftShift, key::Up, key::Q, 44});  // Shift, up arrow, Q, Z
  EXPECT_TRUE(keyboard.captureForward());
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), key::Q);
  // Enter can be bound because the character table gives it "+".
  poll(keyboard, {key::Enter});
  EXPECT_TRUE(keyboard.captureRight());
  EXPECT_EQ(keyboard.binding(MoveKey::Right), key::Enter);
  poll(keyboard, {key::Enter});
  EXPECT_TRUE(keyboard.rightHeld());
  // Forward moved from W to Q, and neither Q nor the up arrow is down in this poll.
  EXPECT_FALSE(keyboard.forwardHeld());
}

TEST_F(KeyboardTest, CaptureWithOnlyShiftOrArrowsBindsNothing) {
  // Escape is passed over as well, since it types no character. A capture that finds nothing
  // returns false and must leave the old binding in place.
  poll(keyboard, {key::LeftShift, key::RightShift, key::Up, key::Down, key::Left, key::Right, key::Escape});
  EXPECT_FALSE(keyboard.captureForward());
  EXPECT_FALSE(keyboard.captureBack());
  EXPECT_FALSE(keyboard.captureLeft());
  EXPECT_FALSE(keyboard.captureRight());
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), key::W);
  EXPECT_EQ(keyboard.binding(MoveKey::Back), key::S);
  EXPECT_EQ(keyboard.binding(MoveKey::Left), key::A);
  EXPECT_EQ(keyboard.binding(MoveKey::Right), key::D);
}

// The text "|" stands for a key without a character. Characters and names differ under Shift: code
// 2 keeps the character "1" but gets the name "!".
struct SymbolCase {
  int code;
  const char* charPlain;  // charFor(code, false) without shift
  const char* charUpper;  // charFor(code, true) without shift; with shift for either flag
  const char* nameLower;  // keyName(code, false) without shift
  const char* nameUpper;  // keyName(code, true) without shift
  const char* nameShift;  // keyName(code, either) with shift
};

void PrintTo(const SymbolCase& c, std::ostream* os) { *os << "code " << c.code; }

class Symbols : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(Symbols, CharForAndKeyNameTables) {
  const SymbolCase& c = GetParam();
  // A new keyboard has no key down, so the first four checks run without Shift.
  KeyboardState keyboard;
  EXPECT_EQ(keyboard.charFor(c.code, false), c.charPlain);
  EXPECT_EQ(keyboard.charFor(c.code, true), c.charUpper);
  EXPECT_EQ(keyboard.keyName(c.code, false), c.nameLower);
  EXPECT_EQ(keyboard.keyName(c.code, true), c.nameUpper);
  // From here Shift is held and overrides the flag: passing false or true must give the same
  // result.
  poll(keyboard, {key::LeftShift});
  EXPECT_EQ(keyboard.charFor(c.code, false), c.charUpper);
  EXPECT_EQ(keyboard.charFor(c.code, true), c.charUpper);
  EXPECT_EQ(keyboard.keyName(c.code, false), c.nameShift);
  EXPECT_EQ(keyboard.keyName(c.code, true), c.nameShift);
}

// Enter has the character "+" throughout, but its name is "=" until the flag or Shift makes it
// "+". The codes -5 and 300 lie outside the table and must give "|", just like unmapped codes
// within it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Symbols,
    ::testing::Values(SymbolCase{2, "1", "1", "1", "1", "!"}, SymbolCase{7, "6", "6", "6", "6", "^"},
                      SymbolCase{10, "9", "9", "9", "9", "("}, SymbolCase{11, "0", "0", "0", "0", ")"},
                      SymbolCase{12, "|", "|", "|", "|", "|"},  // minus key: no character
                      SymbolCase{14, "-", "-", "-", "-", "-"},  // Backspace
                      SymbolCase{28, "+", "+", "=", "+", "+"},  // Enter
                      SymbolCase{57, " ", " ", " ", " ", " "},  // Space
                      SymbolCase{16, "q", "Q", "q", "Q", "Q"}, SymbolCase{25, "p", "P", "p", "P", "P"},
                      SymbolCase{26, "|", "|", "|", "|", "|"},  // bracket after P
                      SymbolCase{30, "a", "A", "a", "A", "A"}, SymbolCase{38, "l", "L", "l", "L", "L"},
                      SymbolCase{39, "|", "|", "|", "|", "|"},  // semicolon
                      SymbolCase{44, "z", "Z", "z", "Z", "Z"}, SymbolCase{50, "m", "M", "m", "M", "M"},
                      SymbolCase{51, "|", "|", "|", "|", "|"},  // comma
                      SymbolCase{0, "|", "|", "|", "|", "|"}, SymbolCase{1, "|", "|", "|", "|", "|"},
                      SymbolCase{200, "|", "|", "|", "|", "|"}, SymbolCase{255, "|", "|", "|", "|", "|"},
                      SymbolCase{-5, "|", "|", "|", "|", "|"}, SymbolCase{300, "|", "|", "|", "|", "|"}));

}  // namespace
