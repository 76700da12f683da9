/*
 * Keeps the state of a scripted keyboard and controller in shared arrays that the script functions
 * write and the device readers copy or merge. Key and button changes are also passed on as events
 * when they happen, so a press released before the next read still leaves a trace.
 */
#include "platform/scripted_input.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/input_latch.h"

namespace platform {
namespace {

unsigned char gKeys[KeyCodeCount] = {};
int gAxis[2] = {0, 0};
bool gAxisSet[2] = {false, false};
unsigned char gButtons[ControllerButtonCount] = {};

constexpr int kLeftAlt = 56;
constexpr int kRightAlt = 184;

}  // namespace

void scriptKey(int code, bool down) {
  // Repeating the current state does nothing, so a key held down by repeated calls gives one press
  // event.
  if (code < 0 || code >= KeyCodeCount || (gKeys[code] != 0) == down) return;
  gKeys[code] = down ? 0x80 : 0;
  noteKeyEvent(code, down, gKeys[kLeftAlt] != 0 || gKeys[kRightAlt] != 0);
}

void scriptText(const std::string& utf8) { noteTextInput(utf8, -1); }

// Clears the state without noting release events; axes and buttons keep theirs.
void releaseScriptedKeys() { std::memset(gKeys, 0, sizeof gKeys); }

void scriptControllerAxis(char axis, int value) {
  const int index = axis == 'y' ? 1 : 0;
  gAxis[index] = std::clamp(value, -1000, 1000);
  // Stays set, so even a value of 0 keeps replacing the stick.
  gAxisSet[index] = true;
}

void scriptControllerButton(int button, bool down) {
  if (button < 0 || button >= ControllerButtonCount || (gButtons[button] != 0) == down) return;
  gButtons[button] = down ? 0x80 : 0;
  if (down) noteControllerPress(button);
}

void readScriptedKeys(unsigned char raw[KeyCodeCount]) { std::memcpy(raw, gKeys, KeyCodeCount); }

bool scriptedControllerActive() {
  return gAxisSet[0] || gAxisSet[1] ||
         std::any_of(std::begin(gButtons), std::end(gButtons), [](unsigned char b) { return b; });
}

void mergeScriptedController(ControllerState& state) {
  if (gAxisSet[0]) state.x = gAxis[0];
  if (gAxisSet[1]) state.y = gAxis[1];
  for (int i = 0; i < ControllerButtonCount; ++i) state.buttons[i] |= gButtons[i];
}

}  // namespace platform
