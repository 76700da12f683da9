// Typing the pilot's name for the high-score lists: text from the system's text input, Enter and
// Backspace by their keys.
#include <gtest/gtest.h>

#include <string>

#include "frontend/survival_result_name.h"
#include "platform/keyboard.h"

namespace {

std::string typed(const NameBuffer& name) { return std::string(name.view()); }

// A font with a glyph for every printable ASCII character (32..126), as the game's fonts have.
GlyphTable asciiFont() {
  GlyphTable table;
  table.count = 127 - kFirstGlyphCode;
  for (int i = 0; i < table.count; ++i) table.glyphs[std::size_t(i)] = {kFirstGlyphCode + i, 0, 0, 10, 10};
  return table;
}

TEST(NameEntry, ThirteenCharactersKeepTheFirstTwelve) {
  NameBuffer name;
  EXPECT_EQ(typeNameText(name, "qwertyuiopqw", asciiFont()), NameKeyResult::Edited);
  EXPECT_EQ(typeNameText(name, "a", asciiFont()), NameKeyResult::Unchanged);
  EXPECT_EQ(typed(name), "qwertyuiopqw");
}

TEST(NameEntry, BackspaceDropsTheLastCharacterAndDoesNothingOnAnEmptyName) {
  NameBuffer name;
  EXPECT_EQ(typeNameKey(name, key::Backspace), NameKeyResult::Unchanged);
  typeNameText(name, "a1", asciiFont());
  EXPECT_EQ(typeNameKey(name, key::Backspace), NameKeyResult::Edited);
  EXPECT_EQ(typed(name), "a");
  // A full name makes room again.
  typeNameText(name, std::string(20, 'a'), asciiFont());
  typeNameKey(name, key::Backspace);
  typeNameText(name, "1", asciiFont());
  EXPECT_EQ(typed(name), "aaaaaaaaaaa1");
}

// Keys type nothing by themselves: Shift, arrows and function keys add nothing, and letters come
// only as the text the system makes of them.
TEST(NameEntry, KeysWithoutTextAddNothing) {
  for (int code : {key::LeftShift, key::Up, key::Right, key::F1, key::Escape, key::Space, key::A}) {
    NameBuffer name;
    typeNameText(name, "Ace", asciiFont());
    EXPECT_EQ(typeNameKey(name, code), NameKeyResult::Unchanged) << code;
    EXPECT_EQ(typed(name), "Ace") << code;
  }
}

TEST(NameEntry, TextComesOutAsTypedAndCharactersTheFontLacksAreRefused) {
  struct Case {
    const char* text;
    const char* kept;
  };
  const Case cases[] = {
      {"Ace Pilot", "Ace Pilot"},  // capitals and spaces as typed
      {"Zo\xC3\xAB!", "Zo!"},      // an accented letter the font has no glyph for
      {"\xE2\x82\xAC"
       "5",
       "5"},  // a euro sign: no glyph
      {"a\xFF"
       "b",
       "ab"},            // not UTF-8
      {"x\x01y", "xy"},  // a control character
  };
  for (const Case& c : cases) {
    NameBuffer name;
    typeNameText(name, c.text, asciiFont());
    EXPECT_EQ(typed(name), c.kept) << c.text;
  }
}

TEST(NameEntry, TheLastNameIsOfferedSelected) {
  NameBuffer keep;
  typeNameText(keep, "Old Name", asciiFont());
  offerLastName(keep);
  EXPECT_EQ(typeNameKey(keep, key::Enter), NameKeyResult::Confirmed);
  EXPECT_EQ(typed(keep), "Old Name");

  NameBuffer replace;
  typeNameText(replace, "Old Name", asciiFont());
  offerLastName(replace);
  typeNameText(replace, "New", asciiFont());
  EXPECT_EQ(typed(replace), "New");

  NameBuffer clear;
  typeNameText(clear, "Old Name", asciiFont());
  offerLastName(clear);
  EXPECT_EQ(typeNameKey(clear, key::Backspace), NameKeyResult::Edited);
  EXPECT_EQ(typed(clear), "");
  typeNameText(clear, "Z", asciiFont());
  EXPECT_EQ(typed(clear), "Z");
}

TEST(NameEntry, EnterConfirmsAndEscapeIsIgnored) {
  NameBuffer name;
  typeNameText(name, "a", asciiFont());
  EXPECT_EQ(typeNameKey(name, key::Escape), NameKeyResult::Unchanged);
  EXPECT_EQ(typeNameKey(name, key::Enter), NameKeyResult::Confirmed);
  EXPECT_EQ(typed(name), "a");
}

}  // namespace
