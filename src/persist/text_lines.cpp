/*
 * Splits text into lines and turns them into numbers, working on views of the caller's text and
 * using from_chars and to_chars, which ignore the locale. Both number scanners find the start of
 * the number through one helper and return validity, value and end position together. The leading
 * and whole readers differ only in how they judge that result: the leading ones ignore what
 * follows the number and take a missing number as 0, while the whole ones refuse both.
 */
#include "persist/text_lines.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::size_t skipBlanks(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// After the blanks and a '+' (which from_chars does not take), where the number should start;
// npos when a second sign follows the '+' ("+-1" holds no number).
std::size_t numberStart(std::string_view text) {
  std::size_t at = skipBlanks(text);
  if (at < text.size() && text[at] == '+') {
    ++at;
    if (at < text.size() && text[at] == '-') return std::string_view::npos;
  }
  return at;
}

// Two failures are kept apart: no number leaves valid true with end 0, while a number that is too
// large has valid false and end past its digits.
struct IntegerScan {
  bool valid = true;  // false: too large for an int
  int value = 0;
  std::size_t end = 0;  // 0 when no number was found
};

IntegerScan scanInteger(std::string_view text) {
  IntegerScan scan;
  const std::size_t at = numberStart(text);
  if (at == std::string_view::npos) return scan;
  // Wider than int, so 3000000000 is parsed and then refused by the range test; a number too long
  // even for this comes back as an error.
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error == std::errc::invalid_argument) return scan;
  // Counted from the start of text, not from the number: "  42 x" gives at 2 and end 4.
  scan.end = std::size_t(end - text.data());
  scan.valid =
      error == std::errc() && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  if (scan.valid) scan.value = int(value);
  return scan;
}

struct RealScan {
  bool valid = true;  // false: infinite, not a number, or beyond a double's range
  double value = 0;
  std::size_t end = 0;
};

RealScan scanReal(std::string_view text) {
  RealScan scan;
  const std::size_t at = numberStart(text);
  if (at == std::string_view::npos) return scan;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error == std::errc::invalid_argument) return scan;
  scan.end = std::size_t(end - text.data());
  // from_chars accepts "inf" and "nan" without an error, hence the separate finite test.
  scan.valid = error == std::errc() && std::isfinite(value);
  if (scan.valid) scan.value = value;
  return scan;
}

// Needs at no greater than text.size(), since substr throws beyond it; a scan's end keeps to that.
bool onlyBlanksFrom(std::string_view text, std::size_t at) { return skipBlanks(text.substr(at)) == text.size() - at; }

}  // namespace

// The line is removed even when it is too long, so a caller can report it and go on with the next
// one.
bool takeLine(std::string_view& text, std::string_view& line, std::size_t maxLength) {
  if (text.empty()) return false;
  const std::size_t newline = text.find('\n');
  line = text.substr(0, newline);
  // Without the npos case, newline + 1 would wrap to 0 and the last line would never be removed.
  text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.size() <= maxLength;
}

std::optional<int> leadingInteger(std::string_view line) {
  const IntegerScan scan = scanInteger(line);
  if (!scan.valid) return std::nullopt;
  return scan.value;
}

std::optional<double> leadingReal(std::string_view line) {
  const RealScan scan = scanReal(line);
  if (!scan.valid) return std::nullopt;
  return scan.value;
}

std::optional<int> wholeInteger(std::string_view text) {
  const IntegerScan scan = scanInteger(text);
  if (!scan.valid || scan.end == 0 || !onlyBlanksFrom(text, scan.end)) return std::nullopt;
  return scan.value;
}

std::optional<double> wholeReal(std::string_view text) {
  const RealScan scan = scanReal(text);
  if (!scan.valid || scan.end == 0 || !onlyBlanksFrom(text, scan.end)) return std::nullopt;
  return scan.value;
}

std::string formatReal(double value) {
  // The largest double has 309 digits before the point; sign, point and six decimals make 317.
  char text[400];  // the widest double printed in full with six decimals fits
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  if (error != std::errc()) return "0.000000";
  return std::string(text, end);
}

std::string_view skipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  while (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  return text;
}

std::string_view trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}
