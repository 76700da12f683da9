// The reinforcement timer: waves of ships warping in while a mission runs, by the schedule of
// the Mission record.
#include "combat/bonus_items.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "missions/mission_table.h"

namespace {

constexpr float kArrivalCooldown = 50;  // a new ship holds its fire for a moment

// Counts one reinforcement when it is due: true when a ship should come now.
bool reinforcementDue(Mission& mission, double frameStep) {
  mission.spawnTimer = int(mission.spawnTimer + frameStep);
  const int wait = mission.burstActive ? mission.burstInterval : mission.spawnInterval;
  if (mission.spawnTimer < wait) return false;
  mission.spawnTimer -= mission.spawnInterval;
  if (mission.spawnedCount >= mission.spawnLimit) return false;
  mission.spawnedCount += 1;
  if (mission.burstEnabled) {
    mission.burstActive = true;
    mission.spawnTimer = 0;
    mission.burstCount += 1;
    if (mission.burstCount == mission.burstSize) {
      mission.burstCount = 0;
      mission.burstActive = false;
      mission.burstSize += mission.burstGrowth;
    }
  }
  return true;
}

}  // namespace

int reinforcementType(const Mission& mission, int start) {
  int type = start;
  for (int tries = 0; tries < kReinforcementTypes; ++tries) {
    if (mission.spawnTeam[std::size_t(type)] != 0) return type;
    type = (type + 1) % kReinforcementTypes;
  }
  return -1;
}

int runReinforcementTimer(Mission& mission, ShipTable& ships, double frameStep, int levelIndex) {
  if (!reinforcementDue(mission, frameStep)) return -1;
  // A schedule without types would otherwise ask for a ship of team -1; it stays counted.
  const int type = reinforcementType(mission, gameRand() % kReinforcementTypes);
  if (type < 0) return -1;
  const int slot = spawnShip(type, float(levelIndex), mission.spawnTeam[std::size_t(type)], ships);
  if (slot < 0) return -1;  // table full: the reinforcement stays counted
  Ship& ship = ships.ships[std::size_t(slot)];
  ship.fireCooldown = kArrivalCooldown;
  warpInEffect(ship.position);
  return slot;
}

void updateReinforcements() {
  if (briefingUp(gMission)) return;
  runReinforcementTimer(gMission, gShips, gFrameClock.frameStep, currentGame().levelIndex);
}
