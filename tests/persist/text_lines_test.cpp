// The number conventions of the player's files: the leading number of a line, as the standard
// conversions take it, and whole values for the settings.
#include <gtest/gtest.h>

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
