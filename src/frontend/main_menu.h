#pragma once
// The title screen: the main items and their pages (difficulty, saved games, story, credits)
// over the scrolling sky, with the title image and the spinning pointer.
#include <span>

#include "assets/image_file.h"
#include "frontend/menu_navigation.h"
#include "frontend/story_page.h"
#include "persist/save_slots.h"

enum MenuPage : int {
  MainItemsPage = 0,
  StoryMenuPage = 1,
  SavedGamesPage = 2,
  CreditsMenuPage = 3,
  DifficultyPage = 4
};

struct MainMenuState {
  int page = MainItemsPage;
  int hoveredItem = -1;             // this frame's item under the pointer (or reached by keys), -1 for none
  float cursorSpin = 0.0f;          // degrees
  float sparkleAccumulator = 0.0f;  // frame-step units
  float skyOffset = 0.0f;
  StoryState story;
  SlotSummary slots{};
  MenuNavigation navigation;
};

extern MainMenuState gMainMenu;

// The screen's parts, registered as the MainMenu screen.
void enterMainMenu();
void runMainMenu();
void leaveMainMenu();
// The pictures the screen's entry loads, in its order, for decoding ahead.
std::span<const ImageFile> mainMenuImages();

// Reads the saved-game slot list into the menu; an unreadable list is reported to the player
// and the screen goes on with what could be read.
void readSlotSummary();
