#pragma once
// An empty running mission for the collision tests: every table free, the briefing closed, the
// player well away from the origin at full strength, the random sequence at its start, nothing in view
// (so the updates draw nothing) and the game's hit test installed in the particle pool.
#include <gtest/gtest.h>

#include "combat/bonus_items.h"
#include "combat/hit_test.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "render/frustum.h"
#include "render/particles.h"

// Every sphere lies behind the first plane.
inline void hideEverything() {
  gFrustum = Frustum();
  gFrustum.planes[FrustumRight][3] = -1e30f;
}

inline void resetCombatWorld() {
  resetGameRand();
  currentGame() = CurrentGame();
  resetWorld(gWorld, WorldReset::Fresh);
  gPlay = GameplayState();
  gPlayer.position = Vec3(0, 200, 0);  // out of reach, but the rock field wraps round it
  gPlayer.maxHitPoints = gPlayer.hitPoints = 250;
  gPlayer.maxShield = gPlayer.shield = 25;
  hideEverything();
  gFrameClock.frameStep = 40;
  gPlay.unscaledStep = 40;
}

// A live ship of class 0 (hit radius 2.3) with the given team, shield and hull.
inline Ship& placeTestShip(int slot, float x, float y, int team, float shield, float hull) {
  gShips.ships[std::size_t(slot)] = Ship();
  setShipClass(gShips, slot, 0);
  setShipRole(gShips, slot, ShipRole::Normal);
  setShipHitPoints(gShips, slot, int(hull));
  setShipShield(gShips, slot, int(shield));
  setShipExpValue(gShips, slot, 10);
  setShipPosition(gShips, slot, x, y);
  setShipTeam(gShips, slot, team);
  Ship& ship = gShips.ships[std::size_t(slot)];
  ship.hitPoints = hull;
  ship.shield = shield;
  return ship;
}

// A live rock of variant 1 (radius 8.2 x size) with size x 500 hit points.
inline Rock& placeTestRock(int index, float x, float y, float size) {
  Rock& rock = gRocks.rocks[std::size_t(index)];
  rock = Rock();
  rock.alive = 1;
  rock.variant = 1;
  rock.variantConstant = 8.2f;
  rock.position = Vec3(x, y, 0);
  rock.size = size;
  rock.hitPoints = int(size * 500);
  return rock;
}

inline Missile& placeTestMissile(int slot, float x, float y, int side, int kind) {
  Missile& missile = gMissiles.missiles[std::size_t(slot)];
  missile = Missile();
  missile.age = 1;
  missile.kind = kind;
  missile.side = side;
  missile.damage = 10;
  missile.position = Vec3(x, y, 0);
  return missile;
}

// A plain shot that has just moved to (x, y).
inline Particle testShot(float x, float y, int damage, int side, float size = 2) {
  Particle shot;
  shot.damage = damage;
  shot.hostile = side;
  shot.alpha = shot.alpha0 = 1;
  shot.size = size;
  shot.position = Vec3(x, y, 0);
  shot.velocity = Vec3(0, 1, 0);
  return shot;
}

class CollisionsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetCombatWorld(); }
};
