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
    pos_ = end;
    if (first == last) return false;
    if (*first == '+' && first + 1 < last) ++first;  // from_chars takes no plus sign
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

GlyphTable parseFontWidths(std::string_view text) {
  GlyphTable table;
  NumberReader reader(text);
  int declared = 0;
  if (!reader.next(declared)) return table;
  const int wanted = std::clamp(declared, 0, kMaxGlyphs);
  while (table.count < wanted) {
    Glyph glyph;
    if (!reader.next(glyph.code) || !reader.next(glyph.x) || !reader.next(glyph.y) || !reader.next(glyph.w) ||
        !reader.next(glyph.h)) {
      break;
    }
    table.glyphs[static_cast<std::size_t>(table.count++)] = glyph;
  }
  return table;
}

const Glyph* glyphFor(const GlyphTable& table, unsigned char byte) {
  const int index = byte - kFirstGlyphCode;
  if (index < 0 || index >= table.count) return nullptr;
  return &table.glyphs[static_cast<std::size_t>(index)];
}
