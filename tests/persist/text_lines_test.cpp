// The number conventions of the player's files: the leading number of a line, as the standard
// conversions take it, and whole values for the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/high_scores.h"
#include "persist/level_names.h"
#include "persist/save_slots.h"
#include "persist/settings.h"
#include "persist/text_lines.h"

namespace {

TEST(TextLines, TheLeadingNumberOfALine) {
  struct Case {
    const char* line;
    std::optional<int> integer;
    std::optional<double> real;
  };
  const Case cases[] = {
      {"42", 42, 42.0},
      {"  -7 apples", -7, -7.0},
      {"+3", 3, 3.0},
      {"2.75", 2, 2.75},
      {".5", 0, 0.5},
      {"", 0, 0.0},
      {"NONE", 0, 0.0},
      {"+-1", 0, 0.0},
      {"2147483647", 2147483647, 2147483647.0},
      {"2147483648", std::nullopt, 2147483648.0},
      {"-99999999999999999999", std::nullopt, -1e20},
      {"inf", 0, std::nullopt},
      {"nan", 0, std::nullopt},
      {"1e999", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leadingInteger(c.line), c.integer) << '"' << c.line << '"';
    EXPECT_EQ(leadingReal(c.line), c.real) << '"' << c.line << '"';
  }
}

TEST(TextLines, WholeValuesAllowOnlyBlanksAround) {
  EXPECT_EQ(wholeInteger(" 12 "), 12);
  EXPECT_EQ(wholeInteger("12a"), std::nullopt);
  EXPECT_EQ(wholeInteger("1.5"), std::nullopt);
  EXPECT_EQ(wholeInteger(""), std::nullopt);
  EXPECT_EQ(wholeReal("0.15"), 0.15);
  EXPECT_EQ(wholeReal("0.15 0.2"), std::nullopt);
  EXPECT_EQ(wholeReal("-"), std::nullopt);
}

TEST(TextLines, LinesEndWithLfOrCrLfAndAreAtMost79Characters) {
  std::string_view text = "one\r\ntwo\n\nlast";
  std::string_view line;
  ASSERT_TRUE(takeLine(text, line));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(takeLine(text, line));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(takeLine(text, line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(takeLine(text, line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(takeLine(text, line));

  const std::string longest(79, '9');
  std::string_view fits = longest;
  EXPECT_TRUE(takeLine(fits, line));
  const std::string tooLong = longest + "9\nnext\n";
  std::string_view over = tooLong;
  EXPECT_FALSE(takeLine(over, line));
  EXPECT_EQ(over, "next\n") << "the reader moves past the refused line";
}

TEST(TextLines, RealsAreWrittenWithSixDecimalsWhateverTheLocale) {
  EXPECT_EQ(formatReal(0.1f), "0.100000");
  EXPECT_EQ(formatReal(2500.25), "2500.250000");
  EXPECT_EQ(formatReal(-0.0000004), "-0.000000");
  EXPECT_EQ(formatReal(1e20), "100000000000000000000.000000");
}

}  // namespace

// Issue 35, fault 9: a UTF-8 byte-order mark before line 1 (as Windows editors write one) is not
// part of the first value, in every reader of a player's file and of the level names.
namespace bom {

constexpr const char* kMark = "\xEF\xBB\xBF";

TEST(ByteOrderMark, IsSkippedBeforeLineOneByEveryReader) {
  // A saved game of Lords of Polis: with the mark taken as part of line 1, it read as Earth.
  const std::string slot =
      "3\n12\n2\n1\n15000.250000\n5\n3.000000\n2.000000\n3.000000\n4.000000\n5.000000\n8.000000\n"
      "1\n17170\n35000\n-7\n3\n35\n0\n0\n0\n1\n1\n0.130000\n";
  for (const std::string& marks : {std::string(kMark), std::string(kMark) + kMark}) {
    SavedGame saved;
    ASSERT_TRUE(parseSaveSlot(marks + slot, saved));
    EXPECT_EQ(saved.game.race, LordsOfPolis);
    SlotSummaryEntry entry;
    ASSERT_TRUE(parseSlotSummary(marks + slot, entry));
    EXPECT_EQ(entry.race, LordsOfPolis);
    ASSERT_TRUE(parseSlotSummary(marks + "NONE\n", entry));
    EXPECT_FALSE(entry.used);

    HighScores scores, plain;
    const std::string text = "Ace\n12\n60.000000\n2\n";
    std::string file;
    for (int i = 0; i < 2 * kHighScorePlaces; ++i) file += text;
    ASSERT_TRUE(parseHighScores(file, plain));
    ASSERT_TRUE(parseHighScores(marks + file, scores));
    EXPECT_STREQ(scores.killers[0].name.data(), "Ace");

    Settings settings;
    std::vector<std::string> problems;
    parseSettings(marks + "control_type = 0\nmusic_volume = 40\n", settings, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(settings.controlType, 0);

    std::string lines;
    for (int i = 1; i <= kLevelNameCount; ++i) lines += "Name " + std::to_string(i) + "\n";
    LevelNames names;
    ASSERT_TRUE(parseLevelNames(marks + lines, names));
    EXPECT_STREQ(names.names[0].data(), "Name 1");
  }
  // Only at the very start: a mark inside a name stays part of it.
  EXPECT_EQ(skipByteOrderMark(std::string("a") + kMark), std::string("a") + kMark);
}

}  // namespace bom
