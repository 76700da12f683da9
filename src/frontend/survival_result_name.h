#pragma once
// The name a Survival pilot types for the high-score lists: at most twelve characters, typed key
// by key through the keyboard's text characters.
#include <array>
#include <string_view>

#include "core/keyboard_state.h"

inline constexpr int kNameLimit = 12;

struct NameBuffer {
  std::array<char, kNameLimit + 1> text{};
  int length = 0;
  std::string_view view() const { return {text.data(), std::size_t(length)}; }
};

// The name typed last; it is kept from run to run (empty when the game starts).
extern NameBuffer gSurvivalName;

// What a key did to the name.
enum class NameKeyResult { Unchanged, Edited, Confirmed };

// One newly pressed key: Enter confirms, Backspace drops the last character, Escape is ignored,
// and any other key appends its text character ("|" when it has none) while the name is shorter
// than twelve characters.
NameKeyResult typeNameKey(NameBuffer& name, int code, const KeyboardState& keyboard);
