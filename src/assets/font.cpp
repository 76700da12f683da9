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

constexpr std::array<FontFiles, FontCount> kFontFiles = {{
    {"Pics/vs1font.txt", "Pics/vs1font.tga"},
    {"Pics/small vsfont.txt", "Pics/small vsfont.tga"},
}};

void releaseFont(Font& font) {
  if (font.table.count > 0) glDeleteLists(font.listBase, font.table.count);
  font.listBase = 0;
  font.table.count = 0;
  releaseTexture(font.sheet);
}

// One triangle fan w by h units from the pen, texture t = 0 being the sheet's first stored row,
// then the pen moves on by the width plus one unit.
void compileGlyph(GLuint list, const Glyph& glyph, float sheetWidth, float sheetHeight) {
  const float left = glyph.x / sheetWidth;
  const float right = (glyph.x + glyph.w) / sheetWidth;
  const float top = glyph.y / sheetHeight;
  const float bottom = (glyph.y + glyph.h) / sheetHeight;
  glNewList(list, GL_COMPILE);
  glBegin(GL_TRIANGLE_FAN);
  glTexCoord2f(left, bottom);
  glVertex3f(0.0f, 0.0f, 0.0f);
  glTexCoord2f(left, top);
  glVertex3f(0.0f, glyph.h, 0.0f);
  glTexCoord2f(right, top);
  glVertex3f(glyph.w, glyph.h, 0.0f);
  glTexCoord2f(right, bottom);
  glVertex3f(glyph.w, 0.0f, 0.0f);
  glEnd();
  glTranslatef(glyph.w + 1.0f, 0.0f, 0.0f);
  glEndList();
}

// The font's glyph table, or the end of the program with a message naming the width file and
// what is wrong with it: without its widths a font draws no text at all.
GlyphTable requireWidths(const char* path) {
  std::vector<unsigned char> widths;
  const platform::DataFileStatus read = platform::readDataFile(path, widths, platform::DataKind::FontWidths);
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

  font.listBase = glGenLists(font.table.count);
  bindTexture(font.sheet.name);
  const float sheetWidth = static_cast<float>(font.sheet.width);
  const float sheetHeight = static_cast<float>(font.sheet.height);
  for (int i = 0; i < font.table.count; ++i) {
    compileGlyph(font.listBase + static_cast<GLuint>(i), font.table.glyphs[static_cast<std::size_t>(i)], sheetWidth,
                 sheetHeight);
  }
}

}  // namespace

FontSet& gameFonts() {
  static FontSet fonts;
  return fonts;
}

void loadFonts(FontSet& fonts) {
  for (int i = 0; i < FontCount; ++i)
    loadFont(fonts.fonts[static_cast<std::size_t>(i)], kFontFiles[static_cast<std::size_t>(i)]);
}

void releaseFonts(FontSet& fonts) {
  for (Font& font : fonts.fonts) releaseFont(font);
}
