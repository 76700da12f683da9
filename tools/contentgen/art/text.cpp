/*
 * Turns text into coverage masks through FreeType. A Typeface owns one library instance and one
 * face; glyph renders single characters, and renderLine measures them first and then places them
 * along a pen position in one mask. A font that fails to load gives empty glyphs and zero metrics,
 * so its text comes out blank.
 */
#include "art/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace contentgen::art {

std::string facePath(Face face) {
  const std::string dir = "/usr/share/fonts/truetype/dejavu/";
  switch (face) {
    case Face::Sans: return dir + "DejaVuSans.ttf";
    case Face::SansBold: return dir + "DejaVuSans-Bold.ttf";
    case Face::SansCondensedBold: return dir + "DejaVuSansCondensed-Bold.ttf";
  }
  return dir + "DejaVuSans.ttf";
}

Typeface::Typeface(Face face, int pixelSize) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  // Stored at once so the destructor frees the library even if a later step fails. face_ is set
  // last, so ok() is true only for a face that has its size.
  library_ = lib;
  FT_Face f = nullptr;
  if (FT_New_Face(lib, facePath(face).c_str(), 0, &f) != 0) return;
  if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    FT_Done_Face(f);
    return;
  }
  face_ = f;
}

Typeface::~Typeface() {
  // The face goes first, because closing the library also destroys the faces opened from it.
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Glyph Typeface::glyph(char c) const {
  Glyph g;
  FT_Face f = static_cast<FT_Face>(face_);
  // The cast keeps bytes above 127 from turning into negative character codes.
  if (!f || FT_Load_Char(f, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return g;
  const FT_Bitmap& bm = f->glyph->bitmap;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = f->glyph->bitmap_left;
  g.top = f->glyph->bitmap_top;
  // The advance is 26.6 fixed point, rounded to the nearest pixel: 610 gives 642 >> 6 = 10.
  g.advance = static_cast<int>((f->glyph->advance.x + 32) >> 6);
  g.coverage.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) g.coverage[y * g.width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
  return g;
}

FontMetrics Typeface::metrics() const {
  FT_Face f = static_cast<FT_Face>(face_);
  if (!f) return {};
  // FreeType's descender is negative, hence the sign; both values round up, so -300 gives 363 >> 6
  // = 5.
  return {static_cast<int>((f->size->metrics.ascender + 63) >> 6),
          static_cast<int>((-f->size->metrics.descender + 63) >> 6)};
}

TextMask renderLine(const Typeface& face, const std::string& text, int spacing) {
  const FontMetrics m = face.metrics();
  std::vector<Glyph> glyphs;
  int width = 2;
  for (char c : text) {
    glyphs.push_back(face.glyph(c));
    width += glyphs.back().advance + spacing;
  }
  TextMask mask{width + 2, m.ascender + m.descender + 2, m.ascender + 1, {}};
  mask.coverage.assign(static_cast<size_t>(mask.width) * mask.height, 0.0f);
  int pen = 2;
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int tx = pen + g.left + x, ty = mask.baseline - g.top + y;
        if (tx >= 0 && ty >= 0 && tx < mask.width && ty < mask.height) {
          float& d = mask.coverage[ty * mask.width + tx];
          // Taking the maximum keeps overlapping neighbours from adding up.
          d = std::max(d, g.coverage[y * g.width + x]);
        }
      }
    pen += g.advance + spacing;
  }
  return mask;
}

}  // namespace contentgen::art
