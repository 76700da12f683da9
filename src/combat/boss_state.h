#pragma once
// The level boss: its clock-driven state (the phase and its height above or below the arena),
// the phase machine that runs every frame for the boss, and the weapons of each phase.
struct BossState {
  int phase = 0;
  float height = 0;
};

extern BossState gBoss;

// The starting phase and height of a boss, called with the same (side, boss number) pair as the
// boss build of its mission row: the Vudariian mothership (1, 1) waits far below at phase 0, the
// station (1, 2 and 2, 2) starts rising at phase 2, the gravity engine (3, 1 and 2, 1) at phase 5,
// the Earth sun machine (0, 2) at phase 7; any other pair starts at phase 0 in the arena plane.
void startBoss(int race, int bossNumber);

// One frame of the boss in the slot with the step it moves by: the phase clock and the
// behaviour of the player's side and level (sinking, gravity or flaring boss).
void runBossPhases(int slot, double step);

// The weapon of the boss's current phase (weaponKind 10), when its cooldown has run out.
void fireBossWeapon(int slot);
