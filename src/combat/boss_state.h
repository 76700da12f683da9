#pragma once
// The level boss's own clock-driven state: its phase and its height above or below the arena.
struct BossState {
  int phase = 0;
  float height = 0;
};

extern BossState gBoss;
