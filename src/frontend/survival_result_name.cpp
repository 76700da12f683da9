#include "frontend/survival_result_name.h"
#include "platform/keyboard.h"

NameBuffer gSurvivalName;

namespace {}  // namespace

NameKeyResult typeNameKey(NameBuffer& name, int code, const KeyboardState& keyboard) {
  switch (code) {
    case key::Enter: return NameKeyResult::Confirmed;
    case key::Escape: return NameKeyResult::Unchanged;
    case key::Backspace:
      if (name.length == 0) return NameKeyResult::Unchanged;
      name.text[std::size_t(--name.length)] = '\0';
      return NameKeyResult::Edited;
    default: break;
  }
  const std::string_view character = keyboard.charFor(code, false);
  if (name.length >= kNameLimit || character.empty()) return NameKeyResult::Unchanged;
  name.text[std::size_t(name.length++)] = character.front();
  return NameKeyResult::Edited;
}
