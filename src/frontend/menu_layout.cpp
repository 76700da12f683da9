/*
 * Turns item, row and column numbers into screen positions and cursor positions back into numbers.
 * The hit tests take their rectangles from the same position functions that callers use to place
 * text, so a change of spacing moves both together.
 */
#include "frontend/menu_layout.h"

#include "core/current_game.h"
#include "render/primitives.h"

namespace {

constexpr float kTopItemBottom = 310.0f;
constexpr float kItemSpacing = 50.0f;
constexpr float kCursorSquare = 16.0f;

constexpr float kTopSlotY = 409.0f;
constexpr float kSlotSpacing = 50.0f;
// The slot rule looks at a point off the cursor's tip.
constexpr float kSlotPointDx = -16.0f;
constexpr float kSlotPointDy = 32.0f;

// Both side lookups read this table, so reordering it keeps them inverse to each other.
constexpr int kColumnSides[kSideColumns] = {Vudariian, BlackFaith, LordsOfPolis, Earth};

}  // namespace

float itemBottom(int item) { return kTopItemBottom - kItemSpacing * float(item); }

int itemUnderCursor(float cursorX, float cursorY, int first, int last) {
  const float half = kCursorSquare / 2;
  // Items are 50 apart and 30 high; the 16-wide square fits the 20 gap, so it never touches two.
  for (int item = first; item <= last; ++item) {
    if (rectsOverlap(cursorX - half, cursorY - half, kCursorSquare, kCursorSquare, kItemLeft, itemBottom(item),
                     kItemWidth, kItemHeight))
      return item;
  }
  return -1;
}

float slotRowY(int row) { return kTopSlotY - kSlotSpacing * float(row); }

int slotUnderCursor(float cursorX, float cursorY) {
  const float x = cursorX + kSlotPointDx;
  const float y = cursorY + kSlotPointDy;
  for (int row = 0; row < kSlotRows; ++row) {
    const float bottom = slotRowY(row);
    // Upper edges are exclusive. Row 0 spans 409 to 449, so it answers to cursor heights from 377
    // up to 417.
    if (x >= kItemLeft && x < kItemLeft + kItemWidth && y >= bottom && y < bottom + kSlotRowHeight) return row;
  }
  return -1;
}

int columnAt(float cursorX) {
  for (int column = 0; column < kSideColumns - 1; ++column)
    if (cursorX < kColumnWidth * float(column + 1)) return column;
  return kSideColumns - 1;
}

int sideOfColumn(int column) { return kColumnSides[column >= 0 && column < kSideColumns ? column : 0]; }

int columnOfSide(int race) {
  for (int column = 0; column < kSideColumns; ++column)
    if (kColumnSides[column] == race) return column;
  return 0;
}
