// The two bitmap fonts: white anti-aliased glyphs with a soft dark rim on a transparent TGA
// sheet, and the width file that locates each glyph's cell.
#include <algorithm>
#include <cstdio>
#include <string>

#include "art/image_io.h"
#include "art/text.h"
#include "generators.h"

namespace contentgen::art {

namespace {

constexpr int kFirstChar = 32, kLastChar = 126;

struct FontSpec {
  const char* sheet;
  const char* widths;
  Face face;
  int pixelSize;
  int sheetWidth, sheetHeight;
};

struct Cell {
  int code, x, y, w, h;
};

// Paints one glyph into its cell: coverage as white, a one-pixel dark rim behind it so
// text stays readable over bright art.
void paintGlyph(Image& sheet, const Glyph& g, const Cell& cell, int baseline) {
  const int ox = cell.x + (g.left > 0 ? g.left : 0), oy = cell.y + baseline - g.top;
  auto cov = [&](int x, int y) {
    const int gx = x - ox, gy = y - oy;
    if (gx < 0 || gy < 0 || gx >= g.width || gy >= g.height) return 0.0f;
    return g.coverage[gy * g.width + gx];
  };
  for (int y = cell.y; y < cell.y + cell.h; ++y)
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      const float c = cov(x, y);
      float rim = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) rim = std::max(rim, cov(x + dx, y + dy) * (dx && dy ? 0.7f : 1.0f));
      const float a = c + rim * 0.55f * (1 - c);
      const float white = a > 0 ? c / a : 0;
      sheet.at(x, y) = {white, white, white, a};
    }
}

bool writeFont(const std::string& out, const FontSpec& spec) {
  Typeface face(spec.face, spec.pixelSize);
  if (!face.ok()) return false;
  const FontMetrics m = face.metrics();
  const int cellHeight = m.ascender + m.descender + 1;
  Image sheet(spec.sheetWidth, spec.sheetHeight, {1, 1, 1, 0});
  std::vector<Cell> cells;
  int x = 1, y = 1;
  for (int c = kFirstChar; c <= kLastChar; ++c) {
    const Glyph g = face.glyph(static_cast<char>(c));
    const int w = std::max(g.advance, 1);
    if (x + w + 2 > spec.sheetWidth) {
      x = 1;
      y += cellHeight + 3;
    }
    if (y + cellHeight + 1 > spec.sheetHeight) return false;
    cells.push_back({c, x, y, w, cellHeight});
    paintGlyph(sheet, g, cells.back(), m.ascender);
    x += w + 3;
  }
  // Cells are addressed from their top edge with t = 0 at the first stored row, so the
  // sheet is stored top row first.
  if (!writeTga(out + "/Pics/" + spec.sheet, sheet, RowOrder::TopDown, true, true)) return false;
  std::string text = std::to_string(cells.size()) + "\n";
  for (const Cell& c : cells) {
    char line[64];
    std::snprintf(line, sizeof line, "%d %d %d %d %d\n", c.code, c.x, c.y, c.w, c.h);
    text += line;
  }
  FILE* f = std::fopen((out + "/Pics/" + spec.widths).c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

}  // namespace contentgen::art

namespace contentgen {

// Large: menu items at scale 1 fill their 30-unit rows; small: HUD and briefing lines
// (23 units apart at scale 0.72) and story lines (25 apart at scale 1).
bool generateFonts(const std::string& outDir) {
  using namespace art;
  const bool large = writeFont(outDir, {"vs1font.tga", "vs1font.txt", Face::SansBold, 24, 512, 256});
  const bool small = writeFont(outDir, {"small vsfont.tga", "small vsfont.txt", Face::SansBold, 16, 256, 256});
  if (!large || !small) std::fprintf(stderr, "contentgen: could not write the fonts\n");
  return large && small;
}

}  // namespace contentgen
