#pragma once
// Player input gathered by the shell: the mouse (from window events), the keyboard and the
// controller (polled once per frame by every interactive screen).
#include <initializer_list>

struct MouseState {
  float x = 0.0f;  // overlay coordinates: 1024x768, origin bottom-left
  float y = 0.0f;
  bool leftDown = false, rightDown = false, middleDown = false;
  // A screen recognises a click while a button is down and its latch is false, and consumes it
  // by setting the latch. Every event of the default branch copies the buttons into the latches,
  // so one press gives exactly one click and a held button never repeats.
  bool leftLatch = false, rightLatch = false, middleLatch = false;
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

// Consumes a click of the left, right or middle button; true once per press.
bool takeLeftClick();
bool takeRightClick();
bool takeMiddleClick();

// Mouse steering: the heading from the player's ship to the pointer.
float headingTowardsPointer(float mouseX, float mouseY, float cameraX, float cameraY, float playerX, float playerY);
