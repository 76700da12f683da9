#pragma once
// The keyboard as 256 DirectInput scan codes: codes 1..88 are the PC set-1 code itself
// (Escape 1, W 17, Space 57), extended keys are 0x80 + code (right Ctrl 157, keypad Enter 156,
// arrows 200 up, 203 left, 205 right, 208 down).
namespace platform {

constexpr int KeyCodeCount = 256;

// Fills raw with the current state: 0x80 while a key is down, else 0. Keys held on the real
// keyboard and keys pressed by a script (scripted_input.h) both count; the key that toggled the
// window (input_latch.h) does not.
void readKeyboard(unsigned char raw[KeyCodeCount]);

}  // namespace platform

// The scan codes the game refers to by name.
namespace key {
enum Code : int {
  Escape = 1,
  Backspace = 14,
  Q = 16,
  W = 17,
  Enter = 28,
  LeftControl = 29,
  A = 30,
  S = 31,
  D = 32,
  LeftShift = 42,
  RightShift = 54,
  Space = 57,
  F1 = 59,
  F2 = 60,
  RightControl = 157,
  Up = 200,
  Left = 203,
  Right = 205,
  Down = 208,
};
}  // namespace key
