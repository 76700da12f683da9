// Width-file reading of arbitrary text: never more entries than the table holds, every byte's
// glyph lookup stays inside the table, and a text read without fault filled the whole table it
// declared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "assets/font_widths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string fault;
  const GlyphTable table = parseFontWidths(std::string_view(reinterpret_cast<const char*>(data), size), &fault);
  if (table.count < 0 || table.count > kMaxGlyphs) std::abort();
  if (fault.empty() && table.count == 0) std::abort();
  for (int byte = 0; byte < 256; ++byte) {
    const Glyph* glyph = glyphFor(table, static_cast<unsigned char>(byte));
    if (glyph && (glyph < table.glyphs.data() || glyph >= table.glyphs.data() + table.count)) std::abort();
  }
  return 0;
}
