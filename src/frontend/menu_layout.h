#pragma once
// Where the title menu's items, the saved-game rows and the side panels lie on the 1024 x 768
// screen, and which of them the cursor points at.

inline constexpr int kMenuItems = 6;
inline constexpr float kItemLeft = 332.0f;
inline constexpr float kItemWidth = 360.0f;
inline constexpr float kItemHeight = 30.0f;
inline constexpr float kItemTextX = 512.0f;

// Lower edge of item 0..5 (item 0 on top); its text is centred 15 above.
float itemBottom(int item);

// The first of items first..last whose rectangle overlaps (or touches) the 16 x 16 square
// centred on the cursor; -1 for none.
int itemUnderCursor(float cursorX, float cursorY, int first, int last);

inline constexpr int kSlotRows = 6;
inline constexpr float kSlotRowHeight = 40.0f;

// Text line of saved-game row 0..5.
float slotRowY(int row);

// The first row whose rectangle (corner (332, row y), 360 x 40) holds the point 16 left of and
// 32 above the cursor; -1 for none.
int slotUnderCursor(float cursorX, float cursorY);

// The side panels of the selection screen, left to right: Vudariian, Black Faith, Lords of
// Polis, Earth, each 256 wide.
inline constexpr int kSideColumns = 4;
inline constexpr float kColumnWidth = 256.0f;

// Column 0..3 of a cursor x (left of the screen counts as column 0, right of it as column 3).
int columnAt(float cursorX);
// The side (Race number) shown in column 0..3, and back.
int sideOfColumn(int column);
int columnOfSide(int race);
