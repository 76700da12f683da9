#include "combat/boss_state.h"

BossState gBoss;
