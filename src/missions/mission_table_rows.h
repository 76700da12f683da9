#pragma once
// The mission table as data: one row per (side, level) and the Survival row. A row holds what
// its set-up writes into the Mission record, the groups of ships it places, its backdrop and its
// extras; one generic set-up (mission_table.cpp) runs any row.
#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "combat/ship.h"
#include "core/mission.h"
#include "core/vec.h"

// ---- Hit points and shields ----

enum class Scaling {
  Fixed,
  ByFactor,       // x DifficultyFactor, whole part
  DoubledOnHard,  // x 2 on Hard only
};

struct Amount {
  int value = 0;
  Scaling scaling = Scaling::Fixed;
  int cap = 0;  // upper limit after scaling; 0: none
};

constexpr Amount plain(int value) { return {value, Scaling::Fixed, 0}; }
constexpr Amount perFactor(int value) { return {value, Scaling::ByFactor, 0}; }
constexpr Amount perFactorCapped(int value, int cap) { return {value, Scaling::ByFactor, cap}; }
constexpr Amount doubledOnHard(int value) { return {value, Scaling::DoubledOnHard, 0}; }

// ---- Where the ships of a group stand ----

enum class Shape {
  Line,    // ship k at (x + k a, y + k b)
  Ring,    // radius a around (x, y), evenly spaced from the heading c
  Grid,    // rows of a ships, spacing b, centred on x, the first row at y, later rows below
  Spiral,  // ship k at heading c k, radius a + b k around (x, y)
  Field,   // sunflower scatter around (x, y): heading 137.5 k, radius a + b sqrt(k)
  Lane,    // spread along the segment from (x, y) to (x + a, y + b), c wide
  Points,  // the listed points, one per ship
};

struct Formation {
  Shape shape = Shape::Line;
  float x = 0, y = 0, a = 0, b = 0, c = 0;
  std::span<const Vec2> points{};
};

constexpr Formation at(float x, float y) { return {Shape::Line, x, y}; }
constexpr Formation line(float x, float y, float dx, float dy) { return {Shape::Line, x, y, dx, dy}; }
constexpr Formation ring(float x, float y, float radius, float startHeading = 0) {
  return {Shape::Ring, x, y, radius, 0, startHeading};
}
constexpr Formation grid(float x, float y, int columns, float spacing) {
  return {Shape::Grid, x, y, float(columns), spacing};
}
constexpr Formation spiral(float x, float y, float radius, float radiusStep, float headingStep) {
  return {Shape::Spiral, x, y, radius, radiusStep, headingStep};
}
constexpr Formation field(float x, float y, float innerRadius, float spread) {
  return {Shape::Field, x, y, innerRadius, spread};
}
constexpr Formation lane(float x, float y, float dx, float dy, float width) {
  return {Shape::Lane, x, y, dx, dy, width};
}
constexpr Formation points(std::span<const Vec2> list) { return {Shape::Points, 0, 0, 0, 0, 0, list}; }

// Position of ship k of a formation of count ships.
Vec2 formationPoint(const Formation& formation, int k, int count);

// ---- Groups of starting ships ----

namespace GroupNote {
inline constexpr int Cloaked = 1;       // startCloaked after the setters
inline constexpr int NotOnHard = 2;     // the group is left out on Hard
inline constexpr int ByDifficulty = 4;  // 1 ship on Easy, 2 on Medium, 3 on Hard (count is 3)
}  // namespace GroupNote

inline constexpr int kAsteroidTeam = 20;
inline constexpr int kAsteroidClass = 6;

// count x class, hit points / shield, expValue, speed value, weaponKind, sightRange as the
// mission tables write them, then the team, the formation and the notes.
struct ShipGroup {
  int count = 0;
  int shipClass = 0;
  Amount hitPoints;
  Amount shield;
  int expValue = 0;
  float speed = 0;
  int weaponKind = 0;
  float sightRange = 0;
  int team = 0;
  Formation formation;
  int mode = ShipMode::Free;
  int role = ShipRole::Normal;
  int notes = 0;
  int firstSlot = -1;  // -1: the slot after the previous group's last
};

// Asteroids flown as ships: class 6, role Asteroid, team 20, no shield.
constexpr ShipGroup asteroids(int count, Amount hitPoints, int expValue, float speed, int weaponKind, float sightRange,
                              Formation formation) {
  return {count,      kAsteroidClass, hitPoints,     plain(0),  expValue,       speed,
          weaponKind, sightRange,     kAsteroidTeam, formation, ShipMode::Free, ShipRole::Asteroid};
}

// A boss: class 9, role Boss, mode 0, sight 1500, weapon 10, speed value 0, team 1, slot 0.
constexpr ShipGroup boss(Amount hitPoints, Amount shield, int expValue, float x, float y) {
  return {1, kBossClass, hitPoints, shield, expValue, 0, 10, 1500, 1, at(x, y), ShipMode::Free, ShipRole::Boss, 0, 0};
}

// ---- Reinforcements ----

// Schedule variations by difficulty.
enum class ScheduleRule {
  Plain,
  IntervalPerFactor,   // spawnInterval = interval / factor
  HardLimit,           // spawnLimit = alternative on Hard
  MediumHardInterval,  // spawnInterval = alternative on Medium and Hard
  WaveSizeByFactor,    // burstSize = whole part of (0.5 x factor) + 2
};

struct Schedule {
  int limit = 0;
  int interval = 0;
  std::array<int, kReinforcementTypes> teams{};
  bool bursts = false;
  int burstSize = 0;
  int burstGrowth = 0;
  int burstInterval = 0;
  ScheduleRule rule = ScheduleRule::Plain;
  int alternative = 0;
};

struct Waves {
  int size = 0;
  int growth = 0;
  int interval = 0;
};

// spawnTeam entries by type, written as the tables do: {{6, 2}, {7, 2}}.
constexpr std::array<int, kReinforcementTypes> types(std::initializer_list<std::pair<int, int>> entries) {
  std::array<int, kReinforcementTypes> teams{};
  for (const auto& [type, team] : entries) teams[std::size_t(type)] = team;
  return teams;
}

constexpr Schedule every(int limit, int interval, std::array<int, kReinforcementTypes> teams,
                         ScheduleRule rule = ScheduleRule::Plain, int alternative = 0) {
  return {limit, interval, teams, false, 0, 0, 0, rule, alternative};
}
constexpr Schedule every(int limit, int interval, std::array<int, kReinforcementTypes> teams, Waves waves,
                         ScheduleRule rule = ScheduleRule::Plain, int alternative = 0) {
  return {limit, interval, teams, true, waves.size, waves.growth, waves.interval, rule, alternative};
}
inline constexpr Schedule kNoReinforcements{};

// ---- Backdrop and extras ----

enum class BodyAnchor {
  Fixed,        // at (x, y, z)
  AtTarget,     // at the target's x and y, at z
  TargetPoint,  // at the whole target point
};

struct Scenery {
  const char* image = nullptr;  // under "Pics/"
  int sky = 1;
  BodyAnchor anchor = BodyAnchor::Fixed;
  Vec3 body;
  float scale = 1;
};

constexpr Scenery scenery(const char* image, int sky, Vec3 body, float scale) {
  return {image, sky, BodyAnchor::Fixed, body, scale};
}
constexpr Scenery sceneryAtTarget(const char* image, int sky, float z, float scale) {
  return {image, sky, BodyAnchor::AtTarget, Vec3(0, 0, z), scale};
}
constexpr Scenery sceneryAtTargetPoint(const char* image, int sky, float scale) {
  return {image, sky, BodyAnchor::TargetPoint, Vec3(), scale};
}

inline constexpr int kPlayersRace = -1;

struct BossBuild {
  int race = kPlayersRace;  // whose boss: a side, or the player's side
  int variant = 0;          // 1 or 2; 0: no boss
};

struct AmmoGift {
  int slot = 0;  // 0: none
  int amount = 0;
  int select = 0;  // bonus weapon selected, 0: unchanged
  bool onlyOnHard = false;
};

// ---- A row ----

struct MissionRow {
  int objective = DestroyAll;
  int rockCount = 0;
  Vec2 target;  // (0, 0) where the objective has none
  int protectedShip = 0;
  float countdown = 0;
  int itemCount = 0;
  Formation items;
  Schedule schedule;
  Scenery scenery;
  std::span<const ShipGroup> ships{};
  BossBuild boss;
  AmmoGift ammo;
};

inline constexpr int kCampaignSides = 4;
inline constexpr int kLevelsPerSide = 14;

// The shared tutorial (level 0 of every side): twenty slow fighters on a spiral around the start,
// ship k at heading 45 k and radius 50 + 25 k; a full schedule is written but none spawns.
inline constexpr ShipGroup kTutorialShips[] = {
    {20, 5, plain(10), plain(0), 8, 80, 1, 1500, 2, spiral(0, 0, 50, 25, 45)},
};

constexpr MissionRow tutorial(Scenery backdrop) {
  MissionRow row;
  row.objective = DestroyAll;
  row.schedule = every(0, 30000, types({{5, 2}}), Waves{3, 0, 1000}, ScheduleRule::IntervalPerFactor);
  row.scenery = backdrop;
  row.ships = kTutorialShips;
  return row;
}

// The 14 rows of a side, level 0 first.
std::span<const MissionRow> earthRows();
std::span<const MissionRow> vudariianRows();
std::span<const MissionRow> blackFaithRows();
std::span<const MissionRow> lordsOfPolisRows();
const MissionRow& survivalRow();
// The row of (side 0..3, level 0..13).
const MissionRow& campaignRow(int side, int level);

// Briefings, title first: the shared tutorial's, Survival's single line, and each side's levels
// 1..13 (indexed by level; level 0 gives the tutorial's).
std::span<const char* const> tutorialBriefing();
std::span<const char* const> survivalBriefing();
std::span<const char* const> earthBriefing(int level);
std::span<const char* const> vudariianBriefing(int level);
std::span<const char* const> blackFaithBriefing(int level);
std::span<const char* const> lordsOfPolisBriefing(int level);
std::span<const char* const> campaignBriefing(int side, int level);
