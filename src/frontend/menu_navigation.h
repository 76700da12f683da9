#pragma once
// Keyboard and controller navigation of a menu, beside the mouse: Up and Down (D-pad or left
// stick) move the hovered item, Left and Right step sideways, Enter or Space (button A) choose,
// Escape (button B) goes back. The item reached by keys is shown exactly as a mouse hover; moving
// the mouse, or clicking, gives the lead back to the mouse.
#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/controller.h"

// Controller buttons of the menus (see platform/controller.h for the numbering).
inline constexpr int kPadChooseButton = 0;  // A
inline constexpr int kPadBackButton = 1;    // B
inline constexpr int kPadUpButton = 9;      // D-pad
inline constexpr int kPadDownButton = 10;
inline constexpr int kPadLeftButton = 11;
inline constexpr int kPadRightButton = 12;

// This frame's new presses, counted, from the keyboard and the controller together: two presses
// of Down between two frames move two items.
struct NavigationInput {
  int up = 0;
  int down = 0;
  int left = 0;
  int right = 0;
  int choose = 0;
  int back = 0;
};

// One menu's navigation state. A screen keeps one and resets it when it is entered.
struct MenuNavigation {
  int focus = -1;        // the item reached by keys or controller; -1 while the mouse leads
  float anchorX = 0.0f;  // the mouse position when the keys took the lead
  float anchorY = 0.0f;
  // The controller as read last frame, so a held button or stick acts only once.
  int stickX = 0;
  int stickY = 0;
  bool choose = false, back = false, up = false, down = false, left = false, right = false;
};

// Reads the presses of this frame. The keyboard state and the controller count their own presses;
// a controller button down now and not at the last read (remembered in navigation, which is
// updated) is a press too. The stick counts as a press when it crosses half-way.
NavigationInput readNavigation(MenuNavigation& navigation, const KeyboardState& keyboard,
                               const platform::ControllerState& pad);

// Items first..last of a list.
struct ItemRange {
  int first = 0;
  int last = 0;
};

// The item shown hovered this frame. While the mouse leads that is mouseItem (-1 for none). A
// step (negative: that many items back, positive: forward, 0 none) moves from the item shown,
// wrapping inside the range, or enters the range at its first (forward) or last (back) item when
// none is shown; the keys then lead until the mouse moves away from where it was or a click is
// waiting.
int navigateItems(MenuNavigation& navigation, int mouseItem, int step, ItemRange items, const MouseState& mouse);

// Up/Down as a step: one item back per Up, one forward per Down.
int verticalStep(const NavigationInput& input);
// Left/Right as a step: back per Left, forward per Right.
int sidewaysStep(const NavigationInput& input);
