// Typing the pilot's name for the high-score lists, key by key.
#include <gtest/gtest.h>

#include <string>

#include "core/keyboard_state.h"
#include "frontend/survival_result_name.h"

namespace {

constexpr int kEscape = 1, kBackspace = 14, kEnter = 28, kLeftShift = 42, kSpace = 57, kF1 = 59, kUp = 200;
constexpr int kA = 30, kQ = 16, kOne = 2;

std::string typed(const NameBuffer& name) { return std::string(name.view()); }

KeyboardState keyboardWith(std::initializer_list<int> held) {
  unsigned char raw[KeyboardState::CodeCount] = {};
  for (int code : held) raw[code] = 0x80;
  KeyboardState keyboard;
  keyboard.update(raw);
  return keyboard;
}

TEST(NameEntry, ThirteenLettersKeepTheFirstTwelve) {
  const KeyboardState keys = keyboardWith({});
  NameBuffer name;
  for (int k = 0; k < 12; ++k) EXPECT_EQ(typeNameKey(name, kQ + k % 10, keys), NameKeyResult::Edited);
  EXPECT_EQ(typeNameKey(name, kA, keys), NameKeyResult::Unchanged);
  EXPECT_EQ(typed(name), "qwertyuiopqw");
}

TEST(NameEntry, BackspaceDropsTheLastCharacterAndDoesNothingOnAnEmptyName) {
  const KeyboardState keys = keyboardWith({});
  NameBuffer name;
  EXPECT_EQ(typeNameKey(name, kBackspace, keys), NameKeyResult::Unchanged);
  EXPECT_EQ(typed(name), "");
  typeNameKey(name, kA, keys);
  typeNameKey(name, kOne, keys);
  EXPECT_EQ(typeNameKey(name, kBackspace, keys), NameKeyResult::Edited);
  EXPECT_EQ(typed(name), "a");
  // A full name makes room again.
  for (int k = 0; k < 20; ++k) typeNameKey(name, kA, keys);
  typeNameKey(name, kBackspace, keys);
  typeNameKey(name, kOne, keys);
  EXPECT_EQ(typed(name), "aaaaaaaaaaa1");
}

struct KeyCase {
  int code;
  bool shift;
  const char* appended;
};

TEST(NameEntry, EachKeyAppendsItsCharacterAndKeysWithoutOneAppendABar) {
  const KeyCase cases[] = {
      {kA, false, "a"},         {kA, true, "A"},   {kOne, false, "1"}, {kSpace, false, " "},
      {kLeftShift, false, "|"}, {kUp, false, "|"}, {kF1, false, "|"},
  };
  for (const KeyCase& c : cases) {
    NameBuffer name;
    EXPECT_EQ(typeNameKey(name, c.code, c.shift ? keyboardWith({kLeftShift}) : keyboardWith({})), NameKeyResult::Edited)
        << c.code;
    EXPECT_EQ(typed(name), c.appended) << c.code;
  }
}

TEST(NameEntry, EnterConfirmsAndEscapeIsIgnored) {
  const KeyboardState keys = keyboardWith({});
  NameBuffer name;
  typeNameKey(name, kA, keys);
  EXPECT_EQ(typeNameKey(name, kEscape, keys), NameKeyResult::Unchanged);
  EXPECT_EQ(typeNameKey(name, kEnter, keys), NameKeyResult::Confirmed);
  EXPECT_EQ(typed(name), "a");
}

}  // namespace
