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

// A consumed control is forgotten once it is up; while it is held its byte reads as up.
void maskConsumed(unsigned char* bytes, bool* consumed, int count) {
  for (int i = 0; i < count; ++i) {
    if (!consumed[i]) continue;
    if (bytes[i] == 0) consumed[i] = false;
    else bytes[i] = 0;
  }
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
// a held mouse button reads as up, its release and the next press come as events.
void endConsumption() {
  gKeyboard.update(gRawKeyboard);
  gMouse.leftDown = false;
  gMouse.rightDown = false;
  gMouse.middleDown = false;
}

bool takeClick(bool down, bool& latch) {
  if (!down || latch) return false;
  latch = true;
  return true;
}

}  // namespace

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
  maskConsumed(gController.buttons, gConsumedButtons, platform::ControllerButtonCount);
}

void pollKeyboard() {
  std::memset(gRawKeyboard, 0, sizeof gRawKeyboard);
  if (gKeyboardReady) platform::readKeyboard(gRawKeyboard);
  maskConsumed(gRawKeyboard, gConsumedKeys, 256);
}

void pollInput() {
  gFocusLostThisFrame = std::exchange(gFocusLostPending, false);
  pollController();
  pollKeyboard();
  gKeyboard.update(gRawKeyboard);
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

bool takeLeftClick() { return takeClick(gMouse.leftDown, gMouse.leftLatch); }
bool takeRightClick() { return takeClick(gMouse.rightDown, gMouse.rightLatch); }
bool takeMiddleClick() { return takeClick(gMouse.middleDown, gMouse.middleLatch); }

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
