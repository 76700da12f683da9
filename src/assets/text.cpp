#include "assets/text.h"

#include <cstdarg>
#include <cstdio>

#include "core/render_state.h"

namespace {

constexpr int kTextCapacity = 256;  // 255 characters and the terminator

constexpr HorizontalPlacement kStart = HorizontalPlacement::Start;
constexpr HorizontalPlacement kEnd = HorizontalPlacement::End;
constexpr HorizontalPlacement kCentre = HorizontalPlacement::Centre;
constexpr VerticalPlacement kOnBottom = VerticalPlacement::Bottom;
constexpr VerticalPlacement kMiddle = VerticalPlacement::Centre;

// The formatted text reduced to the bytes that have a glyph in the font.
struct GlyphText {
  char bytes[kTextCapacity];
  int length = 0;
};

GlyphText formatGlyphText(const GlyphTable& table, const char* format, va_list args) {
  char formatted[kTextCapacity];
  GlyphText text;
  if (std::vsnprintf(formatted, sizeof formatted, format, args) <= 0) return text;
  for (const char* c = formatted; *c != '\0'; ++c) {
    if (glyphFor(table, static_cast<unsigned char>(*c))) text.bytes[text.length++] = *c;
  }
  return text;
}

// Every glyph of the text in one batch of triangles, placed where a pen starting at the origin
// puts it: w by h units scaled, the pen moving on by the width plus one unit. One draw for the
// whole text: a software renderer keeps every draw's state until the frame is finished, and a
// draw per glyph made the briefing's text cost over a hundred megabytes.
void submitGlyphs(const Font& font, std::string_view bytes, TextOrigin origin, float scale) {
  const float sheetWidth = static_cast<float>(font.sheet.width);
  const float sheetHeight = static_cast<float>(font.sheet.height);
  float penX = origin.x;
  const float bottomY = origin.y;
  glBegin(GL_TRIANGLES);
  for (char c : bytes) {
    const Glyph& glyph = *glyphFor(font.table, static_cast<unsigned char>(c));
    // Texture t = 0 is the sheet's first stored row, at the top of the glyph.
    const float left = glyph.x / sheetWidth;
    const float right = (glyph.x + glyph.w) / sheetWidth;
    const float top = glyph.y / sheetHeight;
    const float bottom = (glyph.y + glyph.h) / sheetHeight;
    const float x0 = penX;
    const float x1 = penX + scale * glyph.w;
    const float y1 = bottomY + scale * glyph.h;
    // The two triangles of the fan (x0,y0) (x0,y1) (x1,y1) (x1,y0).
    const float corners[4][4] = {
        {left, bottom, x0, bottomY}, {left, top, x0, y1}, {right, top, x1, y1}, {right, bottom, x1, bottomY}};
    for (int corner : {0, 1, 2, 0, 2, 3}) {
      glTexCoord2f(corners[corner][0], corners[corner][1]);
      glVertex3f(corners[corner][2], corners[corner][3], 0.0f);
    }
    penX += scale * (glyph.w + 1.0f);
  }
  glEnd();
}

void drawText(const Font& font, float x, float y, float scale, HorizontalPlacement horizontal,
              VerticalPlacement vertical, const char* format, va_list args) {
  const GlyphText text = formatGlyphText(font.table, format, args);
  if (text.length == 0) return;
  const std::string_view bytes(text.bytes, static_cast<std::size_t>(text.length));
  const TextOrigin origin = textOrigin(font.table, bytes, x, y, scale, horizontal, vertical);

  bindTexture(font.sheet.name);
  submitGlyphs(font, bytes, origin, scale);
}

void print(const FontSet& fonts, int index, float x, float y, float scale, HorizontalPlacement horizontal,
           VerticalPlacement vertical, const char* format, va_list args) {
  if (format == nullptr || index < 0 || index >= FontCount) return;
  drawText(fonts.fonts[static_cast<std::size_t>(index)], x, y, scale, horizontal, vertical, format, args);
}

}  // namespace

TextOrigin textOrigin(const GlyphTable& table, std::string_view glyphText, float x, float y, float scale,
                      HorizontalPlacement horizontal, VerticalPlacement vertical) {
  float widthSum = 0.0f;
  for (char c : glyphText) {
    if (const Glyph* glyph = glyphFor(table, static_cast<unsigned char>(c))) widthSum += glyph->w;
  }
  const float gaps = static_cast<float>(glyphText.size()) - 1.0f;
  const float halfHeight = table.count > 0 ? table.glyphs[0].h / 2.0f : 0.0f;

  TextOrigin origin{x, y};
  if (vertical == VerticalPlacement::Centre) origin.y = y - scale * halfHeight;
  if (horizontal == HorizontalPlacement::End) origin.x = x - scale * (widthSum + gaps * scale);
  if (horizontal == HorizontalPlacement::Centre) origin.x = x - scale * (widthSum / 2.0f + gaps * scale / 2.0f);
  return origin;
}

void printLeft(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, font, float(x), float(y), scale, kStart, kOnBottom, format, args);
  va_end(args);
}

void printLeftLarge(const FontSet& fonts, int x, int y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, LargeFont, float(x), float(y), scale, kStart, kMiddle, format, args);
  va_end(args);
}

void printRight(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, font, float(x), float(y), scale, kEnd, kMiddle, format, args);
  va_end(args);
}

void printCentredLarge(const FontSet& fonts, int x, int y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, LargeFont, float(x), float(y), scale, kCentre, kMiddle, format, args);
  va_end(args);
}

void printCentred(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, font, float(x), float(y), scale, kCentre, kMiddle, format, args);
  va_end(args);
}

void printCentredAt(const FontSet& fonts, int font, float x, float y, float scale, const char* format, ...) {
  va_list args;
  va_start(args, format);
  print(fonts, font, x, y, scale, kCentre, kMiddle, format, args);
  va_end(args);
}
