/*
 * Keeps the player's heading and direction vector in step, and reads the one ability flag as cloak
 * or turbo according to the race.
 */
#include "combat/player_ship.h"

#include "core/current_game.h"
#include "core/degree_tables.h"

void setPlayerHeading(PlayerShip& player, float heading) {
  int index = degreeIndex(heading);
  player.heading = heading;
  // Heading 90 gives (-0.01, 0, 0).
  player.direction = Vec3(-gSinTable[index] / 100.0f, gCosTable[index] / 100.0f, 0.0f);
}

bool playerCloaked(const PlayerShip& player, int race) { return race == BlackFaith && player.abilityActive != 0; }

bool turboRunning(const PlayerShip& player, int race) { return race == Earth && player.abilityActive != 0; }
