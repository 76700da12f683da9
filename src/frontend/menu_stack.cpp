/*
 * Keeps the open pages and the paused flag in step. Push and pop first discard pages whose pause
 * has already been cleared elsewhere, then change the depth and set the flag from it.
 */
#include "frontend/menu_stack.h"

#include "core/gameplay_state.h"

MenuStack gMenuStack;

namespace {

// Pages left from before a level load, which let the mission run, are gone.
void dropStalePages(MenuStack& stack) {
  if (!gPlay.paused) stack.depth = 0;
}

void syncFocus(const MenuStack& stack) { gPlay.paused = stack.depth > 0; }

}  // namespace

bool pushMenuPage(MenuStack& stack, const MenuPageRecord& page) {
  dropStalePages(stack);
  // A refused push leaves depth and flag untouched.
  if (stack.depth >= kMenuStackCapacity) return false;
  stack.pages[std::size_t(stack.depth++)] = page;
  syncFocus(stack);
  return true;
}

void popMenuPage(MenuStack& stack) {
  dropStalePages(stack);
  if (stack.depth > 0) --stack.depth;
  syncFocus(stack);
}

void clearMenuStack(MenuStack& stack) {
  stack.depth = 0;
  syncFocus(stack);
}

// The stack is const here, so stale pages are reported as none rather than removed.
int openMenuPages(const MenuStack& stack) { return gPlay.paused ? stack.depth : 0; }

const MenuPageRecord* focusedMenuPage(const MenuStack& stack) {
  const int depth = openMenuPages(stack);
  return depth > 0 ? &stack.pages[std::size_t(depth - 1)] : nullptr;
}

void runFocusedMenuPage(const MenuStack& stack) {
  const MenuPageRecord* page = focusedMenuPage(stack);
  // The page pointer is not used after this call, so the frame may itself push or pop pages.
  if (page && page->frame) page->frame();
}
