/*
 * Builds the mission of every campaign row and checks that its briefing matches the expected title
 * and line count and fits the space on screen. The suite loads the small font's widths once, and
 * briefingOf then runs setupLevel on a throwaway game and ship table to get the lines.
 * expectLinesFit measures each line with those widths, so the font must be loaded before any test
 * runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "assets/font_widths.h"
#include "assets/text.h"
#include "combat/ship.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "missions/expected_rows.h"
#include "missions/mission_table.h"
#include "platform/data_files.h"

namespace {

// The briefing overlay centres each line at x 307.2 in the small font at scale 0.72; the level
// list on its right begins past x 610 for the longest level name.
constexpr float kCentre = 307.2f;
constexpr float kScale = 0.72f;
constexpr float kLeftMargin = 16;
// Ten units short of where the list begins, so a line that just passes still leaves a gap.
constexpr float kListStart = 600;

class BriefingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    buildDegreeTables();
    const char* dir = std::getenv("VS_DATA_DIR");
    ASSERT_NE(dir, nullptr) << "VS_DATA_DIR is not set";
    platform::setDataDirectory(dir);
    std::vector<unsigned char> file;
    ASSERT_TRUE(platform::readDataFile("Pics/small vsfont.txt", file, platform::DataKind::FontWidths));
    smallFont = parseFontWidths(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
    ASSERT_GT(smallFont.count, 90);
  }

  // The mission record of a row, as the overlay sees it.
  static Mission briefingOf(int side, int shownLevel, bool survival) {
    // Levels are given as shown, from 1, while the game counts from 0.
    CurrentGame game;
    game.race = game.campaignRace = Race(side);
    game.levelIndex = shownLevel - 1;
    game.survival = survival;
    ShipTable ships;
    Mission mission;
    setupLevel(game, ships, mission);
    return mission;
  }

  static void expectLinesFit(const Mission& mission, float centre, float rightLimit) {
    for (int i = 0; i < mission.lineCount; ++i) {
      const std::string_view line = mission.lines[std::size_t(i)];
      SCOPED_TRACE(std::string(line));
      float glyphWidths = 0;
      for (char c : line) {
        const Glyph* glyph = glyphFor(smallFont, static_cast<unsigned char>(c));
        ASSERT_NE(glyph, nullptr) << "no glyph: " << c;
        glyphWidths += glyph->w;
      }
      // A blank line has no extent to check, and size() - 1 below is unsigned and would wrap round
      // for it.
      if (line.empty()) continue;
      // Each glyph advances the pen by its width plus one unit, all at the text's scale.
      const TextOrigin origin =
          textOrigin(smallFont, line, centre, 0, kScale, HorizontalPlacement::Centre, VerticalPlacement::Centre);
      // n glyphs have n - 1 gaps between them, so the unit after the last glyph is left out: 40
      // glyphs totalling 400 units measure 0.72 x 439 = 316.08.
      const float right = origin.x + kScale * (glyphWidths + float(line.size() - 1));
      EXPECT_GE(origin.x, kLeftMargin);
      EXPECT_LE(right, rightLimit);
    }
  }

  static GlyphTable smallFont;
};

GlyphTable BriefingTest::smallFont;

TEST_F(BriefingTest, EveryCampaignBriefingHasItsLineCountAndFitsBesideTheLevelList) {
  for (const ExpectedRow& row : kExpectedRows) {
    SCOPED_TRACE("side " + std::to_string(row.side) + " level " + std::to_string(row.level));
    const Mission mission = briefingOf(row.side, row.level, false);
    ASSERT_EQ(mission.lineCount, row.lineCount);
    EXPECT_LE(mission.lineCount, kMaxBriefingLines);
    EXPECT_STREQ(mission.lines[0], row.title);
    // A null line must end the test here, since the width check and the count below both read
    // through the pointer.
    for (int i = 1; i < mission.lineCount; ++i) ASSERT_NE(mission.lines[std::size_t(i)], nullptr);
    expectLinesFit(mission, kCentre, kListStart);
    // A briefing is not all blank lines.
    int written = 0;
    for (int i = 1; i < mission.lineCount; ++i) written += mission.lines[std::size_t(i)][0] != '\0';
    // At least half of the lines after the title must hold text: 13 lines leave 12, of which 6
    // must be written.
    EXPECT_GE(written * 2, mission.lineCount - 1);
  }
}

TEST_F(BriefingTest, SurvivalLineFitsTheWholeWidth) {
  const Mission mission = briefingOf(Earth, 1, true);
  ASSERT_EQ(mission.lineCount, 1);
  // The survival line is centred on the full 1024 width and may run from 16 to 1008.
  expectLinesFit(mission, 512, 1024 - kLeftMargin);
}

}  // namespace
