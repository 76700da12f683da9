#pragma once
// The keyboard as the game sees it: one byte per DirectInput scan code for this poll and the
// poll before (so a press can be told from a held key), the shift state, and the four
// rebindable movement keys.
#include <span>
#include <string_view>

enum class MoveKey { Forward, Back, Left, Right, Count };

class KeyboardState {
 public:
  static constexpr int CodeCount = 256;

  KeyboardState();

  // Takes a new poll: a key is down when its raw byte has the high bit set, or when it was pressed
  // since the poll before (presses counts them per code; a key pressed and released in between
  // reads down for this one poll). Without counts a key down now and up before is one press.
  void update(const unsigned char raw[CodeCount], const unsigned char* presses = nullptr);

  bool held(int code) const;
  // Went down since the poll before, even when already up again.
  bool pressed(int code) const;
  // How many times the key went down since the poll before.
  int pressCount(int code) const;
  bool shiftHeld() const { return shift_ != 0; }

  // The bound key, its arrow key, or the controller stick past its threshold.
  bool forwardHeld() const;
  bool backHeld() const;
  bool leftHeld() const;
  bool rightHeld() const;

  int binding(MoveKey key) const { return bindings_[static_cast<int>(key)]; }
  // Sets a binding from the player's settings (a code 1..255).
  void bind(MoveKey key, int code) { bindings_[static_cast<int>(key)] = code; }
  // The lowest held key that has a text character and is not among refused; -1 when none.
  int heldBindableKey(std::span<const int> refused = {}) const;
  // Binds the lowest held key that has a text character; false (binding kept) when none is held.
  bool captureForward() { return capture(MoveKey::Forward); }
  bool captureBack() { return capture(MoveKey::Back); }
  bool captureLeft() { return capture(MoveKey::Left); }
  bool captureRight() { return capture(MoveKey::Right); }

  // The character a key types in text entry: digits, letters (capital with shift or upper),
  // "-" for Backspace, "+" for Enter, " " for Space, "|" for every other key.
  std::string_view charFor(int code, bool upper) const;
  // The label of a key on the controls screen: with shift the US shifted digit row and
  // capitals; otherwise digits, letters in the case upper asks for, Enter as "+" when upper
  // else "=". "|" for keys without a label.
  std::string_view keyName(int code, bool upper) const;

 private:
  bool capture(MoveKey key);

  unsigned char current_[CodeCount];
  unsigned char previous_[CodeCount];
  unsigned char presses_[CodeCount];
  unsigned char shift_ = 0;
  int bindings_[static_cast<int>(MoveKey::Count)];
};

extern KeyboardState gKeyboard;
