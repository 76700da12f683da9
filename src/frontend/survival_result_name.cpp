/*
 * Edits a name in a fixed buffer that stores one font byte a character. Text arrives as UTF-8 and
 * is decoded, checked against the font and appended, while key presses only delete or confirm.
 * Both report what they did, which tells the caller when to copy the name and when to stop.
 */
#include "frontend/survival_result_name.h"

#include "platform/keyboard.h"

NameBuffer gSurvivalName;

namespace {

// Lies above 0xFF, so fontByte refuses it like any character the font lacks.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The next code point of UTF-8 text, moving at past it; kInvalid for a malformed sequence (which
// is skipped a byte at a time).
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + std::size_t(extra) > text.size()) return kInvalid;
  // The mask drops the length bits of the lead byte. For C3 A9 it leaves 3, and (3 << 6) | 0x29
  // gives 0xE9.
  char32_t point = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at]);
    // The offending byte is not consumed, so it is read next as a possible lead byte.
    if ((next & 0xC0) != 0x80) return kInvalid;
    point = (point << 6) | (next & 0x3F);
    ++at;
  }
  return point;
}

// The font's byte for a character, or -1 when the font cannot draw it.
int fontByte(char32_t point, const GlyphTable& glyphs) {
  if (point > 0xFF) return -1;
  const auto byte = static_cast<unsigned char>(point);
  const Glyph* glyph = glyphFor(glyphs, byte);
  return glyph && glyph->w > 0.0f ? byte : -1;
}

void clearName(NameBuffer& name) {
  name.text.fill('\0');
  name.length = 0;
  name.selected = false;
}

}  // namespace

void offerLastName(NameBuffer& name) { name.selected = name.length > 0; }

NameKeyResult typeNameKey(NameBuffer& name, int code) {
  switch (code) {
    case key::Enter: name.selected = false; return NameKeyResult::Confirmed;
    case key::Backspace:
      if (name.length == 0) return NameKeyResult::Unchanged;
      if (name.selected) clearName(name);
      else name.text[std::size_t(--name.length)] = '\0';
      return NameKeyResult::Edited;
    default: return NameKeyResult::Unchanged;
  }
}

NameKeyResult typeNameText(NameBuffer& name, std::string_view utf8, const GlyphTable& glyphs) {
  NameKeyResult result = NameKeyResult::Unchanged;
  for (std::size_t at = 0; at < utf8.size();) {
    const int byte = fontByte(nextCodePoint(utf8, at), glyphs);
    if (byte < 0) continue;
    // Clearing comes before the limit check, so a selected name of twelve characters can still be
    // replaced.
    if (name.selected) clearName(name);
    if (name.length >= kNameLimit) break;
    name.text[std::size_t(name.length++)] = static_cast<char>(byte);
    result = NameKeyResult::Edited;
  }
  return result;
}
