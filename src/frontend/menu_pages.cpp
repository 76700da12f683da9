/*
 * Draws the title menu's pages as centred text, taking positions from the menu layout and colours
 * from the hovered number passed in. Each page function sets the text render state once, then
 * picks a colour before each print, because the colour stays in force until changed. The label and
 * colour helpers replace out-of-range sides and difficulties with Earth and Easy, so a bad value
 * in a slot cannot index past the tables.
 */
#include "frontend/menu_pages.h"

#include <cstdio>

#include "assets/font.h"
#include "assets/text.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/render_state.h"
#include "frontend/menu_layout.h"
#include "platform/gl.h"

namespace {

constexpr RenderState kTextState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CCW};

constexpr const char* kMainItems[kMenuItems] = {"New Game",  "Survival Mode", "Story",
                                                "Load Game", "Credits",       "Exit Game"};
constexpr const char* kDifficulties[3] = {"Easy", "Medium", "Hard"};
// Indexed by Race number, not by panel column. Each entry is a format string and must keep exactly
// one %d for the level.
constexpr const char* kSideLabels[RaceCount] = {"Earth, Lev:%d", "Vudariian, Lev:%d", "Black Faith, Lev:%d",
                                                "Lords, Lev:%d"};

constexpr SlotColour kDifficultyColours[3] = {{0.2f, 0.2f, 1}, {1, 1, 0.2f}, {1, 0, 0}};

constexpr float kSlotSideX = 462;
constexpr float kSlotDifficultyX = 684;

// The second argument is the green and blue share of the red: 0.1 gives a deep red, 0.2 a slightly
// paler one.
void setWhiteOrRed(bool red, float redGreenBlue) {
  if (red) setColor(1, redGreenBlue, redGreenBlue, 1);
  else setColor(1, 1, 1, 1);
}

void printItem(int item, const char* text) {
  // Half the item height is added to reach the text line: item 0 has its bottom at 310 and prints
  // at 325.
  printCentred(gameFonts(), LargeFont, int(kItemTextX), int(itemBottom(item) + kItemHeight / 2), 1.0f, "%s", text);
}

void drawSlot(const SlotSummaryEntry& slot, int row, bool hovered) {
  const FontSet& fonts = gameFonts();
  const int y = int(slotRowY(row));
  // Damage is tested before use, so a damaged slot shows its warning whatever its used flag says,
  // and its race, level and difficulty are not read.
  if (slot.damaged) {
    const SlotColour c = damagedSlotColour(hovered);
    setColor(c.r, c.g, c.b, 1);
    printCentred(fonts, LargeFont, int(kItemTextX), y, 1.0f, "%s", kDamagedSlotLabel);
    return;
  }
  if (!slot.used) {
    setColor(0.4f, 0.4f, 0.4f, 1);
    printCentred(fonts, LargeFont, int(kItemTextX), y, 1.0f, "EMPTY");
    return;
  }
  setWhiteOrRed(hovered, 0.2f);
  // Side and difficulty are separate prints because their colours differ: only the left part turns
  // red on hover.
  printCentred(fonts, LargeFont, int(kSlotSideX), y, 1.0f, "%s", slotLabel(slot).c_str());
  const SlotColour c = slotDifficultyColour(slot.difficulty);
  setColor(c.r, c.g, c.b, 1);
  printCentred(fonts, LargeFont, int(kSlotDifficultyX), y, 1.0f, "%s", slotDifficultyLabel(slot.difficulty));
}

}  // namespace

void drawMainItems(int hoveredItem) {
  setRenderState(kTextState);
  for (int item = 0; item < kMenuItems; ++item) {
    setWhiteOrRed(item == hoveredItem, 0.1f);
    printItem(item, kMainItems[item]);
  }
}

void drawDifficultyPage(int hoveredItem) {
  setRenderState(kTextState);
  setColor(0.2f, 1, 0.2f, 1);
  printItem(0, "Difficulty");
  for (int item = 1; item <= 3; ++item) {
    setWhiteOrRed(item == hoveredItem, 0.1f);
    // Item 0 is the heading, so item 1 reads entry 0 of the table.
    printItem(item, kDifficulties[item - 1]);
  }
}

void drawSavedGames(const SlotSummary& slots, int hoveredSlot) {
  setRenderState(kTextState);
  for (int row = 0; row < kSlotRows; ++row) drawSlot(slots[size_t(row)], row, row == hoveredSlot);
}

std::string slotLabel(const SlotSummaryEntry& slot) {
  const int side = slot.race >= 0 && slot.race < RaceCount ? slot.race : Earth;
  // The longest label has 17 characters before the number; with 11 for any 32-bit int and the
  // terminator it fits in 32.
  char text[32];
  std::snprintf(text, sizeof text, kSideLabels[side], slot.levelIndex + 1);
  return text;
}

SlotColour damagedSlotColour(bool hovered) {
  return hovered ? SlotColour{1, 0.6f, 0.2f} : SlotColour{0.8f, 0.4f, 0.1f};
}

SlotColour slotDifficultyColour(int difficulty) {
  return kDifficultyColours[difficulty >= Easy && difficulty <= Hard ? difficulty : Easy];
}

const char* slotDifficultyLabel(int difficulty) {
  switch (difficulty) {
    case Medium: return "-Med";
    case Hard: return "-Hard";
    // Unknown values read as Easy, in step with the colour chosen above.
    default: return "-Easy";
  }
}
