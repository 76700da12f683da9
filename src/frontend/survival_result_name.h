#pragma once
// The name a Survival pilot types for the high-score lists: at most twelve characters, taken from
// the system's text input (so capitals, layouts and accents come out as typed) and kept to the
// characters the font can draw. Enter confirms and Backspace deletes, by their key presses.
#include <array>
#include <string_view>

#include "assets/font_widths.h"

inline constexpr int kNameLimit = 12;

struct NameBuffer {
  std::array<char, kNameLimit + 1> text{};  // one byte a character, the font's own codes
  int length = 0;
  // The name typed last, offered again: Enter keeps it, typing replaces it, Backspace clears it.
  bool selected = false;
  std::string_view view() const { return {text.data(), std::size_t(length)}; }
};

// The name typed last; it is kept from run to run (empty when the game starts).
extern NameBuffer gSurvivalName;

// What a key or a text did to the name.
enum class NameKeyResult { Unchanged, Edited, Confirmed };

// Offers the name typed last as a whole, selected, when a name entry opens.
void offerLastName(NameBuffer& name);

// One newly pressed key: Enter confirms, Backspace drops the last character (the whole name while
// it is selected); every other key types only through the text it produces.
NameKeyResult typeNameKey(NameBuffer& name, int code);

// Text from the system's text input (UTF-8): each character the font has a glyph for is appended
// while the name is shorter than twelve characters; any other character is refused. A selected
// name is replaced by the first character taken.
NameKeyResult typeNameText(NameBuffer& name, std::string_view utf8, const GlyphTable& glyphs);
