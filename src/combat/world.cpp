/*
 * Brings a World back to its starting state. The tables are emptied in both modes; a Fresh reset
 * then replaces the player, mission and clocks with defaults. The three helpers run last and alone
 * clear those records under KeepCampaign, so a field that must not carry over into the next level
 * belongs in one of them.
 */
#include "combat/world.h"

World gWorld;

namespace {

void stopPlayer(PlayerShip& player) {
  player.position = Vec3();
  player.exhaustAccumulator = 0;
  player.dampingAccumulator = 0;
  player.tickAccumulator = 0;
}

void resetReinforcements(Mission& mission) {
  mission.spawnedCount = 0;
  mission.spawnTimer = 0;
  mission.spawnLimit = 0;
  mission.spawnTeam.fill(0);
  mission.burstEnabled = false;
  mission.burstActive = false;
  mission.burstCount = 0;
  mission.burstGrowth = 0;
}

// The shared rotation clocks and the camera lift run on from mission to mission.
void restartTimers(WorldClocks& clocks) {
  clocks.smokeAccumulator = 0;
  clocks.deathTimer = 0.0f;
  clocks.invincibilityTimer = 0;
  clocks.timeDistortionTimer = 0;
  clocks.screenFlash = 0.0f;
}

}  // namespace

void resetWorld(World& world, WorldReset reset) {
  clearRocks(world.rocks);
  clearShips(world.ships);
  clearMissiles(world.missiles);
  clearBonusItems(world.bonusItems);
  clearParticles(world.particles);
  if (reset == WorldReset::Fresh) {
    world.player = PlayerShip();
    world.mission = Mission();
    world.clocks = WorldClocks();
  }
  stopPlayer(world.player);
  resetReinforcements(world.mission);
  restartTimers(world.clocks);
}
