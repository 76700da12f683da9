#pragma once
// The rock field: rocks that drift round the player, collide with ships, the player and
// missiles, and split when destroyed.
#include <array>

#include "core/vec.h"

inline constexpr int kRockSlots = 400;

struct Rock {
  int hitPoints = 0;
  float alive = 0;                // 1 live, 0 free
  int variant = 0;                // 0..3, the model
  float variantConstant = 10.0f;  // the rock's base radius: 10 for variant 0, 8.2 for the others
  Vec3 position;
  Vec3 velocity;
  float size = 0;
  float spinAngle = 0;
  Vec3 spinAxis{1, 0, 0};
  float spinRate = 0;
};

struct RockTable {
  std::array<Rock, kRockSlots> rocks;
};

inline float rockRadius(const Rock& rock) { return rock.variantConstant * rock.size; }
int liveRockCount(const RockTable& table);
void clearRocks(RockTable& table);

// A share of a projectile's velocity added to the rock's. Rocks stay in the play plane, so a
// missile rising from below or a shot's slight tilt never lifts them out of it.
void pushRock(Rock& rock, const Vec3& by, float share);

// The rock explodes, may drop a bonus item and splits into smaller pieces.
void destroyRock(int index);
// Once per running gameplay frame: wraps, shows (gDrawList), collides and moves every live rock;
// during the briefing the rocks only wrap and show. The collisions search ships and missiles
// through a broadphase.
void updateRocks();
// The same walk testing every ship and missile slot in order: the reference the broadphase must
// match.
void updateRocksEverySlot();

bool rockInView(const Rock& rock);
// The lit solid state and the stone skin every rock is drawn with.
void beginRockPass();
// Draws the rocks, placed on the CPU and sent in batches as ships are.
void drawRocks(const Rock* rocks, int count);
