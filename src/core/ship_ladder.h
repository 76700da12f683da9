#pragma once
// The ship-level ladder of a campaign game: reaching a rung's experience raises the ship level by
// one and grants attribute points; the top of the ladder grants self-regeneration instead. What
// a game can hold follows from it: a saved game never has more levels or points than the ladder
// gave up to its level floor (CurrentGame::lastLevelScore), so no amount of play after loading
// it can push a value past what a slot may hold.
#include <span>

struct CurrentGame;

struct LevelRung {
  int score;      // the experience that reaches the rung
  int nextScore;  // the next threshold shown once it is reached
  int points;     // attribute points granted
};

std::span<const LevelRung> levelLadder();

// The top of the ladder: no level, only the self-regeneration ability.
inline constexpr int kRegenerationScore = 300000;
// Experience stops growing here (far beyond the ladder, far below the int limit).
inline constexpr int kMaxExperience = 1000000000;
// Attribute levels run 1..8.
inline constexpr int kMinAttributeLevel = 1;
inline constexpr int kMaxAttributeLevel = 8;

// What the rungs at or below a level floor have granted together.
struct LadderGrant {
  int levels = 0;
  int points = 0;
};
LadderGrant ladderGrantAt(double levelFloor);

// The whole ladder: 9 levels, 35 points (exactly enough to raise every attribute to 8).
LadderGrant fullLadder();

// The attribute points a game holds: unspent ones plus those spent on levels above 1.
int heldAttributePoints(const CurrentGame& game);

// Experience gained, stopping at kMaxExperience.
void addExperience(CurrentGame& game, int amount);

// What one level check does (checkLevelUp of combat/experience.h runs it once per frame).
enum class LadderStep { None, Level, Regeneration };
// The first rung reached above the level floor raises the ship level, grants its points and
// becomes the floor; past the last rung, the regeneration ability is granted once.
LadderStep climbLadder(CurrentGame& game);
