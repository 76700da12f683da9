/*
 * Loads the bitmap fonts, pairing each glyph sheet with its parsed width table, and releases them
 * again. One file table drives both loadFonts and the list of sheets to decode ahead, so paths and
 * order agree.
 */
#include "assets/font.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/render_state.h"
#include "platform/data_files.h"
#include "platform/message_box.h"

namespace {

struct FontFiles {
  const char* widths;
  const char* sheet;
};

// Indexed by FontIndex: the large font must stay first.
constexpr std::array<FontFiles, FontCount> kFontFiles = {{
    {"Pics/vs1font.txt", "Pics/vs1font.tga"},
    {"Pics/small vsfont.txt", "Pics/small vsfont.tga"},
}};

void releaseFont(Font& font) {
  // With a count of zero glyphFor finds no glyph, so a released font offers nothing to draw from
  // the deleted sheet.
  font.table.count = 0;
  releaseTexture(font.sheet);
}

// The font's glyph table, or the end of the program with a message naming the width file and
// what is wrong with it: without its widths a font draws no text at all.
GlyphTable requireWidths(const char* path) {
  std::vector<unsigned char> widths;
  const platform::DataFileStatus read = platform::readDataFile(path, widths, platform::DataKind::FontWidths);
  // Starts as the read failure. Parsing runs only after a good read and then overwrites it, so a
  // single test covers both causes.
  std::string fault = read.failure;
  GlyphTable table;
  if (read)
    table = parseFontWidths(std::string_view(reinterpret_cast<const char*>(widths.data()), widths.size()), &fault);
  if (!fault.empty()) {
    const std::string text = "Unable to load font width file: " + std::string(path) + " (" + fault + ")";
    platform::fatalError("Error", text.c_str());
  }
  return table;
}

void loadFont(Font& font, const FontFiles& files) {
  releaseFont(font);
  font.table = requireWidths(files.widths);
  loadTgaTexture(font.sheet, files.sheet);
}

}  // namespace

FontSet& gameFonts() {
  static FontSet fonts;
  return fonts;
}

std::span<const ImageFile> fontImages() {
  // Static because the returned span points into it after the call ends.
  static constexpr std::array<ImageFile, FontCount> kSheets = {{
      {kFontFiles[0].sheet, ImageFormat::Tga},
      {kFontFiles[1].sheet, ImageFormat::Tga},
  }};
  return kSheets;
}

void loadFonts(FontSet& fonts) {
  for (int i = 0; i < FontCount; ++i)
    loadFont(fonts.fonts[static_cast<std::size_t>(i)], kFontFiles[static_cast<std::size_t>(i)]);
}

void releaseFonts(FontSet& fonts) {
  for (Font& font : fonts.fonts) releaseFont(font);
}
