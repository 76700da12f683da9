#pragma once
// A quiet arena for the weapon tests: empty tables, the player alive at the origin heading 0,
// no input held, a frame step of 40 and the random sequence from its start. Sounds play into
// an empty sound table, so they do nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "render/particles.h"

class WeaponsTest : public ::testing::Test {
 protected:
  static constexpr int kSpace = 57;

  void SetUp() override {
    buildDegreeTables();
    resetGameRand();
    resetWorld(gWorld, WorldReset::Fresh);
    gMissiles = MissileTable();
    gShips = ShipTable();
    setPlayerHeading(gPlayer, 0);
    gPlayer.hitPoints = gPlayer.maxHitPoints = 250;
    gPlay = GameplayState();
    currentGame() = CurrentGame();
    gFrameClock.frameStep = 40;
    std::fill(std::begin(gRawKeyboard), std::end(gRawKeyboard), 0);
    gKeyboard = KeyboardState();
    gMouse = MouseState();
    gController = platform::ControllerState();
  }

  // A live ship of the class and team at (x, y).
  static Ship& placeShip(int slot, float x, float y, int team, int shipClass = 0) {
    setShipClass(gShips, slot, shipClass);
    setShipHitPoints(gShips, slot, 100);
    setShipPosition(gShips, slot, x, y);
    setShipTeam(gShips, slot, team);
    return gShips.ships[std::size_t(slot)];
  }

  static std::vector<Particle> liveParticles() {
    return std::vector<Particle>(gParticles.particles, gParticles.particles + gParticles.count);
  }

  static std::vector<Missile> liveMissiles() {
    std::vector<Missile> live;
    for (const Missile& missile : gMissiles.missiles)
      if (!missileFree(missile)) live.push_back(missile);
    return live;
  }

  static void holdKey(int code, bool down) { gRawKeyboard[code] = down ? 0x80 : 0; }
};
