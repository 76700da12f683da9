/*
 * Turns raw key bytes into held keys, press counts, movement and text. Each update moves the
 * current state to previous_ and derives the new one; the queries then read that snapshot, and the
 * movement tests also read gController directly, so the controller must be polled too. Key labels
 * come from one shared lookup, which also decides what may be captured as a binding: a key that
 * maps to Unmapped is passed over.
 */
#include "core/keyboard_state.h"

#include <algorithm>

#include "core/controller_state.h"
#include "platform/keyboard.h"

KeyboardState gKeyboard;

namespace {

constexpr int DefaultForward = key::W;
constexpr int DefaultBack = key::S;
constexpr int DefaultLeft = key::A;
constexpr int DefaultRight = key::D;

// Stick travel (of -1000..1000) that steers; turning counts the threshold itself, thrust does not.
constexpr int StickThreshold = 100;

constexpr std::string_view Unmapped = "|";
// The digit row, codes 2..11, plain and as a US keyboard shifts it.
constexpr int FirstDigitCode = 2;
constexpr std::string_view Digits = "1234567890";
constexpr std::string_view ShiftedDigits = "!@#$%^&*()";
// The three letter rows in scan-code order.
constexpr std::string_view SmallLetters = "qwertyuiopasdfghjklzxcvbnm";
constexpr std::string_view CapitalLetters = "QWERTYUIOPASDFGHJKLZXCVBNM";

struct LetterRow {
  int firstCode;
  int lastCode;
  int firstLetter;
};
// firstLetter is where the row starts in the letter strings: ten letters from 0, nine from 10,
// then seven from 19.
constexpr LetterRow LetterRows[] = {{16, 25, 0}, {30, 38, 10}, {44, 50, 19}};

// Position of the key in the letter strings, or -1 for a key that is not a letter.
int letterIndex(int code) {
  for (const LetterRow& row : LetterRows) {
    // Code 31 lies in the second row: 10 + 31 - 30 gives 11, the letter s.
    if (code >= row.firstCode && code <= row.lastCode) return row.firstLetter + code - row.firstCode;
  }
  return -1;
}

// The view points into a constant table, so it stays valid after the call.
std::string_view oneChar(std::string_view table, int index) { return table.substr(static_cast<size_t>(index), 1); }

// The shared shape of the text and label tables; they differ in the digit row, the letter case
// and what Enter shows.
std::string_view symbolFor(int code, std::string_view digits, bool capitals, std::string_view enter) {
  if (code >= FirstDigitCode && code < FirstDigitCode + static_cast<int>(digits.size())) {
    return oneChar(digits, code - FirstDigitCode);
  }
  if (const int letter = letterIndex(code); letter >= 0) {
    return oneChar(capitals ? CapitalLetters : SmallLetters, letter);
  }
  switch (code) {
    case key::Backspace: return "-";
    case key::Enter: return enter;
    case key::Space: return " ";
    default: return Unmapped;
  }
}

// Keeps the queries inside the arrays: a code outside 0..255 reads as up with no presses.
bool validCode(int code) { return code >= 0 && code < KeyboardState::CodeCount; }

}  // namespace

KeyboardState::KeyboardState()
    : current_{}, previous_{}, presses_{}, bindings_{DefaultForward, DefaultBack, DefaultLeft, DefaultRight} {}

void KeyboardState::update(const unsigned char raw[CodeCount], const unsigned char* presses) {
  // Must come before the loop, which overwrites current_ and needs the old values to find new
  // presses.
  std::copy(std::begin(current_), std::end(current_), std::begin(previous_));
  for (int code = 0; code < CodeCount; ++code) {
    const bool down = (raw[code] & 0x80) != 0;
    const unsigned char edge = down && previous_[code] == 0 ? 1 : 0;
    // The larger of count and edge is kept: two reported taps give 2, while an edge without counts
    // gives 1.
    presses_[code] = std::max(presses ? presses[code] : static_cast<unsigned char>(0), edge);
    current_[code] = down || presses_[code] != 0 ? 1 : 0;
  }
  shift_ = (current_[key::LeftShift] != 0 || current_[key::RightShift] != 0) ? 1 : 0;
}

bool KeyboardState::held(int code) const { return validCode(code) && current_[code] != 0; }

bool KeyboardState::pressed(int code) const { return pressCount(code) > 0; }

int KeyboardState::pressCount(int code) const { return validCode(code) ? presses_[code] : 0; }

bool KeyboardState::forwardHeld() const {
  // Pushing the stick forward gives negative y.
  return held(binding(MoveKey::Forward)) || held(key::Up) || gController.y < -StickThreshold;
}

bool KeyboardState::backHeld() const {
  return held(binding(MoveKey::Back)) || held(key::Down) || gController.y > StickThreshold;
}

bool KeyboardState::leftHeld() const {
  return held(binding(MoveKey::Left)) || held(key::Left) || gController.x <= -StickThreshold;
}

bool KeyboardState::rightHeld() const {
  return held(binding(MoveKey::Right)) || held(key::Right) || gController.x >= StickThreshold;
}

int KeyboardState::heldBindableKey(std::span<const int> refused) const {
  for (int code = 0; code < CodeCount; ++code) {
    // Enter, Space and Backspace have characters, so they can be bound too.
    if (current_[code] == 0 || charFor(code, false) == Unmapped) continue;
    if (std::find(refused.begin(), refused.end(), code) == refused.end()) return code;
  }
  return -1;
}

bool KeyboardState::capture(MoveKey key) {
  const int code = heldBindableKey();
  if (code < 0) return false;
  bindings_[static_cast<int>(key)] = code;
  return true;
}

std::string_view KeyboardState::charFor(int code, bool upper) const {
  return symbolFor(code, Digits, shiftHeld() || upper, "+");
}

std::string_view KeyboardState::keyName(int code, bool upper) const {
  // Shift overrides upper: code 2 reads ! and Enter reads +, even when upper is false.
  if (shiftHeld()) return symbolFor(code, ShiftedDigits, true, "+");
  return symbolFor(code, Digits, upper, upper ? "+" : "=");
}
