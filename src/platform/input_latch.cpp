/*
 * Collects input events in file-level counters, flags and a text list until the game polls. The
 * note functions fill them, the take functions copy them out and clear them, and the pending
 * functions only look. Nothing here locks, so noting and taking must not run at the same time.
 */
#include "platform/input_latch.h"

#include <cstring>
#include <utility>

#include "platform/display.h"

namespace platform {
namespace {

constexpr int kEnterKey = 28;
constexpr int kF11Key = 87;

unsigned char gKeyPresses[KeyCodeCount] = {};
unsigned char gButtonPresses[ControllerButtonCount] = {};
bool gWithheld[KeyCodeCount] = {};
std::vector<TypedText> gText;
int gLastKey = -1;
int gToggles = 0;

bool validKey(int code) { return code >= 0 && code < KeyCodeCount; }

void countPress(unsigned char& count) {
  // One more press at 255 would wrap the count to 0 and read as none.
  if (count < 255) ++count;
}

bool isWindowToggle(int code, bool altHeld) { return code == kF11Key || (code == kEnterKey && altHeld); }

}  // namespace

bool noteKeyEvent(int code, bool down, bool altHeld) {
  if (!validKey(code)) return false;
  // Clears the flag whatever altHeld says, so letting go of Alt before Enter does not leave Enter
  // withheld.
  if (!down) {
    gWithheld[code] = false;
    return false;
  }
  if (isWindowToggle(code, altHeld)) {
    gWithheld[code] = true;
    gLastKey = code;
    ++gToggles;
    toggleFullscreen();
    return true;
  }
  gLastKey = code;
  countPress(gKeyPresses[code]);
  return false;
}

void noteKeyRepeat(int code) { gLastKey = code; }

void noteControllerPress(int button) {
  if (button >= 0 && button < ControllerButtonCount) countPress(gButtonPresses[button]);
}

int lastKey() { return gLastKey; }

void noteTextInput(const std::string& utf8, int key) { gText.push_back({utf8, key}); }

void takeKeyPresses(unsigned char presses[KeyCodeCount]) {
  std::memcpy(presses, gKeyPresses, KeyCodeCount);
  std::memset(gKeyPresses, 0, sizeof gKeyPresses);
}

void takeControllerPresses(unsigned char presses[ControllerButtonCount]) {
  std::memcpy(presses, gButtonPresses, ControllerButtonCount);
  std::memset(gButtonPresses, 0, sizeof gButtonPresses);
}

std::vector<TypedText> takeTypedText() { return std::exchange(gText, {}); }

const std::vector<TypedText>& pendingTypedText() { return gText; }

// Points at the live counts, which the next takeKeyPresses sets to 0.
const unsigned char* pendingKeyPresses() { return gKeyPresses; }

bool keyWithheld(int code) { return validKey(code) && gWithheld[code]; }

int windowToggles() { return gToggles; }

}  // namespace platform
