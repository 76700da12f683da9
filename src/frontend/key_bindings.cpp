/*
 * Reads and changes key bindings that live in two places: gKeyboard holds the movement keys and
 * gInputSettings.actionKeys the others, with kFirstActionBinding as the dividing line.
 * captureBinding lists the keys taken elsewhere, looks for a held key outside that list and stores
 * it through setBoundKey. The other public functions read a binding, compare the action keys with
 * their defaults and name a key for display.
 */
#include "frontend/key_bindings.h"

#include <array>

#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/keyboard.h"

namespace {

// Indexed by KeyBinding, so the order must stay forward, left, right, back.
constexpr MoveKey kMoveKeys[kFirstActionBinding] = {MoveKey::Forward, MoveKey::Left, MoveKey::Right, MoveKey::Back};

// Points into the live settings, so one lookup serves reading and writing. The callers use the
// result unchecked and must pass a valid action binding.
int* actionKey(int binding) {
  ActionKeys& keys = gInputSettings.actionKeys;
  switch (binding) {
    case FireBinding: return &keys.fire;
    case SecondaryBinding: return &keys.secondary;
    case BonusChangeBinding: return &keys.bonusChange;
    case PauseBinding: return &keys.pause;
    default: return nullptr;
  }
}

void setBoundKey(int binding, int code) {
  if (binding < kFirstActionBinding) gKeyboard.bind(kMoveKeys[binding], code);
  else *actionKey(binding) = code;
}

// Every key taken elsewhere: the other bindings' keys and Q, the fixed bonus-change key.
std::array<int, KeyBindingCount> refusedKeys(int binding) {
  // Seven other bindings and Q fill the eight places exactly. An invalid binding would skip
  // nothing and push Q past the end, so captureBinding checks the range first.
  std::array<int, KeyBindingCount> refused{};
  int count = 0;
  for (int other = 0; other < KeyBindingCount; ++other)
    if (other != binding) refused[std::size_t(count++)] = boundKey(other);
  refused[std::size_t(count)] = key::Q;
  return refused;
}

bool refusedKey(const std::array<int, KeyBindingCount>& refused, int code) {
  for (int key : refused)
    if (key == code) return true;
  return false;
}

// An action key may also be a Control key, the secondary weapon's key from the start.
int heldControlKey(const std::array<int, KeyBindingCount>& refused) {
  // With both Control keys held, the left one wins unless it is refused.
  for (int code : {key::LeftControl, key::RightControl})
    if (gKeyboard.held(code) && !refusedKey(refused, code)) return code;
  return -1;
}

}  // namespace

int boundKey(int binding) {
  if (binding < 0 || binding >= KeyBindingCount) return -1;
  if (binding < kFirstActionBinding) return gKeyboard.binding(kMoveKeys[binding]);
  return *actionKey(binding);
}

bool captureBinding(int binding) {
  if (binding < 0 || binding >= KeyBindingCount) return false;
  const std::array<int, KeyBindingCount> refused = refusedKeys(binding);
  // Control keys are tried ahead of the general search, and for action bindings only; -1 means
  // none was found.
  int code = binding >= kFirstActionBinding ? heldControlKey(refused) : -1;
  if (code < 0) code = gKeyboard.heldBindableKey(refused);
  if (code < 0) return false;
  setBoundKey(binding, code);
  return true;
}

bool actionKeysAreDefaults() {
  const ActionKeys defaults;
  const ActionKeys& keys = gInputSettings.actionKeys;
  return keys.fire == defaults.fire && keys.secondary == defaults.secondary &&
         keys.bonusChange == defaults.bonusChange && keys.pause == defaults.pause;
}

std::string actionKeyLabel(int code) {
  switch (code) {
    case key::Backspace: return "Backspace";
    case key::Enter: return "Enter";
    case key::LeftControl: return "Left Ctrl";
    case key::Space: return "Space";
    case key::RightControl: return "Right Ctrl";
    default: break;
  }
  const std::string_view text = gKeyboard.charFor(code, true);
  if (text != "|") return std::string(text);
  return "Key " + std::to_string(code);
}
