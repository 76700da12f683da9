/*
 * Turns item, row and bar positions into rectangles and points on an overlay whose y grows
 * upwards, so a higher index lies lower. Results depend on the arguments and the constants alone;
 * no state is kept. The menu first shifts the mouse into a pointer point and then tests that point
 * against these boxes.
 */
#include "frontend/pause_layout.h"

#include "render/primitives.h"

namespace {

constexpr float kItemSpacing = 69.82f;
constexpr float kItemLeft = 76.0f;
constexpr float kItemWidth = 360.0f;
constexpr float kItemHeight = 40.0f;

constexpr float kSlotLeft = 502.67f;
constexpr float kSlotWidth = 360.0f;
constexpr float kSlotHeight = 40.0f;
constexpr float kSlotSpacing = 50.0f;

constexpr float kArrowSize = 32.0f;

}  // namespace

PointerPoint pointerPoint(float mouseX, float mouseY) { return {mouseX - 16.0f, mouseY - 16.0f}; }

PointerPoint raisedPointerPoint(float mouseX, float mouseY) { return {mouseX - 16.0f, mouseY + 32.0f}; }

bool boxHolds(const Box& box, PointerPoint point) {
  return rectsOverlap(point.x, point.y, 1, 1, box.x, box.y, box.w, box.h);
}

Box pauseItemBox(int item) { return {kItemLeft, 768.0f - kItemSpacing * float(item + 2), kItemWidth, kItemHeight}; }

float pauseItemTextY(int item) { return 768.0f - kItemSpacing * float(item + 1); }

int pauseItemAt(PointerPoint point) {
  for (int item = 0; item < kPauseItems; ++item)
    if (boxHolds(pauseItemBox(item), point)) return item;
  return -1;
}

Box confirmYesBox() { return {592.67f, 294.0f, 180.0f, 30.0f}; }

Box pauseSlotBox(int row) { return {kSlotLeft, 439.0f - kSlotSpacing * float(row), kSlotWidth, kSlotHeight}; }

// The text sits 70 above the lower edge of the row's box: row 5 has its box at 189 and its text at
// 259. Both must keep the same spacing.
float pauseSlotTextY(int row) { return 509.0f - kSlotSpacing * float(row); }

Box decreaseArrowBox(float x, float y) { return {x - 48.0f, y, kArrowSize, kArrowSize}; }

// The frame drawn by drawPauseSlider ends at x + 202, so this box starts 12 beyond it.
Box increaseArrowBox(float x, float y) { return {x + 214.0f, y, kArrowSize, kArrowSize}; }

PointerPoint decreaseArrowCentre(float x, float y) { return {x - 26.0f, y + 16.0f}; }

PointerPoint increaseArrowCentre(float x, float y) { return {x + 226.0f, y + 16.0f}; }
