#pragma once
// Drawing text with the bitmap fonts. Every operation formats printf-style (the format must be
// the program's own text, never text from files or players: pass those through "%s"), cuts the
// text at 255 characters, and draws one glyph display list per byte in the current colour.
// Bytes without a glyph in the font draw nothing and count no width.
#include <string_view>

#include "assets/font.h"
#include "assets/font_widths.h"

#define VS_PRINTF_FORMAT(formatIndex) __attribute__((format(printf, formatIndex, formatIndex + 1)))

// Glyph bottoms on y, text starting at x.
void printLeft(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...) VS_PRINTF_FORMAT(6);
// The large font, text starting at x, centred on y.
void printLeftLarge(const FontSet& fonts, int x, int y, float scale, const char* format, ...) VS_PRINTF_FORMAT(5);
// Text ending at x, centred on y.
void printRight(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...) VS_PRINTF_FORMAT(6);
// The large font, centred on (x, y).
void printCentredLarge(const FontSet& fonts, int x, int y, float scale, const char* format, ...) VS_PRINTF_FORMAT(5);
// Centred on (x, y).
void printCentred(const FontSet& fonts, int font, int x, int y, float scale, const char* format, ...)
    VS_PRINTF_FORMAT(6);
// Centred on (x, y), for texts placed in the 3D scene.
void printCentredAt(const FontSet& fonts, int font, float x, float y, float scale, const char* format, ...)
    VS_PRINTF_FORMAT(6);

enum class HorizontalPlacement { Start, End, Centre };
enum class VerticalPlacement { Bottom, Centre };

struct TextOrigin {
  float x = 0.0f;
  float y = 0.0f;
};

// Where the pen starts for a text of glyph bytes. The gap term (n - 1)·scale is scaled once more
// by the drawing transform, so only at scale 1 is the text exactly centred on its glyphs.
TextOrigin textOrigin(const GlyphTable& table, std::string_view glyphText, float x, float y, float scale,
                      HorizontalPlacement horizontal, VerticalPlacement vertical);
