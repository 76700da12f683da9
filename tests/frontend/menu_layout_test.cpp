// The geometry of the title menu and the side selection: which item, slot or side the pointer
// is on.
#include <gtest/gtest.h>

#include "core/current_game.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_pages.h"

namespace {

TEST(MenuLayout, ItemsAreFoundByTheSquareAroundThePointer) {
  struct Case {
    float x, y;
    int expected;
  };
  const Case cases[] = {
      {512, 325, 0},                  // inside New Game (310..340)
      {512, 300, -1},                 // between New Game and Survival Mode: the square reaches neither
      {512, 298, 1},                  // the square's lower edge touches Survival Mode's top (290)
      {512, 75, 5},                   // Exit Game
      {324, 75, 5},                   // the square's right edge touches the item's left side (332)
      {323, 75, -1},  {700, 75, 5},   // and its left edge the right side (692)
      {701, 75, -1},  {512, 20, -1},  // below the last item
  };
  for (const Case& c : cases) EXPECT_EQ(itemUnderCursor(c.x, c.y, 0, kMenuItems - 1), c.expected) << c.x << ", " << c.y;
  // The difficulty page offers items 1..3 only: its heading on item 0 is never hovered.
  EXPECT_EQ(itemUnderCursor(512, 325, 1, 3), -1);
  EXPECT_EQ(itemUnderCursor(512, 175, 1, 3), 3);
}

TEST(MenuLayout, SlotRowsAreFoundByThePointOffTheTip) {
  // Row i spans y 409 - 50 i .. +40 for the point (x - 16, y + 32).
  EXPECT_EQ(slotUnderCursor(512, 409 - 32), 0);
  EXPECT_EQ(slotUnderCursor(512, 409 - 33), -1);  // the point falls into the gap above row 1
  EXPECT_EQ(slotUnderCursor(512, 359 - 32 + 39), 1);
  EXPECT_EQ(slotUnderCursor(512, 159 - 32), 5);
  EXPECT_EQ(slotUnderCursor(332 + 16, 409 - 32), 0);  // the left edge counts
  EXPECT_EQ(slotUnderCursor(332 + 15, 409 - 32), -1);
  EXPECT_EQ(slotUnderCursor(692 + 16, 409 - 32), -1);  // the right edge does not
}

TEST(MenuLayout, SidesFollowThePointersColumn) {
  struct Case {
    float x;
    int side;
  };
  const Case cases[] = {{-5, Vudariian},   {0, Vudariian},      {255.9f, Vudariian}, {256, BlackFaith},
                        {511, BlackFaith}, {512, LordsOfPolis}, {767, LordsOfPolis}, {768, Earth},
                        {1023, Earth},     {1500, Earth}};
  for (const Case& c : cases) EXPECT_EQ(sideOfColumn(columnAt(c.x)), c.side) << c.x;
  for (int side = 0; side < RaceCount; ++side) EXPECT_EQ(sideOfColumn(columnOfSide(side)), side);
}

TEST(MenuPages, SlotLabelsNameSideLevelAndDifficulty) {
  EXPECT_EQ(slotLabel({true, Earth, 0, Easy}), "Earth, Lev:1");
  EXPECT_EQ(slotLabel({true, Vudariian, 13, Hard}), "Vudariian, Lev:14");
  EXPECT_EQ(slotLabel({true, BlackFaith, 4, Medium}), "Black Faith, Lev:5");
  EXPECT_EQ(slotLabel({true, LordsOfPolis, 6, Medium}), "Lords, Lev:7");
  EXPECT_STREQ(slotDifficultyLabel(Easy), "-Easy");
  EXPECT_STREQ(slotDifficultyLabel(Medium), "-Med");
  EXPECT_STREQ(slotDifficultyLabel(Hard), "-Hard");
}

}  // namespace
