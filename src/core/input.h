#pragma once
// Player input gathered by the shell: the mouse (from window events), the keyboard and the
// controller (polled once per frame by every interactive screen).
#include <initializer_list>
#include <string>

#include "platform/events.h"

struct MouseState {
  float x = 0.0f;  // overlay coordinates: 1024x768, origin bottom-left
  float y = 0.0f;
  bool leftDown = false, rightDown = false, middleDown = false;
  // Presses of the left, right and middle buttons. The window events latch them in pending, even
  // when the release follows before the next poll; the poll makes them this frame's clicks, which
  // screens take one at a time. A click no screen took lapses at the next poll, so one press gives
  // exactly one click and a held button never repeats.
  int pendingPresses[3] = {0, 0, 0};
  int clicks[3] = {0, 0, 0};
};

extern MouseState gMouse;

// The keys of the player's actions (DirectInput codes), rebindable in the settings. The mouse
// buttons, the controller, Q for the bonus change and Escape for pause work beside them.
struct ActionKeys {
  int fire = 57;         // Space
  int secondary = 157;   // right Control
  int bonusChange = 28;  // Enter
  int pause = 25;        // P
};

// The turning rate's range on the control options.
inline constexpr float kMinTurnRate = 0.07f;
inline constexpr float kMaxTurnRate = 0.17f;

// Input settings: control type 0 keyboard or joystick, 1 keyboard and mouse; the turning rate.
struct InputSettings {
  int controlType = 1;
  float rotationSpeed = 0.1f;
  ActionKeys actionKeys;
};

extern InputSettings gInputSettings;

// The raw keyboard buffer of the last poll (0x80 while a key is down), read directly by the
// player controller for held keys.
extern unsigned char gRawKeyboard[256];

// A mouse button went down or up (the window procedure's button events).
void noteMouseButton(platform::MouseButton button, bool down);

void initKeyboard();
void initController();
void pollController();
void pollKeyboard();
// pollController, pollKeyboard and the keyboard state's update, in that order.
void pollInput();

// Consumes the press that closed a screen: every key, mouse button and controller button held
// now reads as up, from this frame on, until it has been released; only a new press acts again.
void consumeHeldInput();
// The same for the given keys and controller buttons and the mouse buttons only: the other held
// keys (a thrust held through the end of the briefing) go on acting.
void consumeHeldControls(std::initializer_list<int> keys, std::initializer_list<int> buttons);

// The window procedure saw the window lose the input focus; the next poll makes it that frame's.
void noteFocusLost();
// The window lost the input focus since the previous poll (a running mission pauses).
bool focusLostThisFrame();

// Drops the presses and text that arrived before a screen was entered: they were meant for the
// screen before it. Held keys and buttons stay held.
void discardWaitingInput();

// Consumes a click of the left, right or middle button; true once per press.
bool takeLeftClick();
bool takeRightClick();
bool takeMiddleClick();
// A click of the button waits this frame (not taken).
bool clickWaiting(platform::MouseButton button);
// The button is held, or was pressed since the poll before (a click shorter than a frame).
bool mouseButtonActive(platform::MouseButton button);

// The text typed since the poll before (UTF-8), as the system's text input gave it; text that
// comes from a key held since its press was consumed (held from the screen before) is left out.
const std::string& typedText();

// Mouse steering: the heading from the player's ship to the pointer.
float headingTowardsPointer(float mouseX, float mouseY, float cameraX, float cameraY, float playerX, float playerY);
