#pragma once
// The mission being played: its objective, briefing, objective parameters, reinforcement
// schedule and the completion flags the gameplay frame ends a mission by.
#include <array>

#include "core/vec.h"

enum MissionObjective : int {
  Defend = 0,
  DestroyAll = 2,
  ReachPoint = 3,
  Escort = 4,
  Collect = 5,
  Tail = 6,
  DestroyTarget = 7,
};

inline constexpr int kMaxBriefingLines = 25;
inline constexpr int kMaxSupplyItems = 50;
inline constexpr int kReinforcementTypes = 9;

struct Mission {
  int objective = DestroyAll;
  bool complete = false;
  bool failed = false;
  int protectedShip = 0;
  float countdown = 0;
  Vec3 target;
  std::array<float, kMaxSupplyItems> itemX{};
  std::array<float, kMaxSupplyItems> itemY{};
  float itemSpin = 0;
  std::array<bool, kMaxSupplyItems> itemTaken{};
  int briefingProgress = 0;  // the briefing is up while this is below lineCount
  int lineCount = 0;
  std::array<const char*, kMaxBriefingLines> lines{};
  int attempt = 0;
  int itemsTaken = 0;
  int itemCount = 0;
  int spawnedCount = 0;
  int spawnLimit = 0;
  int spawnTimer = 0;
  int spawnInterval = 0;
  std::array<int, kReinforcementTypes> spawnTeam{};
  bool burstEnabled = false;
  bool burstActive = false;
  int burstCount = 0;
  int burstSize = 0;
  int burstInterval = 0;
  int burstGrowth = 0;
};

inline bool briefingUp(const Mission& mission) { return mission.briefingProgress < mission.lineCount; }

// The slot of the ship the objective watches (the protected ship of Defend and Escort, ship 0
// for DestroyTarget and Tail), or -1. That slot is never handed to a newcomer, even once its
// ship is destroyed: a ship warping in during the same frame would otherwise take its place
// and the objective would judge the wrong ship.
inline int watchedShipSlot(const Mission& mission) {
  if (mission.objective == Defend || mission.objective == Escort) return mission.protectedShip;
  if (mission.objective == DestroyTarget || mission.objective == Tail) return 0;
  return -1;
}
