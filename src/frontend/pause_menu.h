#pragma once
// The pause menu over a frozen mission: nine items on the left and the page of the chosen item
// on the right. It is a page of the menu stack; the gameplay frame asks it every frame whether
// the player wants to pause (P or the bound pause key, Escape, the controller's Start, or the
// window losing focus during play) and runs it while it is open. Every item and control can be
// used with the mouse, with the keys (arrows, Enter, Escape) and with the controller (D-pad or
// stick, A, B).
#include "frontend/menu_navigation.h"
#include "frontend/pause_pages.h"
#include "persist/save_slots.h"

enum PausePageId : int {
  BriefingPausePage = 0,
  UnpausePausePage = 1,
  ControlsPausePage = 2,
  SoundPausePage = 3,
  SavePausePage = 4,
  LoadPausePage = 5,
  ShipAbilitiesPausePage = 6,
  RestartPausePage = 7,
  ExitPausePage = 8,
};

inline constexpr int kNoPauseItem = 9;

struct PauseMenu {
  int page = BriefingPausePage;
  int hovered = kNoPauseItem;    // the item under the pointer or reached by keys
  int selectedBinding = -1;      // the key binding waiting for a new key (see key_bindings.h), -1 none
  bool actionKeysShown = false;  // the control page shows the weapon and pause keys
  bool pageChosen = false;       // the page was chosen from the items (Escape steps back to them)
  SlotSummary slots{};
  MenuNavigation navigation;      // the item column; also remembers the controller
  MenuNavigation pageNavigation;  // the page's controls: focus >= 0 while the keys are on the page
  PageTarget shown;               // the page control highlighted this frame
  NavigationInput input;          // this frame's presses of keys and controller
  bool startPressed = false;      // the controller's Start, pressed this frame
  bool startWasDown = false;
};

extern PauseMenu gPauseMenu;

// Pauses the mission and opens the menu at the page: dims the mission to a quarter, consumes
// whatever is held (it acts again only after a release) and reads the saved-game list.
void openPauseMenu(int page);
// Once per gameplay frame after the input poll: opens the menu when the player asks for it.
// A pending level-up opens it at the Ship Abilities page and is cleared.
void checkPauseRequest();
// The menu's frame, run by the menu stack inside the gameplay frame's HUD pass.
void pauseMenuFrame();

// Closes the menu: the mission fades back in (or returns to the dimmed briefing it was paused
// from) and the pressed buttons do not act in the mission.
void closePauseMenu();

// Re-reads the saved-game list shown by the save and load pages; an unreadable list is reported
// to the player.
void readPauseSlotSummary();
