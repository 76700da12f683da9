#include <gtest/gtest.h>

#include <vector>

#include "core/controller_state.h"
#include "core/keyboard_state.h"

namespace {

constexpr int KeyW = 17, KeyS = 31, KeyA = 30, KeyD = 32;
constexpr int KeyEscape = 1, KeyQ = 16, KeyLeftShift = 42, KeyRightShift = 54, KeyEnter = 28;
constexpr int KeyUp = 200, KeyLeft = 203, KeyRight = 205, KeyDown = 208;

// Polls a keyboard with exactly the given keys down.
void poll(KeyboardState& keyboard, const std::vector<int>& down) {
  unsigned char raw[KeyboardState::CodeCount] = {};
  for (int code : down) raw[code] = 0x80;
  keyboard.update(raw);
}

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { gController = platform::ControllerState{}; }
  void TearDown() override { gController = platform::ControllerState{}; }
  KeyboardState keyboard;
};

TEST_F(KeyboardTest, StartsWithNoKeysAndTheWasdBindings) {
  for (int code = 0; code < KeyboardState::CodeCount; ++code) ASSERT_FALSE(keyboard.held(code)) << code;
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), KeyW);
  EXPECT_EQ(keyboard.binding(MoveKey::Back), KeyS);
  EXPECT_EQ(keyboard.binding(MoveKey::Left), KeyA);
  EXPECT_EQ(keyboard.binding(MoveKey::Right), KeyD);
}

TEST_F(KeyboardTest, APressIsSeenOnlyInThePollItStarts) {
  poll(keyboard, {KeyEscape});
  EXPECT_TRUE(keyboard.pressed(KeyEscape));
  poll(keyboard, {KeyEscape});
  EXPECT_TRUE(keyboard.held(KeyEscape));
  EXPECT_FALSE(keyboard.pressed(KeyEscape));
  poll(keyboard, {});
  EXPECT_FALSE(keyboard.pressed(KeyEscape));
  poll(keyboard, {KeyEscape});
  EXPECT_TRUE(keyboard.pressed(KeyEscape));
  EXPECT_FALSE(keyboard.pressed(-1));
  EXPECT_FALSE(keyboard.pressed(KeyboardState::CodeCount));
}

TEST_F(KeyboardTest, OnlyTheHighBitMeansDown) {
  unsigned char raw[KeyboardState::CodeCount] = {};
  raw[KeyQ] = 0x7F;
  raw[KeyEnter] = 0xFF;
  keyboard.update(raw);
  EXPECT_FALSE(keyboard.held(KeyQ));
  EXPECT_TRUE(keyboard.held(KeyEnter));
}

TEST_F(KeyboardTest, ShiftFollowsEitherShiftKey) {
  poll(keyboard, {KeyLeftShift});
  EXPECT_TRUE(keyboard.shiftHeld());
  poll(keyboard, {KeyRightShift});
  EXPECT_TRUE(keyboard.shiftHeld());
  poll(keyboard, {KeyQ});
  EXPECT_FALSE(keyboard.shiftHeld());
}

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

INSTANTIATE_TEST_SUITE_P(Cases, Movement,
                         ::testing::Values(MovementCase{{}, 0, 0, false, false, false, false},
                                           MovementCase{{KeyW, KeyA}, 0, 0, true, false, true, false},
                                           MovementCase{{KeyS, KeyD}, 0, 0, false, true, false, true},
                                           MovementCase{
                                               {KeyUp, KeyDown, KeyLeft, KeyRight}, 0, 0, true, true, true, true},
                                           MovementCase{{KeyW, KeyUp}, 0, 0, true, false, false, false},
                                           // Turning counts the threshold itself, thrust needs to pass it.
                                           MovementCase{{}, 100, -100, false, false, false, true},
                                           MovementCase{{}, -100, 100, false, false, true, false},
                                           MovementCase{{}, 99, -101, true, false, false, false},
                                           MovementCase{{}, -99, 101, false, true, false, false},
                                           MovementCase{{}, 1000, -1000, true, false, false, true}));

TEST_F(KeyboardTest, CaptureTakesTheLowestKeyThatTypesACharacter) {
  poll(keyboard, {KeyLeftShift, KeyUp, KeyQ, 44});  // Shift, up arrow, Q, Z
  EXPECT_TRUE(keyboard.captureForward());
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), KeyQ);
  poll(keyboard, {KeyEnter});
  EXPECT_TRUE(keyboard.captureRight());
  EXPECT_EQ(keyboard.binding(MoveKey::Right), KeyEnter);
  poll(keyboard, {KeyEnter});
  EXPECT_TRUE(keyboard.rightHeld());
  EXPECT_FALSE(keyboard.forwardHeld());
}

TEST_F(KeyboardTest, CaptureWithOnlyShiftOrArrowsBindsNothing) {
  poll(keyboard, {KeyLeftShift, KeyRightShift, KeyUp, KeyDown, KeyLeft, KeyRight, KeyEscape});
  EXPECT_FALSE(keyboard.captureForward());
  EXPECT_FALSE(keyboard.captureBack());
  EXPECT_FALSE(keyboard.captureLeft());
  EXPECT_FALSE(keyboard.captureRight());
  EXPECT_EQ(keyboard.binding(MoveKey::Forward), KeyW);
  EXPECT_EQ(keyboard.binding(MoveKey::Back), KeyS);
  EXPECT_EQ(keyboard.binding(MoveKey::Left), KeyA);
  EXPECT_EQ(keyboard.binding(MoveKey::Right), KeyD);
}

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
  KeyboardState keyboard;
  EXPECT_EQ(keyboard.charFor(c.code, false), c.charPlain);
  EXPECT_EQ(keyboard.charFor(c.code, true), c.charUpper);
  EXPECT_EQ(keyboard.keyName(c.code, false), c.nameLower);
  EXPECT_EQ(keyboard.keyName(c.code, true), c.nameUpper);
  poll(keyboard, {KeyLeftShift});
  EXPECT_EQ(keyboard.charFor(c.code, false), c.charUpper);
  EXPECT_EQ(keyboard.charFor(c.code, true), c.charUpper);
  EXPECT_EQ(keyboard.keyName(c.code, false), c.nameShift);
  EXPECT_EQ(keyboard.keyName(c.code, true), c.nameShift);
}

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
