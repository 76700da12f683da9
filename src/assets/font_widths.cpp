/*
 * Parses a width file into a glyph table and looks glyphs up by byte. Parsing keeps the complete
 * entries it reached even when it reports a fault, leaving the caller to decide whether a partial
 * table will do.
 */
#include "assets/font_widths.h"

#include <algorithm>
#include <charconv>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Successive white-space separated numbers of a text; a token that is not wholly a number ends it.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}

  template <typename Number>
  bool next(Number& value) {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end < text_.size() && !isSpace(text_[end])) ++end;
    const char* first = text_.data() + pos_;
    const char* last = text_.data() + end;
    // Moves on before parsing, so a bad token is consumed, not read again.
    pos_ = end;
    if (first == last) return false;
    if (*first == '+' && first + 1 < last) ++first;  // from_chars takes no plus sign
    const std::from_chars_result result = std::from_chars(first, last, value);
    // The whole token must parse: "12a" stops at the "a" and fails, as does "7.5" read into an
    // integer.
    return result.ec == std::errc() && result.ptr == last;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// What keeps a width file from being whole; empty when nothing does.
std::string describeFault(bool counted, int declared, int read) {
  if (!counted) return "the entry count is missing or not a number";
  if (declared < 1 || declared > kMaxGlyphs) {
    return "the entry count is " + std::to_string(declared) + ", not 1 to " + std::to_string(kMaxGlyphs);
  }
  if (read < declared) {
    return "entry " + std::to_string(read + 1) + " of " + std::to_string(declared) + " is missing or not five numbers";
  }
  return "";
}

}  // namespace

GlyphTable parseFontWidths(std::string_view text, std::string* fault) {
  GlyphTable table;
  NumberReader reader(text);
  int declared = 0;
  const bool counted = reader.next(declared);
  // A count of 150 still reads up to 100 entries and -3 reads none; describeFault gets the
  // unclamped count and reports both.
  const int wanted = counted ? std::clamp(declared, 0, kMaxGlyphs) : 0;
  while (table.count < wanted) {
    Glyph glyph;
    if (!reader.next(glyph.code) || !reader.next(glyph.x) || !reader.next(glyph.y) || !reader.next(glyph.w) ||
        !reader.next(glyph.h)) {
      // The half-read glyph is dropped, so count covers whole entries only.
      break;
    }
    table.glyphs[static_cast<std::size_t>(table.count++)] = glyph;
  }
  if (fault) *fault = describeFault(counted, declared, table.count);
  return table;
}

const Glyph* glyphFor(const GlyphTable& table, unsigned char byte) {
  // "A" is byte 65, index 33, and needs at least 34 entries; control bytes below 32 go negative.
  const int index = byte - kFirstGlyphCode;
  if (index < 0 || index >= table.count) return nullptr;
  return &table.glyphs[static_cast<std::size_t>(index)];
}
