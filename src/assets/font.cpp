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

bool loadFont(Font& font, const FontFiles& files) {
  releaseFont(font);
  std::vector<unsigned char> widths;
  if (!platform::readDataFile(files.widths, widths)) {
    const std::string text = "Unable to load TGA File: " + std::string(files.widths);
    platform::showMessage("Error", text.c_str());
    return false;
  }
  font.table = parseFontWidths(std::string_view(reinterpret_cast<const char*>(widths.data()), widths.size()));
  loadTgaTexture(font.sheet, files.sheet);
  if (font.table.count == 0) return true;

  font.listBase = glGenLists(font.table.count);
  bindTexture(font.sheet.name);
  const float sheetWidth = static_cast<float>(font.sheet.width);
  const float sheetHeight = static_cast<float>(font.sheet.height);
  for (int i = 0; i < font.table.count; ++i) {
    compileGlyph(font.listBase + static_cast<GLuint>(i), font.table.glyphs[static_cast<std::size_t>(i)], sheetWidth,
                 sheetHeight);
  }
  return true;
}

}  // namespace

FontSet& gameFonts() {
  static FontSet fonts;
  return fonts;
}

void loadFonts(FontSet& fonts) {
  for (int i = 0; i < FontCount; ++i) {
    if (!loadFont(fonts.fonts[static_cast<std::size_t>(i)], kFontFiles[static_cast<std::size_t>(i)])) return;
  }
}

void releaseFonts(FontSet& fonts) {
  for (Font& font : fonts.fonts) releaseFont(font);
}
