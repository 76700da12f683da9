#pragma once
// Drawing the title menu's pages of items: the main items, the difficulty choice and the list
// of saved games. The hovered entry is drawn red.
#include <string>

#include "persist/save_slots.h"

void drawMainItems(int hoveredItem);
// Items 1..3 are Easy, Medium and Hard under the green heading on item 0.
void drawDifficultyPage(int hoveredItem);
void drawSavedGames(const SlotSummary& slots, int hoveredSlot);

// The side and level a used slot shows, for example "Black Faith, Lev:3".
std::string slotLabel(const SlotSummaryEntry& slot);
// The difficulty a used slot shows: "-Easy", "-Med" or "-Hard".
const char* slotDifficultyLabel(int difficulty);

struct SlotColour {
  float r, g, b;
};
// The colour of that label: blue, yellow or red.
SlotColour slotDifficultyColour(int difficulty);

// What a damaged slot shows instead of its game, in orange (brighter when hovered).
inline constexpr const char* kDamagedSlotLabel = "DAMAGED";
SlotColour damagedSlotColour(bool hovered);
