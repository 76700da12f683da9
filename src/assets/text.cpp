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

void drawText(const Font& font, float x, float y, float scale, HorizontalPlacement horizontal,
              VerticalPlacement vertical, const char* format, va_list args) {
  const GlyphText text = formatGlyphText(font.table, format, args);
  if (text.length == 0) return;
  const std::string_view bytes(text.bytes, static_cast<std::size_t>(text.length));
  const TextOrigin origin = textOrigin(font.table, bytes, x, y, scale, horizontal, vertical);

  // Display list i of the font draws the character 32 + i.
  unsigned char glyphIndices[kTextCapacity];
  for (int i = 0; i < text.length; ++i) {
    glyphIndices[i] = static_cast<unsigned char>(static_cast<unsigned char>(text.bytes[i]) - kFirstGlyphCode);
  }
  bindTexture(font.sheet.name);
  glPushMatrix();
  glTranslatef(origin.x, origin.y, 0.0f);
  glScalef(scale, scale, 0.0f);
  glListBase(font.listBase);
  glCallLists(text.length, GL_UNSIGNED_BYTE, glyphIndices);
  glPopMatrix();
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
