#include "core/input.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "core/controller_state.h"
#include "core/frame_clock.h"
#include "core/keyboard_state.h"
#include "core/stable_math.h"
#include "core/vec.h"
#include "platform/controller.h"
#include "platform/input_latch.h"
#include "platform/keyboard.h"

MouseState gMouse;
InputSettings gInputSettings;
unsigned char gRawKeyboard[256] = {};

namespace {

bool gKeyboardReady = false;

// A focus loss waits here from its event until the next poll, which makes it this frame's.
bool gFocusLostPending = false;
bool gFocusLostThisFrame = false;

// Keys and controller buttons whose press was consumed: they read as up until released.
bool gConsumedKeys[256] = {};
bool gConsumedButtons[platform::ControllerButtonCount] = {};

// This poll's key presses and typed text.
unsigned char gKeyPresses[256] = {};
std::string gTypedText;

// A consumed control is forgotten once it is up or pressed anew; while it is held its byte reads
// as up. A control pressed since the poll before reads down for this poll even when already up.
void applyPresses(unsigned char* bytes, const unsigned char* presses, bool* consumed, int count) {
  for (int i = 0; i < count; ++i) {
    if (consumed[i] && (bytes[i] == 0 || presses[i] != 0)) consumed[i] = false;
    if (consumed[i]) bytes[i] = 0;
    if (presses[i] != 0) bytes[i] = 0x80;
  }
}

// Text belongs to the key that typed it; a key held since its press was consumed (and not pressed
// anew) types nothing.
void collectTypedText() {
  gTypedText.clear();
  for (const platform::TypedText& text : platform::takeTypedText()) {
    const bool fromConsumedKey =
        text.key >= 0 && text.key < 256 && gConsumedKeys[text.key] && gKeyPresses[text.key] == 0;
    if (!fromConsumedKey) gTypedText += text.utf8;
  }
}

void takeClicks() {
  for (int button = 0; button < 3; ++button) gMouse.clicks[button] = std::exchange(gMouse.pendingPresses[button], 0);
}

void consumeHeldAt(unsigned char* bytes, bool* consumed, int i) {
  if (bytes[i] == 0) return;
  consumed[i] = true;
  bytes[i] = 0;
}

void consumeHeld(unsigned char* bytes, bool* consumed, int count) {
  for (int i = 0; i < count; ++i) consumeHeldAt(bytes, consumed, i);
}

// The keyboard state sees this frame's bytes again, so no key counts as newly pressed this frame;
// a held mouse button reads as up and this frame's clicks and text are gone; the release and the
// next press come as events.
void endConsumption() {
  std::memset(gKeyPresses, 0, sizeof gKeyPresses);
  std::memset(gController.presses, 0, sizeof gController.presses);
  gKeyboard.update(gRawKeyboard, gKeyPresses);
  gMouse.leftDown = false;
  gMouse.rightDown = false;
  gMouse.middleDown = false;
  for (int& clicks : gMouse.clicks) clicks = 0;
  gTypedText.clear();
}

bool takeClick(platform::MouseButton button) {
  int& clicks = gMouse.clicks[int(button)];
  if (clicks == 0) return false;
  --clicks;
  return true;
}

bool& buttonDown(platform::MouseButton button) {
  switch (button) {
    case platform::MouseButton::Right: return gMouse.rightDown;
    case platform::MouseButton::Middle: return gMouse.middleDown;
    case platform::MouseButton::Left: break;
  }
  return gMouse.leftDown;
}

}  // namespace

void noteMouseButton(platform::MouseButton button, bool down) {
  buttonDown(button) = down;
  if (down) ++gMouse.pendingPresses[int(button)];
}

void initKeyboard() { gKeyboardReady = true; }

void initController() { platform::openFirstController(); }

void pollController() {
  if (platform::controllerOpen()) {
    platform::readController(gController);
  } else {
    gController = {};  // a controller that went away leaves nothing held
    // Hot-plugged controllers arrive as events; the slow re-scan covers devices that appear
    // without one.
    if (gFrameClock.seconds > 15) {
      gFrameClock.seconds -= 15;
      initController();
    }
  }
  platform::takeControllerPresses(gController.presses);
  applyPresses(gController.buttons, gController.presses, gConsumedButtons, platform::ControllerButtonCount);
}

void pollKeyboard() {
  std::memset(gRawKeyboard, 0, sizeof gRawKeyboard);
  if (gKeyboardReady) platform::readKeyboard(gRawKeyboard);
  platform::takeKeyPresses(gKeyPresses);
  collectTypedText();
  applyPresses(gRawKeyboard, gKeyPresses, gConsumedKeys, 256);
}

void pollInput() {
  gFocusLostThisFrame = std::exchange(gFocusLostPending, false);
  pollController();
  pollKeyboard();
  gKeyboard.update(gRawKeyboard, gKeyPresses);
  takeClicks();
}

void discardWaitingInput() {
  unsigned char dropped[256];
  platform::takeKeyPresses(dropped);
  platform::takeControllerPresses(dropped);
  platform::takeTypedText();
  for (int& presses : gMouse.pendingPresses) presses = 0;
}

void consumeHeldInput() {
  consumeHeld(gRawKeyboard, gConsumedKeys, 256);
  consumeHeld(gController.buttons, gConsumedButtons, platform::ControllerButtonCount);
  endConsumption();
}

void consumeHeldControls(std::initializer_list<int> keys, std::initializer_list<int> buttons) {
  for (int key : keys) consumeHeldAt(gRawKeyboard, gConsumedKeys, key);
  for (int button : buttons) consumeHeldAt(gController.buttons, gConsumedButtons, button);
  endConsumption();
}

void noteFocusLost() { gFocusLostPending = true; }

bool focusLostThisFrame() { return gFocusLostThisFrame; }

bool takeLeftClick() { return takeClick(platform::MouseButton::Left); }
bool takeRightClick() { return takeClick(platform::MouseButton::Right); }
bool takeMiddleClick() { return takeClick(platform::MouseButton::Middle); }

bool clickWaiting(platform::MouseButton button) { return gMouse.clicks[int(button)] > 0; }

bool mouseButtonActive(platform::MouseButton button) { return buttonDown(button) || clickWaiting(button); }

const std::string& typedText() { return gTypedText; }

float headingTowardsPointer(float mouseX, float mouseY, float cameraX, float cameraY, float playerX, float playerY) {
  // +16 moves from the pointer image's corner to its centre; 512, 384 is the screen centre.
  float px = mouseX + 16.0f - 512.0f + cameraX;
  float py = mouseY + 16.0f - 384.0f + cameraY;
  Vec3 v(px - playerX, py - playerY, 0.0f);
  float len = length(v);
  if (len > 0.0f) v = v / len;
  if (v.x == 0.0f) v.x = 0.01f;
  float angle = float(stableAtan(v.y / v.x) * 180.0 / 3.14159265358979) + 90.0f;
  if (std::isnan(angle)) angle = 0.0f;
  if (!(px < playerX)) angle += 180.0f;
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}
