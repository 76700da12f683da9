#include "flow/timedemo_scenes.h"

#include "combat/player_ship.h"
#include "combat/ship.h"
#include "flow/current_game.h"
#include "flow/gameplay_state.h"
#include "flow/shared_art.h"
#include "missions/mission.h"
#include "render/backdrop.h"
#include "render/fade.h"
#include "render/particles.h"
#include "render/random.h"
#include "render/star_field.h"
#include "shell/screens.h"

namespace {

constexpr float kSideShieldRadius[RaceCount] = {2.0f, 2.0f, 2.0f, 2.4f};
constexpr float kSideHullRadius[RaceCount] = {1.6f, 1.8f, 1.6f, 1.9f};

// A running mission on the side: the briefing closed, the player at full strength at (-1, 0).
void startMission(Race race) {
  resetGameRand();
  CurrentGame& game = currentGame();
  game.race = race;
  game.campaignRace = race;
  game.survival = false;
  gMission = Mission();
  gMission.objective = DestroyAll;
  gPlay = GameplayState();
  gPlayer = PlayerShip();
  gPlayer.position = Vec3(-1, 0, 0);
  setPlayerHeading(gPlayer, 0);
  gPlayer.maxHitPoints = gPlayer.hitPoints = 250;
  gPlayer.maxShield = gPlayer.shield = 25;
  gPlayer.shieldRadius = kSideShieldRadius[race];
  gPlayer.hullRadius = kSideHullRadius[race];
  clearShips(gShips);
  clearParticles(gParticles);
  loadJpegTexture(gArt.sky, "Pics/B3.jpg");
  loadTgaTexture(gArt.emission, "Pics/emission.tga");
  gBackdropBody.position = Vec3(30, 25, -150);
  gBackdropBody.scale = 12;
  resetStarField(gStarField, gPlay.cameraEye);
  gFade = ScreenFade();
  gShell.screen = gShell.pendingScreen = Playing;
}

void placeShip(int slot, int shipClass, float x, float y, float heading, int team) {
  setShipClass(gShips, slot, shipClass);
  setShipRole(gShips, slot, ShipRole::Normal);
  setShipMode(gShips, slot, ShipMode::Free);
  setShipSightRange(gShips, slot, 1500);
  setShipHitPoints(gShips, slot, 100);
  setShipShield(gShips, slot, 50);
  setShipExpValue(gShips, slot, 10);
  setShipPosition(gShips, slot, x, y);
  setShipTeam(gShips, slot, team);
  setShipWeapon(gShips, slot, 1);
  gShips.ships[std::size_t(slot)].heading = heading;
}

// Glows, shots, rings and trail-leaving bolts drifting across the view; long-lived so that the
// scene keeps them for its whole run.
void scatterParticles(int count, float halfWidth, float halfHeight) {
  constexpr int kTypes[] = {PlainGlow, EmissionGlow, RotatedShot, WedgeShot, SparkTrail, BoltTrail, FlameGlow, RingGlow};
  for (int i = 0; i < count; ++i) {
    const int type = kTypes[i % 8];
    const Vec3 at(randomStep(-halfWidth, halfWidth, 0.1f), randomStep(-halfHeight, halfHeight, 0.1f), 0);
    const Vec3 drift(randomStep(-0.2f, 0.2f, 0.01f), randomStep(-0.2f, 0.2f, 0.01f), 0);
    const float red = randomStep(0.3f, 1, 0.1f);
    const float green = randomStep(0.3f, 1, 0.1f);
    emit(gParticles, at, drift, red, 1, green, 0.5f, 0.9f, 0.2f, 2.5f, 1.5f, 1, 300, false, false, true, true,
         true, 0, 0, 0, type, randomStep(0, 359, 1));
  }
}

void setupArena(Race race) {
  startMission(race);
  // One ship of every class in a ring around the player, a rock flown as a ship, a cloaked
  // ally and one more hostile with its shield bubble lit.
  constexpr float kRing[9][2] = {{-22, 14},  {-8, 20},  {8, 21},   {22, 13},  {24, -6},
                                 {12, -19},  {-4, -20}, {-20, -14}, {-34, -2}};
  for (int shipClass = 0; shipClass < 9; ++shipClass)
    placeShip(shipClass, shipClass, kRing[shipClass][0], kRing[shipClass][1], float(shipClass * 40), shipClass % 2 + 1);
  placeShip(9, 6, -12, 6, 0, 2);
  setShipRole(gShips, 9, ShipRole::Asteroid);
  placeShip(10, 2, 8, -8, 200, 0);
  startCloaked(gShips, 10);
  placeShip(11, 3, -10, -8, 120, 2);
  gShips.ships[11].shieldFlash = 0.55f;
  gShips.ships[3].shield = 10;  // a damaged shield shows a short bar
  gShips.ships[4].shield = 0;   // and a broken one the hull bar
  scatterParticles(300, 40, 30);
}

}  // namespace

void setupArenaEarth() { setupArena(Earth); }
void setupArenaVudariian() { setupArena(Vudariian); }
void setupArenaBlackFaith() { setupArena(BlackFaith); }
void setupArenaLords() { setupArena(LordsOfPolis); }

void setupStress() {
  startMission(Earth);
  // 400 ships of every class in a 20 x 20 grid over the view, all four teams mixed.
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const int column = slot % 20;
    const int row = slot / 20;
    placeShip(slot, slot % 9, float(column) * 4.2f - 40, float(row) * 3.2f - 30, float(slot % 36) * 10, slot % 4);
  }
  scatterParticles(ParticleCapacity, 44, 33);
}
