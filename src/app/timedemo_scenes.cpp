#include "app/timedemo_scenes.h"

#include <cmath>

#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/screens.h"
#include "frontend/briefing.h"
#include "render/backdrop.h"
#include "render/particles.h"
#include "render/shared_art.h"
#include "render/star_field.h"

namespace {

constexpr float kSideShieldRadius[RaceCount] = {2.0f, 2.0f, 2.0f, 2.4f};
constexpr float kSideHullRadius[RaceCount] = {1.6f, 1.8f, 1.6f, 1.9f};
constexpr int kStressInvincibility = 100000000;

// A running mission on the side: the briefing closed, the player at full strength at (-1, 0),
// every table empty. Touches no OpenGL state.
void resetMission(Race race) {
  resetGameRand();
  CurrentGame& game = currentGame();
  game.race = race;
  game.campaignRace = race;
  game.survival = false;
  resetWorld(gWorld, WorldReset::Fresh);
  gMission.objective = DestroyAll;
  gPlay = GameplayState();
  gPlayer.position = Vec3(-1, 0, 0);
  setPlayerHeading(gPlayer, 0);
  gPlayer.maxHitPoints = gPlayer.hitPoints = 250;
  gPlayer.maxShield = gPlayer.shield = 25;
  gPlayer.shieldRadius = kSideShieldRadius[race];
  gPlayer.hullRadius = kSideHullRadius[race];
}

void startMission(Race race) {
  resetMission(race);
  loadSky(3);
  loadTgaTexture(gArt.emission, "Pics/emission.tga");
  gBackdropBody.position = Vec3(30, 25, -150);
  gBackdropBody.scale = 12;
  resetStarField(gStarField, gPlay.cameraEye);
  gFade = ScreenFade();
  adoptScreen(Playing);
}

// The unit vector along a whole-degree heading, from the degree tables.
Vec3 headingVector(float heading) {
  const int degree = degreeIndex(heading);
  return Vec3(-gSinTable[degree], gCosTable[degree], 0);
}

// A point of the plane within the half-sizes, x drawn first.
Vec3 randomPoint(float halfWidth, float halfHeight, float step = 0.1f) {
  const float x = randomStep(-halfWidth, halfWidth, step);
  const float y = randomStep(-halfHeight, halfHeight, step);
  return Vec3(x, y, 0);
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
  Ship& ship = gShips.ships[std::size_t(slot)];
  ship.heading = heading;
  ship.direction = headingVector(heading) * 0.01f;
}

// Glows, shots, rings and trail-leaving bolts drifting across the view; long-lived so that the
// scene keeps them for its whole run.
void scatterParticles(int count, float halfWidth, float halfHeight) {
  constexpr int kTypes[] = {PlainGlow,  EmissionGlow, RotatedShot, WedgeShot,
                            SparkTrail, BoltTrail,    FlameGlow,   RingGlow};
  for (int i = 0; i < count; ++i) {
    const int type = kTypes[i % 8];
    const Vec3 at = randomPoint(halfWidth, halfHeight);
    const Vec3 drift = randomPoint(0.2f, 0.2f, 0.01f);
    const float red = randomStep(0.3f, 1, 0.1f);
    const float green = randomStep(0.3f, 1, 0.1f);
    emit(gParticles, {.position = at,
                      .velocity = drift,
                      .colour = {red, 1, green, 0.5f, 0.9f, 0.2f},
                      .size0 = 2.5f,
                      .size1 = 1.5f,
                      .life = 300,
                      .jitterSize = true,
                      .jitterColour = true,
                      .fade = true,
                      .type = type,
                      .parameter = randomStep(0, 359, 1)});
  }
}

// Rocks drifting round the player as a level scatters them, none within 30 units of it.
void scatterRocks(int count, int halfWidth, int halfHeight) {
  for (int i = 0; i < count; ++i) {
    Rock& rock = gRocks.rocks[std::size_t(i)];
    rock = Rock();
    rock.alive = 1;
    rock.position.x = float(gameRand() % (2 * halfWidth + 1) - halfWidth);
    rock.position.y = float(gameRand() % (2 * halfHeight + 1) - halfHeight);
    if (std::fabs(rock.position.x - gPlayer.position.x) < 30 && std::fabs(rock.position.y - gPlayer.position.y) < 30)
      rock.position.x += 60;
    const float vx = float(gameRand() % 101 - 50) / 400.0f;
    const float vy = float(gameRand() % 101 - 50) / 400.0f;
    rock.velocity = Vec3(vx, vy, 0);
    const float hundredths = float(gameRand() % 10) / 100.0f;
    rock.size = hundredths + 0.2f + float(gameRand() % 2) / 10.0f;
    rock.hitPoints = int(rock.size * 500);
    rock.spinAxis = Vec3(1, float(gameRand() % 2), 0);
    rock.spinRate = float(gameRand() % 21) / 10.0f;
    rock.variant = gameRand() % 4;
    rock.variantConstant = rock.variant == 0 ? 10.0f : 8.2f;
  }
}

// Missiles of every player kind and team in flight over the field, at staggered ages so that
// they keep detonating.
void scatterMissiles(int count, float halfWidth, float halfHeight) {
  constexpr int kKinds[] = {MissileKind::Power, MissileKind::Rapid, MissileKind::Reverse, MissileKind::Tracking};
  for (int i = 0; i < count; ++i) {
    Missile& missile = gMissiles.missiles[std::size_t(i)];
    missile = Missile();
    const float heading = randomStep(0, 359, 1);
    missile.kind = kKinds[i % 4];
    missile.side = i % 4;
    missile.age = 1 + float(i % 10);
    missile.damage = 5 + i % 21;
    missile.position = randomPoint(halfWidth, halfHeight);
    missile.velocity = headingVector(heading) * 0.018f;
    missile.heading = heading;
    missile.scale = 1;
    missile.target = -1;
  }
}

// Shots of all four teams crossing the view in every direction.
void scatterShots(int count, float halfWidth, float halfHeight) {
  constexpr int kTypes[] = {PlainGlow, RotatedShot, WedgeShot, SparkTrail, BoltTrail};
  constexpr int kEffects[] = {0, 1, 3, 4};
  for (int i = 0; i < count; ++i) {
    const float heading = randomStep(0, 359, 1);
    const float speed = randomStep(0.5f, 2.5f, 0.1f);
    const Vec3 at = randomPoint(halfWidth, halfHeight);
    const Vec3 flight = headingVector(heading) * speed;
    const float life = randomStep(20, 120, 1);
    const float size = randomStep(1.5f, 3, 0.5f);
    emit(gParticles, {.position = at,
                      .velocity = flight,
                      .colour = {1, 1, 0.6f, 0.2f, 0.2f, 0.1f},
                      .size0 = size,
                      .size1 = 1.5f,
                      .life = life,
                      .fade = i % 2 == 0,
                      .deathEffect = kEffects[i % 4],
                      .damage = 1 + i % 10,
                      .hostile = i % 4,
                      .type = kTypes[i % 5],
                      .parameter = heading});
  }
}

void setupArena(Race race) {
  startMission(race);
  // One ship of every class in a ring around the player, a rock flown as a ship, a cloaked
  // ally and one more hostile with its shield bubble lit.
  constexpr float kRing[9][2] = {{-22, 14}, {-8, 20},  {8, 21},    {22, 13}, {24, -6},
                                 {12, -19}, {-4, -20}, {-20, -14}, {-34, -2}};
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

namespace {

void populateStress() {
  // The player cannot die in the crossfire, but still stops the shots that reach it.
  gWorld.clocks.invincibilityTimer = kStressInvincibility;
  // 400 ships of every class in a 20 x 20 grid over the view, all four teams mixed, with the
  // three gun kinds.
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const int column = slot % 20;
    const int row = slot / 20;
    placeShip(slot, slot % 9, float(column) * 4.2f - 40, float(row) * 3.2f - 30, float(slot % 36) * 10, slot % 4);
    setShipWeapon(gShips, slot, slot % 3);
  }
  scatterRocks(kRockSlots, 120, 100);
  scatterMissiles(kMissileSlots, 100, 80);
  scatterShots(ParticleCapacity / 2, 44, 33);
  scatterParticles(ParticleCapacity / 2, 44, 33);
}

}  // namespace

void fillStressWorld() {
  resetMission(Earth);
  populateStress();
}

void setupStress() {
  startMission(Earth);
  loadRockArt();
  populateStress();
}

namespace {

// A campaign row at Hard as a player meets it: entered as a new game, briefing closed.
void startHardMission(int side, int level) {
  QuickStart start;
  start.side = side;
  start.level = level;
  start.difficulty = 2;
  startQuickGame(start);
  dismissBriefing();
}

}  // namespace

void setupMissionEarth10() { startHardMission(Earth, 10); }
void setupMissionBlackFaith13() { startHardMission(BlackFaith, 13); }
void setupMissionLords12() { startHardMission(LordsOfPolis, 12); }
