#include "frontend/menu_navigation.h"
#include "platform/keyboard.h"

namespace {

constexpr int kStickPress = 500;  // half-way along an axis

// Down now and not at the last read; remembers the new state.
bool newPress(bool down, bool& remembered) {
  const bool press = down && !remembered;
  remembered = down;
  return press;
}

bool padButton(const platform::ControllerState& pad, int button) { return pad.buttons[button] != 0; }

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
  const bool clickWaiting = mouse.leftDown && !mouse.leftLatch;
  return moved || clickWaiting;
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
  input.up = newPress(padButton(pad, kPadUpButton), navigation.up) || keyboard.pressed(key::Up) || (stickY < 0);
  input.down = newPress(padButton(pad, kPadDownButton), navigation.down) || keyboard.pressed(key::Down) || (stickY > 0);
  input.left = newPress(padButton(pad, kPadLeftButton), navigation.left) || keyboard.pressed(key::Left) || (stickX < 0);
  input.right =
      newPress(padButton(pad, kPadRightButton), navigation.right) || keyboard.pressed(key::Right) || (stickX > 0);
  input.choose = newPress(padButton(pad, kPadChooseButton), navigation.choose) || keyboard.pressed(key::Enter) ||
                 keyboard.pressed(key::Space);
  input.back = newPress(padButton(pad, kPadBackButton), navigation.back) || keyboard.pressed(key::Escape);
  return input;
}

int navigateItems(MenuNavigation& navigation, int mouseItem, int step, ItemRange items, const MouseState& mouse) {
  if (navigation.focus >= 0 && mouseTookLead(navigation, mouse)) navigation.focus = -1;
  const int shown = navigation.focus >= 0 ? navigation.focus : mouseItem;
  if (step == 0) return shown;
  const bool inRange = shown >= items.first && shown <= items.last;
  if (!inRange) navigation.focus = step > 0 ? items.first : items.last;
  else navigation.focus = wrapped(shown + step, items);
  navigation.anchorX = mouse.x;
  navigation.anchorY = mouse.y;
  return navigation.focus;
}

int verticalStep(const NavigationInput& input) { return int(input.down) - int(input.up); }

int sidewaysStep(const NavigationInput& input) { return int(input.right) - int(input.left); }
