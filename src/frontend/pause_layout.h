#pragma once
// Where the pause menu's items and the controls of its pages lie on the 1024 x 768 overlay, and
// the two points of the arrow pointer they are tested against.

inline constexpr int kPauseItems = 9;
inline constexpr float kPageCentreX = 682.67f;

// A hit box: lower-left corner and size.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};

struct PointerPoint {
  float x = 0, y = 0;
};

// (mouse x - 16, mouse y - 16): serves the items, the confirmations, the slot rows and the sound
// toggles.
PointerPoint pointerPoint(float mouseX, float mouseY);
// (mouse x - 16, mouse y + 32): serves the controls of the control options, the volume arrows
// and the Ship Abilities buttons.
PointerPoint raisedPointerPoint(float mouseX, float mouseY);

// A 1 x 1 rectangle at the point overlaps the box.
bool boxHolds(const Box& box, PointerPoint point);

// The item column.
Box pauseItemBox(int item);
float pauseItemTextY(int item);
// The first item 0..8 whose box holds the point, -1 for none.
int pauseItemAt(PointerPoint point);

// The "YES" of the two confirmations.
Box confirmYesBox();

// The saved-game rows of the save and load pages, 0..5 from the top.
Box pauseSlotBox(int row);
float pauseSlotTextY(int row);

// The arrow buttons beside a bar or slider whose corner is (x, y): decrease left of it, increase
// right of it, each 32 x 32; and where their arrow images are centred.
Box decreaseArrowBox(float x, float y);
Box increaseArrowBox(float x, float y);
PointerPoint decreaseArrowCentre(float x, float y);
PointerPoint increaseArrowCentre(float x, float y);
