#pragma once
// Width files of the bitmap fonts: plain text, numbers separated by any white space. First the
// entry count, then per entry code (integer), x, y, w, h (decimals): the glyph's cell on the
// sheet in pixels. Entry i is the character 32 + i.
#include <array>
#include <string>
#include <string_view>

inline constexpr int kMaxGlyphs = 100;
inline constexpr int kFirstGlyphCode = 32;

struct Glyph {
  int code = 0;  // as stored in the file; not used for drawing
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
};

struct GlyphTable {
  std::array<Glyph, kMaxGlyphs> glyphs;
  int count = 0;
};

// Reads the entries into the table. At most kMaxGlyphs are kept; a file that ends early, or a
// number that does not parse, ends the table after the last complete entry. `fault`, when
// given, says what keeps the text from being a whole width file (no count, a count outside
// 1..kMaxGlyphs, fewer entries than counted), and is emptied when nothing does.
GlyphTable parseFontWidths(std::string_view text, std::string* fault = nullptr);

// The glyph of a byte, or null when the byte has none in the table.
const Glyph* glyphFor(const GlyphTable& table, unsigned char byte);
