#include "frontend/menu_navigation.h"
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace {

// A keyboard whose last poll had exactly the given keys down.
void poll(KeyboardState& keyboard, std::initializer_list<int> down) {
  unsigned char raw[KeyboardState::CodeCount] = {};
  for (int code : down) raw[code] = 0x80;
  keyboard.update(raw);
}

TEST(MenuNavigationInput, KeysActOnTheirPressOnly) {
  MenuNavigation navigation;
  KeyboardState keyboard;
  platform::ControllerState pad;
  poll(keyboard, {key::Down, key::Enter});
  NavigationInput first = readNavigation(navigation, keyboard, pad);
  EXPECT_TRUE(first.down);
  EXPECT_TRUE(first.choose);
  EXPECT_FALSE(first.up);
  poll(keyboard, {key::Down, key::Enter});  // still held
  NavigationInput held = readNavigation(navigation, keyboard, pad);
  EXPECT_FALSE(held.down);
  EXPECT_FALSE(held.choose);
  poll(keyboard, {key::Escape, key::Up});
  NavigationInput next = readNavigation(navigation, keyboard, pad);
  EXPECT_TRUE(next.back);
  EXPECT_TRUE(next.up);
}

TEST(MenuNavigationInput, ControllerButtonsAndStickActOnceUntilReleased) {
  MenuNavigation navigation;
  KeyboardState keyboard;
  platform::ControllerState pad;
  pad.buttons[kPadChooseButton] = 0x80;
  pad.buttons[kPadDownButton] = 0x80;
  NavigationInput first = readNavigation(navigation, keyboard, pad);
  EXPECT_TRUE(first.choose);
  EXPECT_TRUE(first.down);
  EXPECT_FALSE(readNavigation(navigation, keyboard, pad).choose);
  pad = {};
  EXPECT_FALSE(readNavigation(navigation, keyboard, pad).choose);
  pad.buttons[kPadChooseButton] = 0x80;
  EXPECT_TRUE(readNavigation(navigation, keyboard, pad).choose);

  // The stick's y grows downwards; it counts once when it crosses half-way.
  pad = {};
  pad.y = -400;
  EXPECT_FALSE(readNavigation(navigation, keyboard, pad).up);
  pad.y = -900;
  EXPECT_TRUE(readNavigation(navigation, keyboard, pad).up);
  EXPECT_FALSE(readNavigation(navigation, keyboard, pad).up);
  pad.y = 0;
  readNavigation(navigation, keyboard, pad);
  pad.x = 700;
  NavigationInput right = readNavigation(navigation, keyboard, pad);
  EXPECT_TRUE(right.right);
  EXPECT_FALSE(right.left);
}

MouseState mouseAt(float x, float y) {
  MouseState mouse;
  mouse.x = x;
  mouse.y = y;
  return mouse;
}

TEST(MenuNavigationItems, StepsEnterMoveAndWrapInsideTheRange) {
  const ItemRange items{1, 3};
  const MouseState mouse = mouseAt(10, 10);
  struct Case {
    int mouseItem, step, expected;
  };
  const Case cases[] = {
      {-1, +1, 1},  // nothing shown: Down enters at the first item
      {-1, -1, 3},  // Up enters at the last
      {0, +1, 1},   // an item outside the range (a heading) counts as none
      {2, +1, 3},   // from the mouse's item
      {3, +1, 1},   // wraps at the end
      {1, -1, 3},   // and at the start
      {2, 0, 2},    // no step: the mouse's item
  };
  for (const Case& c : cases) {
    MenuNavigation navigation;
    EXPECT_EQ(navigateItems(navigation, c.mouseItem, c.step, items, mouse), c.expected)
        << "mouse item " << c.mouseItem << " step " << c.step;
  }
}

TEST(MenuNavigationItems, KeysLeadUntilTheMouseMovesOrClicks) {
  MenuNavigation navigation;
  MouseState mouse = mouseAt(500, 300);
  const ItemRange items{0, 5};
  ASSERT_EQ(navigateItems(navigation, 4, +1, items, mouse), 5);
  // The mouse still rests over item 4: the keys' item stays shown and further steps go from it.
  EXPECT_EQ(navigateItems(navigation, 4, 0, items, mouse), 5);
  EXPECT_EQ(navigateItems(navigation, 4, -1, items, mouse), 4);
  EXPECT_EQ(navigateItems(navigation, 4, -1, items, mouse), 3);
  mouse.x += 1;  // moved
  EXPECT_EQ(navigateItems(navigation, -1, 0, items, mouse), -1);

  ASSERT_EQ(navigateItems(navigation, -1, +1, items, mouse), 0);
  mouse.clicks[0] = 1;  // a click waits to be taken
  EXPECT_EQ(navigateItems(navigation, 2, 0, items, mouse), 2);
}

TEST(MenuNavigationItems, StepsTurnIntoDirections) {
  NavigationInput input;
  EXPECT_EQ(verticalStep(input), 0);
  input.up = true;
  EXPECT_EQ(verticalStep(input), -1);
  input.down = true;
  EXPECT_EQ(verticalStep(input), 0);
  input.left = true;
  EXPECT_EQ(sidewaysStep(input), -1);
}

}  // namespace
