#pragma once
// A running mission with the briefing closed, an empty arena around the player at the origin,
// and a helper that places ships the way mission set-ups do.
#include <gtest/gtest.h>

#include "combat/ai.h"
#include "combat/boss_state.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/render_state.h"
#include "render/particles.h"
#include "support/gl_environment.h"

class AiTest : public GlTest {
 protected:
  void SetUp() override {
    initRenderState({false, false, true, false, true, false, GL_SRC_ALPHA, GL_ONE, false, GL_CCW});
    buildDegreeTables();
    resetGameRand();
    currentGame() = CurrentGame();
    currentGame().race = Earth;
    resetWorld(gWorld, WorldReset::Fresh);
    gMission.objective = Defend;  // judged elsewhere: the walk leaves it alone
    gPlay = GameplayState();
    setPlayerHeading(gPlayer, 0);
    gPlayer.position = Vec3(0, 0, 0);
    gPlayer.maxHitPoints = gPlayer.hitPoints = 250;
    gBoss = BossState();
    setStep(40);
  }

  static void setStep(double step) {
    gFrameClock.frameStep = step;
    gPlay.unscaledStep = step;
  }

  // A ship as the mission set-ups fill a slot: class, role, mode, sight, hull, shield, experience,
  // position, team, weapon, speed value.
  static Ship& place(int slot, int shipClass, int team, float x, float y, int mode = ShipMode::Free, int weapon = 1,
                     float sight = 1500, float speedValue = 80) {
    setShipClass(gShips, slot, shipClass);
    setShipRole(gShips, slot, ShipRole::Normal);
    setShipMode(gShips, slot, mode);
    setShipSightRange(gShips, slot, sight);
    setShipHitPoints(gShips, slot, 100);
    setShipShield(gShips, slot, 0);
    setShipExpValue(gShips, slot, 10);
    setShipPosition(gShips, slot, x, y);
    setShipTeam(gShips, slot, team);
    setShipWeapon(gShips, slot, weapon);
    setShipSpeed(gShips, slot, speedValue);
    return gShips.ships[std::size_t(slot)];
  }

  static void runFrames(int count) {
    for (int i = 0; i < count; ++i) updateShips();
  }
};
