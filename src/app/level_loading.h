#pragma once
// Turning the current game into a ready mission.
#include "assets/texture.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "core/current_game.h"
#include "core/vec.h"

// The arena every level and screen starts with; the rock field is scattered over it.
inline constexpr float kArenaHalfWidth = 280.0f;
inline constexpr float kArenaHalfHeight = 250.0f;

// Resets everything of one mission, runs the set-up of the side and level, scatters the rock
// field, starts the music on the first attempt and counts the attempt.
void loadLevel();

// Front faces emit no light (black emission).
void clearFrontEmission();

// The player's ship at the start of a mission: hull and shield from the attribute levels of the
// game, no ammunition, heading 0 at (-1, 0), standing still.
void resetPlayerForLevel(PlayerShip& player, const CurrentGame& game);

// What the rock field keeps clear and which level scatters faster or bigger rocks.
struct RockFieldRules {
  Race campaignRace = Earth;
  int levelIndex = 0;
  int difficulty = Medium;
  Vec3 player;                  // no rock within 30 units of it on both axes
  bool guardProtected = false;  // a Defend mission also keeps the protected ship clear
  Vec3 protectedShip;
};

// Places rockCount rocks (at most the table's 400) in slots 0 .. rockCount - 1 with random
// positions, drift, sizes, spins and looks; rocks too near the player (or the protected ship)
// are left free. No random number is drawn for a count of 0.
void scatterRocks(RockTable& table, int rockCount, const RockFieldRules& rules);
