#pragma once
// What input reached the game during a run: every key code seen down, for reports and tests.
#include <bitset>

class KeyboardState;

struct InputTrace {
  std::bitset<256> keysSeen;
  int buttonPresses[3] = {0, 0, 0};  // left, right, middle presses seen by the window procedure

  void noteKeys(const KeyboardState& keyboard);
};
