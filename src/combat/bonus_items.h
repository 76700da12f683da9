#pragma once
// Bonus items dropped by destroyed ships and rocks: ammunition, armour, invincibility, time
// distortion and an allied warp-in.
#include <array>

#include "core/vec.h"

inline constexpr int kBonusItemSlots = 50;

struct BonusItem {
  float life = 0;  // 1 when dropped; also the drawing opacity; free at 0 or below
  Vec3 position;
  int type = 0;  // 0..9
};

struct BonusItemTable {
  std::array<BonusItem, kBonusItemSlots> items;
};

int liveBonusItemCount(const BonusItemTable& table);
void clearBonusItems(BonusItemTable& table);

// One chance in eleven of a drop at (x, y).
void rollBonusDrop(float x, float y);
// Once per running gameplay frame: shows (gDrawList), ages and collects the items.
void updateBonusItems();
bool bonusItemInView(const BonusItem& item);
// The item's letter, its glow (blinking with the shared pulse) and its turning wire pyramid.
void drawBonusItem(const BonusItem& item);

// The warp-in of a ship at its position: rising and flashing particles and "Sounds/warp in.wav"
// (the allied warp-in bonus; reinforcements arrive the same way).
void warpInEffect(const Vec3& at);
