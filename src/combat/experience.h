#pragma once
// Experience, ship levels, attribute points and what the attributes change.
//
// The progression of a game lives in CurrentGame (it travels in saved games): the experience is
// its score, the level floor its lastLevelScore, the next threshold its nextLevelScore, and the
// five attribute levels its attributeLevels. The player's ship carries copies of the attribute
// levels for the flight and weapon code (applyAttributeLevels keeps them equal) and the
// level-up flag the HUD shows.
#include "combat/player_ship.h"
#include "core/current_game.h"
#include "core/vec.h"

// Experience with its floating "+N" label at the position.
void gainExperience(int amount, const Vec3& position);
// At most one level per call (once per frame with the HUD); the top of the ladder grants the
// self-regeneration ability instead of a level.
void checkLevelUp(PlayerShip& player);

// Hull and shield maxima of an armour and a shield level.
float maxHullFor(float armourLevel);
float maxShieldFor(float shieldLevel);
// Copies the game's five attribute levels into the ship, recomputes the hull and shield maxima
// and cuts the current values down to them (a level starting, a point spent or refunded).
void applyAttributeLevels(PlayerShip& player, const CurrentGame& game);

// The Ship Abilities page's operations: false when the attribute cannot move (at 8, at 1, no
// points left, or a Survival game); otherwise the page's sound plays, the point moves and the
// ship follows with applyAttributeLevels.
bool raiseAttribute(PlayerShip& player, Attribute attribute);
bool lowerAttribute(PlayerShip& player, Attribute attribute);
