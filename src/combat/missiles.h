#pragma once
// Missiles: the records of the missile table, launched by the player's bonus weapons, the AI's
// missile weapons and the boss; they fly, steer, collide, detonate and are drawn here.
#include <array>

#include "core/vec.h"

inline constexpr int kMissileSlots = 450;

namespace MissileKind {
inline constexpr int Power = 2;
inline constexpr int Rapid = 3;
inline constexpr int Reverse = 5;
inline constexpr int Tracking = 6;
}  // namespace MissileKind

// A missile ends when its age reaches this (it starts at 1 and grows by 0.01 per step unit).
inline constexpr float kMissileLifetime = 30.0f;

struct Missile {
  int damage = 0;  // what it does to a rock it strikes
  float age = 0;   // 0: the slot is free; 1 at launch
  int kind = 0;
  int side = 0;  // the shooter's team
  Vec3 position;
  Vec3 velocity;
  float scale = 1;
  float spinAngle = 0;
  Vec3 spinAxis{0, 1, 0};
  float heading = 0;
  int target = -1;  // a ship slot, PlayerTarget for the player, -1 none
};

struct MissileTable {
  std::array<Missile, kMissileSlots> missiles;
};

inline bool missileFree(const Missile& missile) { return missile.age == 0; }
int liveMissileCount(const MissileTable& table);
// Every slot free (level start).
void clearMissiles(MissileTable& table);
// The lowest free slot, or -1.
int freeMissileSlot(const MissileTable& table);
// Puts a missile into the lowest free slot of gMissiles; -1 (nothing launched) when all are live.
int launchMissile(const Missile& missile);

// Ends the missile with the blast of its kind (none for other kinds) and frees the slot.
void detonateMissile(int slot);

// The step a missile flies by: during Time Distortion the player's side keeps the full step.
double missileStep(const Missile& missile);
// One missile's flight for one frame: age, speed cap, motion, homing, its end and its collisions
// with the player and the ships (which detonate it).
void flyMissile(int slot, double step);

// The lowest live ship of another side than the missile's within the ship's hit radius + 1 of
// it in x and in y, or -1.
int shipStruckBy(const Missile& missile);
// While a missile pass runs, ships neither move nor end, so the pass searches them in a grid
// built at its start; without the grid every slot is tried in order, with the same result.
void buildMissileShipGrid();
void dropMissileShipGrid();

// Once per running gameplay frame: shows every live missile (gDrawList) before it leaves its
// trail and flies.
void updateMissiles();
// The lit solid state and the missile skin every missile is drawn with.
void beginMissilePass();
// The missiles in view, turned by their headings and the fast spin clock, one batch per
// material: Rapid, Power, Tracking and Reverse missiles have their own; the others keep the
// pass's.
void drawMissiles(const Missile* missiles, int count);
