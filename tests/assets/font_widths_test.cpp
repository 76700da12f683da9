/*
 * Checks the font width table from its text form to its use in placing a line of text.
 * parseFontWidths reads a count and then five numbers per glyph: code, x, y, width and height. It
 * keeps the whole entries it managed to read and can also report the first fault through an
 * optional string. glyphFor and textOrigin then work on the parsed table, so their tests build one
 * from a short text.
 */
#include <gtest/gtest.h>

#include <string>

#include "assets/font_widths.h"
#include "assets/text.h"

namespace {

void expectGlyph(const GlyphTable& table, int index, Glyph expected) {
  // The table is indexed by position, not by glyph code, so the entry coded 65 below is still
  // found at index 0.
  const Glyph& glyph = table.glyphs[std::size_t(index)];
  EXPECT_EQ(glyph.code, expected.code) << index;
  EXPECT_FLOAT_EQ(glyph.x, expected.x) << index;
  EXPECT_FLOAT_EQ(glyph.y, expected.y) << index;
  EXPECT_FLOAT_EQ(glyph.w, expected.w) << index;
  EXPECT_FLOAT_EQ(glyph.h, expected.h) << index;
}

TEST(FontWidths, ReadsEntriesSeparatedByAnyWhiteSpace) {
  // The same two entries each time, with different separators and number spellings: tabs, CR LF,
  // blank lines, "8.0" and "+6" must make no difference.
  for (const char* text : {"2 0 0 0 8 16 1 8 0 6 16", "2\n0 0 0 8 16\n1 8 0 6 16\n", "2\r\n0\t0 0\t8 16\r\n1 8 0 6 16",
                           "  2   0  0   0 8\n\n16\t\t1 8.0 0 +6 16.0  "}) {
    const GlyphTable table = parseFontWidths(text);
    ASSERT_EQ(table.count, 2) << text;
    expectGlyph(table, 0, {0, 0, 0, 8, 16});
    expectGlyph(table, 1, {1, 8, 0, 6, 16});
  }
  expectGlyph(parseFontWidths("1 65 12.5 3.25 7.75 15.5"), 0, {65, 12.5f, 3.25f, 7.75f, 15.5f});
}

TEST(FontWidths, KeepsOnlyCompleteEntriesAndNeverMoreThanTheTableHolds) {
  // Declares and supplies 150 entries, more than kMaxGlyphs. Each entry's code equals its
  // position, so the last one kept can be recognised below.
  std::string many = "150";
  for (int i = 0; i < 150; ++i) {
    many += ' ';
    many += std::to_string(i);
    many += " 1 2 3 4";
  }
  const struct {
    std::string text;
    int count;
  } cases[] = {
      {many, kMaxGlyphs},
      {"5 0 0 0 8 16 1 8 0 6 16 2 14 0", 2},     // ends early, inside the third entry
      {"3 0 0 0 8 16 1 8 x 6 16 2 1 1 1 1", 1},  // a token that is not a number ends the table
      {"-4 0 0 0 8 16", 0},
      {"", 0},
      {"abc", 0},
  };
  for (const auto& c : cases) {
    const GlyphTable table = parseFontWidths(c.text);
    EXPECT_EQ(table.count, c.count) << c.text.substr(0, 40);
  }
  // The last slot must hold the entry of the same number: the surplus is dropped from the end and
  // does not overwrite earlier glyphs.
  expectGlyph(parseFontWidths(many), kMaxGlyphs - 1, {kMaxGlyphs - 1, 1, 2, 3, 4});
}

// A width file that is not whole (it would leave characters without glyphs) says what is wrong.
TEST(FontWidths, SaysWhatKeepsAFileFromBeingWhole) {
  // Entries are numbered from 1 in the messages. The count is checked as a whole token, so "12abc"
  // is no number, and its range is checked before any entry is looked at.
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"2 0 0 0 8 16 1 8 0 6 16", ""},
      {"1 0 0 0 8 16 1 8 0 6 16", ""},  // entries past the count are not read
      {"", "the entry count is missing or not a number"},
      {"12abc 0 0 0 8 16", "the entry count is missing or not a number"},
      {"0", "the entry count is 0, not 1 to 100"},
      {"-4 0 0 0 8 16", "the entry count is -4, not 1 to 100"},
      {"101 0 0 0 8 16", "the entry count is 101, not 1 to 100"},
      {"5 0 0 0 8 16 1 8 0 6 16 2 14 0", "entry 3 of 5 is missing or not five numbers"},
      {"3 0 0 0 8 16 1 8 x 6 16 2 1 1 1 1", "entry 2 of 3 is missing or not five numbers"},
  };
  for (const auto& c : cases) {
    // A whole file must clear the string, so it starts with text that would otherwise remain and
    // fail the comparison.
    std::string fault = "stale";
    parseFontWidths(c.text, &fault);
    EXPECT_EQ(fault, c.fault) << c.text;
  }
}

TEST(FontWidths, GivesGlyphsOnlyToTheCharactersTheTableCovers) {
  const GlyphTable table = parseFontWidths("2 0 0 0 8 16 1 8 0 6 16");
  // The space, character 32, is glyph 0 and later characters follow in order. With two glyphs the
  // table ends at '!', so '"' has none, and neither does 31, just below the space.
  EXPECT_EQ(glyphFor(table, ' '), &table.glyphs[0]);
  EXPECT_EQ(glyphFor(table, '!'), &table.glyphs[1]);
  EXPECT_EQ(glyphFor(table, '"'), nullptr);
  EXPECT_EQ(glyphFor(table, 31), nullptr);
  EXPECT_EQ(glyphFor(table, 255), nullptr);
}

TEST(TextPlacement, FollowsTheFontArithmeticIncludingTheScaledGapTerm) {
  // Space 8 x 16 (half height 8), '!' 10 wide, '"' 20 wide.
  const GlyphTable table = parseFontWidths("3 0 0 0 8 16 1 0 0 10 16 2 0 0 20 16");
  // The line's width is scale * (sum of widths + scale * (glyphs - 1)), so the one-unit gap is
  // scaled twice. Two glyphs at scale 2 give 2 * (30 + 2) = 64, and centring moves x back by 32 to
  // 68. Three at scale 0.5 give 0.5 * (30 + 1) = 15.5. Vertical centring lowers y by scale * 8:
  // 42, 34 and 46 for scales 1, 2 and 0.5.
  const struct {
    const char* what;
    const char* text;
    float scale;
    HorizontalPlacement horizontal;
    VerticalPlacement vertical;
    float x, y;
  } cases[] = {
      {"left, bottom", "!\"", 1, HorizontalPlacement::Start, VerticalPlacement::Bottom, 100, 50},
      {"left, centred", "!\"", 2, HorizontalPlacement::Start, VerticalPlacement::Centre, 100, 50 - 16},
      {"right edge at x", "!", 1, HorizontalPlacement::End, VerticalPlacement::Centre, 100 - 10, 42},
      {"right, two glyphs", "!\"", 1, HorizontalPlacement::End, VerticalPlacement::Centre, 100 - 31, 42},
      {"centred", "!\"", 1, HorizontalPlacement::Centre, VerticalPlacement::Centre, 100 - 15.5f, 42},
      {"centred, scale 2", "!\"", 2, HorizontalPlacement::Centre, VerticalPlacement::Centre, 100 - 2 * (15 + 1), 34},
      {"right, scale 0.5", "!!!", 0.5f, HorizontalPlacement::End, VerticalPlacement::Centre, 100 - 0.5f * (30 + 1), 46},
  };
  for (const auto& c : cases) {
    // All cases share the anchor (100, 50), which the expected origins are written against.
    const TextOrigin origin = textOrigin(table, c.text, 100, 50, c.scale, c.horizontal, c.vertical);
    EXPECT_FLOAT_EQ(origin.x, c.x) << c.what;
    EXPECT_FLOAT_EQ(origin.y, c.y) << c.what;
  }
}

}  // namespace
