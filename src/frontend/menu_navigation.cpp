#include "frontend/menu_navigation.h"

#include <algorithm>
#include <cstdlib>

#include "platform/keyboard.h"

namespace {

constexpr int kStickPress = 500;  // half-way along an axis

// Down now and not at the last read; remembers the new state.
bool newPress(bool down, bool& remembered) {
  const bool press = down && !remembered;
  remembered = down;
  return press;
}

// The button's presses this frame: those latched since the poll before, and at least one when
// it is down now and was not at the last read.
int padPresses(const platform::ControllerState& pad, int button, bool& remembered) {
  const bool edge = newPress(pad.buttons[button] != 0, remembered);
  return std::max(int(pad.presses[button]), edge ? 1 : 0);
}

// -1, 0 or +1: the side of the axis the stick leans to past half-way.
int stickSide(int value) { return value <= -kStickPress ? -1 : value >= kStickPress ? 1 : 0; }

// The stick's new lean along one axis: -1 or +1 when it has just crossed half-way.
int stickPress(int value, int& remembered) {
  const int side = stickSide(value);
  const int press = side != stickSide(remembered) ? side : 0;
  remembered = value;
  return press;
}

bool mouseTookLead(const MenuNavigation& navigation, const MouseState& mouse) {
  const bool moved = mouse.x != navigation.anchorX || mouse.y != navigation.anchorY;
  return moved || mouse.clicks[int(platform::MouseButton::Left)] > 0;
}

int wrapped(int item, ItemRange items) {
  if (item < items.first) return items.last;
  if (item > items.last) return items.first;
  return item;
}

}  // namespace

NavigationInput readNavigation(MenuNavigation& navigation, const KeyboardState& keyboard,
                               const platform::ControllerState& pad) {
  NavigationInput input;
  const int stickX = stickPress(pad.x, navigation.stickX);
  const int stickY = stickPress(pad.y, navigation.stickY);  // the stick's y grows downwards
  input.up = padPresses(pad, kPadUpButton, navigation.up) + keyboard.pressCount(key::Up) + int(stickY < 0);
  input.down = padPresses(pad, kPadDownButton, navigation.down) + keyboard.pressCount(key::Down) + int(stickY > 0);
  input.left = padPresses(pad, kPadLeftButton, navigation.left) + keyboard.pressCount(key::Left) + int(stickX < 0);
  input.right = padPresses(pad, kPadRightButton, navigation.right) + keyboard.pressCount(key::Right) + int(stickX > 0);
  input.choose = padPresses(pad, kPadChooseButton, navigation.choose) + keyboard.pressCount(key::Enter) +
                 keyboard.pressCount(key::Space);
  input.back = padPresses(pad, kPadBackButton, navigation.back) + keyboard.pressCount(key::Escape);
  return input;
}

int navigateItems(MenuNavigation& navigation, int mouseItem, int step, ItemRange items, const MouseState& mouse) {
  if (navigation.focus >= 0 && mouseTookLead(navigation, mouse)) navigation.focus = -1;
  const int shown = navigation.focus >= 0 ? navigation.focus : mouseItem;
  if (step == 0) return shown;
  const bool inRange = shown >= items.first && shown <= items.last;
  int focus = shown;
  if (!inRange) {
    focus = step > 0 ? items.first : items.last;
    step -= step > 0 ? 1 : -1;  // entering the range is the first step
  }
  for (int moved = 0; moved < std::abs(step); ++moved) focus = wrapped(focus + (step > 0 ? 1 : -1), items);
  navigation.focus = focus;
  navigation.anchorX = mouse.x;
  navigation.anchorY = mouse.y;
  return navigation.focus;
}

int verticalStep(const NavigationInput& input) { return input.down - input.up; }

int sidewaysStep(const NavigationInput& input) { return input.right - input.left; }
