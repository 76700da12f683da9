#include "frontend/survival_result_name.h"

NameBuffer gSurvivalName;

namespace {

constexpr int kKeyEscape = 1;
constexpr int kKeyBackspace = 14;
constexpr int kKeyEnter = 28;

}  // namespace

NameKeyResult typeNameKey(NameBuffer& name, int code, const KeyboardState& keyboard) {
  switch (code) {
    case kKeyEnter: return NameKeyResult::Confirmed;
    case kKeyEscape: return NameKeyResult::Unchanged;
    case kKeyBackspace:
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
