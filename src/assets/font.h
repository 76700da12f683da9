#pragma once
// The two bitmap fonts: a TGA glyph sheet plus its width file each. Text draws each glyph as a
// w by h quad from the pen, then moves the pen on by the glyph's width plus one unit.
#include <array>
#include <span>

#include "assets/font_widths.h"
#include "assets/image_file.h"
#include "assets/texture.h"
#include "platform/gl.h"

struct Font {
  Texture sheet;
  GlyphTable table;
};

enum FontIndex : int { LargeFont = 0, SmallFont = 1, FontCount = 2 };

struct FontSet {
  std::array<Font, FontCount> fonts;
};

// The game's fonts, loaded once at start-up.
FontSet& gameFonts();

// Loads the large font, then the small one. A width file that is missing, refused or not a whole
// width file, or a missing sheet, ends the program with a message naming the file.
// Fonts loaded before are replaced.
void loadFonts(FontSet& fonts);
// The glyph sheets loadFonts reads, in its order, for decoding ahead.
std::span<const ImageFile> fontImages();

// Deletes the sheets.
void releaseFonts(FontSet& fonts);
