/*
 * Checks font loading and text placement by printing text and reading the drawn polygons back. The
 * fixture writes a width file and a sheet for both fonts into a fresh data directory. The
 * placement tests then load them into fonts_, print inside captureFeedback and pass the polygons
 * to glyphBoxes, which gives one box per glyph to compare with positions worked out from kWidths.
 * The last test breaks the width files instead and expects loadFonts to end the process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "asset_fixtures.h"
#include "asset_gl.h"
#include "assets/font.h"
#include "assets/text.h"
#include "platform/data_files.h"

namespace {

using asset_fixtures::Bytes;
using asset_fixtures::captureFeedback;
using asset_fixtures::Extent;
using asset_fixtures::FeedbackPolygon;
using asset_fixtures::writeFile;

// Space 8 x 16, then '!', '"' and '#' of widths 6, 10 and 20, side by side on a 64 x 32 sheet.
constexpr const char* kWidths = "4\n0 0 0 8 16\n1 8 0 6 16\n2\t14 16 10 16\n3   24 16 20 16\n";

// The glyphs drawn, left to right: polygons whose extents overlap belong to one glyph.
std::vector<Extent> glyphBoxes(const std::vector<FeedbackPolygon>& polygons) {
  std::vector<Extent> boxes;
  for (const FeedbackPolygon& polygon : polygons) boxes.push_back(asset_fixtures::extentOf({polygon}));
  // The merge below compares a box with the last glyph only, so the boxes must come in order of
  // their left edges.
  std::sort(boxes.begin(), boxes.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });
  std::vector<Extent> glyphs;
  for (const Extent& box : boxes) {
    // Strictly less, so boxes that merely touch stay apart. Two polygons from 10 to 16 merge into
    // one glyph; a box starting at 17 opens the next, since 17 < 16 is false.
    if (!glyphs.empty() && box.left < glyphs.back().right) {
      glyphs.back() = {std::min(glyphs.back().left, box.left), std::max(glyphs.back().right, box.right),
                       std::min(glyphs.back().bottom, box.bottom), std::max(glyphs.back().top, box.top)};
      continue;
    }
    glyphs.push_back(box);
  }
  return glyphs;
}

void expectBox(const Extent& box, float left, float right, float bottom, float top) {
  EXPECT_FLOAT_EQ(box.left, left);
  EXPECT_FLOAT_EQ(box.right, right);
  EXPECT_FLOAT_EQ(box.bottom, bottom);
  EXPECT_FLOAT_EQ(box.top, top);
}

class FontText : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = asset_fixtures::freshDataDirectory("fonts");
    platform::setDataDirectory(dir_);
    Bytes sheet = asset_fixtures::tgaHeader(2, 64, 32, 24);
    sheet.insert(sheet.end(), 64 * 32 * 3, 255);
    // Both fonts get the same widths and sheet, so the expected boxes depend on the print function
    // and not on the font chosen.
    for (const char* name : {"vs1font", "small vsfont"}) {
      writeFile(dir_ + "/Pics/" + name + ".txt", std::string_view(kWidths));
      writeFile(dir_ + "/Pics/" + name + ".tga", sheet);
    }
    asset_fixtures::beginView();
  }
  // The width file test calls loadFonts only in child processes, so there releaseFonts gets a set
  // that was never loaded.
  void TearDown() override { releaseFonts(fonts_); }

  std::string dir_;
  FontSet fonts_;
};

TEST_F(FontText, LoadsBothFontsWithTheirSheets) {
  loadFonts(fonts_);
  for (const Font& font : fonts_.fonts) {
    EXPECT_EQ(font.table.count, 4);
    EXPECT_NE(font.sheet.name, 0u);
    EXPECT_EQ(font.sheet.width, 64);
  }
}

TEST_F(FontText, PrintLeftPutsGlyphsSevenUnitsApartWithBottomsOnY) {
  loadFonts(fonts_);
  // The pen moves by the glyph's width plus one unit: '!' is 6 wide, so the second starts at 10 +
  // 7 = 17. Here y is the bottom edge, giving 20 to 36 for a height of 16.
  const auto polygons = captureFeedback([&] { printLeft(fonts_, SmallFont, 10, 20, 1.0f, "%s", "!!"); });
  const std::vector<Extent> glyphs = glyphBoxes(polygons);
  ASSERT_EQ(glyphs.size(), 2u);
  expectBox(glyphs[0], 10, 16, 20, 36);
  expectBox(glyphs[1], 17, 23, 20, 36);
  // The cell of '!' on the 64 x 32 sheet: s from 8/64 to 14/64, t = 0 (first stored row) at the top.
  for (const auto& vertex : polygons.front()) {
    // 13 and 28 are the middle of the first glyph's box (10 to 16, 20 to 36), so they tell left
    // vertices from right and lower from upper whatever order they arrive in.
    EXPECT_FLOAT_EQ(vertex.s, vertex.x < 13 ? 8.0f / 64 : 14.0f / 64);
    EXPECT_FLOAT_EQ(vertex.t, vertex.y < 28 ? 16.0f / 32 : 0.0f);
  }
}

// Unlike printLeft, these variants centre the text on y: 16 units of height at y = 32 span 24 to
// 40. The gap counts in the centred width but not after the last glyph: 10 + 1 + 20 = 31, half of
// which is 15.5.
TEST_F(FontText, PlacesTextByItsVariant) {
  loadFonts(fonts_);
  const struct {
    const char* what;
    std::function<void()> print;
    std::vector<Extent> glyphs;
  } cases[] = {
      {"right edge at x", [&] { printRight(fonts_, LargeFont, 40, 32, 1.0f, "!"); }, {{34, 40, 24, 40}}},
      {"centred: widths 10 and 20 start at x - 15.5",
       [&] { printCentred(fonts_, SmallFont, 40, 32, 1.0f, "\"#"); },
       {{24.5f, 34.5f, 24, 40}, {35.5f, 55.5f, 24, 40}}},
      {"large font, centred", [&] { printCentredLarge(fonts_, 40, 32, 1.0f, "%c", '!'); }, {{37, 43, 24, 40}}},
      {"large font, from x", [&] { printLeftLarge(fonts_, 40, 32, 1.0f, "!"); }, {{40, 46, 24, 40}}},
      // Scale 2: origin x - 2 (12 + 1 * 2 / 2) = 18, glyphs 12 wide, the pen moves 14.
      {"centred at scale 2",
       [&] { printCentredAt(fonts_, SmallFont, 32.0f, 40.0f, 2.0f, "!!"); },
       {{18, 30, 24, 56}, {32, 44, 24, 56}}},
  };
  for (const auto& c : cases) {
    const std::vector<Extent> glyphs = glyphBoxes(captureFeedback(c.print));
    ASSERT_EQ(glyphs.size(), c.glyphs.size()) << c.what;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // A failure inside expectBox reports a line of that helper, so the trace is what names the
      // case.
      SCOPED_TRACE(c.what);
      expectBox(glyphs[i], c.glyphs[i].left, c.glyphs[i].right, c.glyphs[i].bottom, c.glyphs[i].top);
    }
  }
}

// The second '!' must start at 17, as if the bytes between were absent. 0xC8 is negative where
// char is signed, so it also covers a lookup that goes below the first character.
TEST_F(FontText, BytesWithoutAGlyphDrawNothingAndTakeNoSpace) {
  loadFonts(fonts_);
  // 0x01 lies below the font's first character, '$' just past its last glyph.
  const auto polygons = captureFeedback([&] { printLeft(fonts_, LargeFont, 10, 20, 1.0f, "!\x01$\xC8!"); });
  const std::vector<Extent> glyphs = glyphBoxes(polygons);
  ASSERT_EQ(glyphs.size(), 2u);
  expectBox(glyphs[0], 10, 16, 20, 36);
  expectBox(glyphs[1], 17, 23, 20, 36);
}

TEST_F(FontText, TextIsCutAfter255Characters) {
  loadFonts(fonts_);
  // 255 glyphs at 7 units each need far more than 64 units of width, so the view is widened before
  // printing.
  asset_fixtures::beginView(4096, 64);
  const std::string text(300, '!');
  const auto polygons = captureFeedback([&] { printLeft(fonts_, LargeFont, 0, 0, 1.0f, "%s", text.c_str()); });
  const std::vector<Extent> glyphs = glyphBoxes(polygons);
  ASSERT_EQ(glyphs.size(), 255u);
  // The factor 4096 / 64 turns the captured coordinate back into units of the widened view. The
  // 255th glyph starts at 254 * 7 = 1778 and ends at 1784.
  EXPECT_FLOAT_EQ(glyphs.back().right * 4096 / 64, 254 * 7 + 6);
}

TEST_F(FontText, EmptyOrNullTextAndUnknownFontsDrawNothing) {
  loadFonts(fonts_);
  // One capture holds all the calls, so a polygon from any of them fails the test.
  const auto polygons = captureFeedback([&] {
    printCentred(fonts_, LargeFont, 32, 32, 1.0f, "%s", "");
    printCentredLarge(fonts_, 32, 32, 1.0f, nullptr);
    printCentred(fonts_, 2, 32, 32, 1.0f, "!");
    printRight(fonts_, -1, 32, 32, 1.0f, "!");
    printLeftLarge(fonts_, 32, 32, 1.0f, "%c", '\x05');
  });
  EXPECT_TRUE(polygons.empty());
}

// Without its width file a font draws no text at all: a width file that is missing, refused or
// not whole ends the program with a message naming it and what is wrong.
TEST_F(FontText, ABrokenWidthFileEndsTheProgramSayingWhy) {
  // In this style the child starts the test program anew and runs this test again up to the
  // statement being checked, so the file changes in between must be repeatable.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string large = dir_ + "/Pics/vs1font.txt";
  const std::string small = dir_ + "/Pics/small vsfont.txt";
  std::remove(small.c_str());
  EXPECT_EXIT(loadFonts(fonts_), testing::ExitedWithCode(1),
              "Error: Unable to load font width file: Pics/small vsfont.txt \\(no such file\\)");
  // The leading 3 is the entry count and the next five numbers fill entry 1, so the message,
  // counting from one, names entry 2.
  writeFile(small, std::string_view("3 0 0 0 8 16"));
  EXPECT_EXIT(
      loadFonts(fonts_), testing::ExitedWithCode(1),
      "Unable to load font width file: Pics/small vsfont.txt \\(entry 2 of 3 is missing or not five numbers\\)");
  // mkfifo fails on a path that exists, so the good file goes first. A plain open of a FIFO for
  // reading would wait for a writer. The small font's file is still broken here, so naming vs1font
  // also shows that it is read first.
  std::remove(large.c_str());
  ASSERT_EQ(mkfifo(large.c_str(), 0644), 0);
  EXPECT_EXIT(loadFonts(fonts_), testing::ExitedWithCode(1),
              "Unable to load font width file: Pics/vs1font.txt \\(not a regular file but a FIFO\\)");
}

}  // namespace
