#pragma once
// The menus opened over a running mission, as a small stack of pages: the page on top has the
// input focus and is run by the gameplay frame each frame. While any page is open the mission is
// frozen and the flight controls get no input: the stack keeps the gameplay state's paused flag,
// which the combat code reads, equal to "a page is open". A level load clears that flag, and
// with it every page of the stack.
#include <array>

// One open page: its name (for reports) and the frame that draws it and reads its input.
struct MenuPageRecord {
  const char* name = "";
  void (*frame)() = nullptr;
};

inline constexpr int kMenuStackCapacity = 4;

struct MenuStack {
  std::array<MenuPageRecord, kMenuStackCapacity> pages{};
  int depth = 0;
};

extern MenuStack gMenuStack;

// Opens a page on top; false (nothing opened) when the stack is full.
bool pushMenuPage(MenuStack& stack, const MenuPageRecord& page);
// Closes the page on top; closing the last one lets the mission run again.
void popMenuPage(MenuStack& stack);
// Closes every page.
void clearMenuStack(MenuStack& stack);

// The number of open pages (0 once a level load has let the mission run).
int openMenuPages(const MenuStack& stack);
// The page with the input focus, or nullptr when none is open.
const MenuPageRecord* focusedMenuPage(const MenuStack& stack);
// Runs the focused page's frame, if any.
void runFocusedMenuPage(const MenuStack& stack);
