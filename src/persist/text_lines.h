#pragma once
// The line and number conventions of the player's text files (saved games, high scores,
// settings): one value per line, LF or CR LF, numbers written and read the same way whatever
// the process locale is.
#include <optional>
#include <string>
#include <string_view>

// The longest line the game's readers take; the game never writes a longer one.
inline constexpr std::size_t kMaxLineLength = 79;

// Takes the next line off the front of text, without its LF or CR LF. False at the end of the
// text, or when the line is longer than maxLength (a file the game did not write).
bool takeLine(std::string_view& text, std::string_view& line, std::size_t maxLength = kMaxLineLength);

// The leading number of a line, as the standard conversions read it: leading blanks and a sign
// are allowed, the rest of the line after the number is ignored, and a line without a number
// gives 0. Nothing for a number outside the int range, or for infinity and not-a-number.
std::optional<int> leadingInteger(std::string_view line);
std::optional<double> leadingReal(std::string_view line);

// A whole value: the text is exactly one number (blanks around it allowed).
std::optional<int> wholeInteger(std::string_view text);
std::optional<double> wholeReal(std::string_view text);

// A real with six decimals, as "%f" writes it in the C locale.
std::string formatReal(double value);

// The text without the UTF-8 byte-order marks at its start (editors on Windows put one there,
// tools that copy text sometimes a second one; they are not part of line 1).
std::string_view skipByteOrderMark(std::string_view text);

// Text without the blanks (spaces and tabs) at both ends.
std::string_view trimBlanks(std::string_view text);
