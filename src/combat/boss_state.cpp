/*
 * Sets the single shared boss state when a boss begins, looking up its opening phase and height by
 * side and boss number.
 */
#include "combat/boss_state.h"

#include "core/current_game.h"

BossState gBoss;

void startBoss(int race, int bossNumber) {
  struct Start {
    int race, bossNumber, phase;
    float height;
  };
  constexpr Start kStarts[] = {
      {Vudariian, 1, 0, -200}, {Vudariian, 2, 2, -100}, {LordsOfPolis, 1, 5, 0},
      {Earth, 2, 7, 0},        {BlackFaith, 1, 5, 0},   {BlackFaith, 2, 2, -100},
  };
  // An unmatched pair writes nothing below, so this clears the previous boss's values.
  gBoss = BossState();
  for (const Start& start : kStarts) {
    if (start.race != race || start.bossNumber != bossNumber) continue;
    gBoss.phase = start.phase;
    gBoss.height = start.height;
  }
}
