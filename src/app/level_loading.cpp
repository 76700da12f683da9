/*
 * Builds a level from the campaign state: the world is emptied, the player's ship refitted, the
 * mission dispatched, and only then are the rocks scattered. That order matters, because the rock
 * rules read the player's position, the mission's objective and the protected ship's position. The
 * same path serves a first attempt and a retry, which differ by the mission's attempt count. Rocks
 * draw from the shared game random sequence, so the number and order of draws shape every later
 * result.
 */
#include "app/level_loading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/music.h"
#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/ship.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/fade.h"
#include "core/frame_timing.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/radio_message.h"
#include "core/random.h"
#include "core/screens.h"
#include "frontend/briefing.h"
#include "missions/mission_table.h"
#include "persist/level_names.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/heap.h"
#include "render/particles.h"
#include "render/shared_art.h"
#include "render/star_field.h"

namespace {

constexpr float kStartX = -1.0f;
constexpr float kOpeningCameraLift = -60.0f;  // the eye starts 20 units above the arena
constexpr float kRockKeepOut = 30.0f;
constexpr int kRockHitPointsPerSize = 500;
// The Lords of Polis defence of level index 2 scatters faster rocks on Hard, bigger on Medium.
constexpr int kPowerFailureLevel = 2;

// What a mission starts afresh besides its world: the pause, the radio line, the Survival clock
// and a pending return to the menu.
void resetMissionFlags(CurrentGame& game) {
  gPlay.paused = false;
  clearHudMessage();
  game.survivalSeconds = 0.0f;
  dropReturnToMenu();
}

// The random drift of a rock: both axes within +-50 / divisor.
float randomDrift(float divisor) { return float((gameRand() % 101) - 50) / divisor; }

// The result runs from base to base + 0.19, in hundredths: up to 0.09 from the first draw, and 0
// or 0.1 from the second.
float randomRockSize(float base) {
  const float hundredths = float(gameRand() % 10) / 100.0f;
  return hundredths + base + float(gameRand() % 2) / 10.0f;
}

// A square test, not a circle: a rock 29 units off on both axes is near, though about 41 units
// away.
bool nearOnBothAxes(const Vec3& a, const Vec3& b) {
  return std::fabs(a.x - b.x) < kRockKeepOut && std::fabs(a.y - b.y) < kRockKeepOut;
}

void placeRock(Rock& rock, const RockFieldRules& rules) {
  const bool powerFailure = rules.campaignRace == LordsOfPolis && rules.levelIndex == kPowerFailureLevel;
  rock.alive = 1.0f;
  // The moduli span the arena plus one unit on each side: 2 x (half-size + 1).
  const int spanX = 2 * int(kArenaHalfWidth + 1);
  const int spanY = 2 * int(kArenaHalfHeight + 1);
  // With a half-width of 45, for example, the span is 92 and x falls between -45 and 46 in whole
  // units.
  rock.position.x = float((gameRand() % spanX) - int(kArenaHalfWidth));
  rock.position.y = float((gameRand() % spanY) - int(kArenaHalfHeight));
  rock.position.z = 0.0f;
  rock.velocity.z = 0.0f;
  rock.velocity.x = randomDrift(400.0f);
  rock.velocity.y = randomDrift(400.0f);
  // The drift is drawn afresh, not scaled, so this case uses two more random numbers for each
  // rock. The limit per axis rises from 0.125 to about 0.33.
  if (powerFailure && rules.difficulty == Hard) {
    rock.velocity.x = randomDrift(150.0f);
    rock.velocity.y = randomDrift(150.0f);
  }
  rock.size = randomRockSize(0.2f);
  if (powerFailure && rules.difficulty == Medium) rock.size = randomRockSize(0.4f);
  // Taken after any redraw of the size, so toughness follows the final one: size 0.2 gives about
  // 100 hit points, 0.4 about 200.
  rock.hitPoints = int(rock.size * kRockHitPointsPerSize);
  rock.spinAngle = 0.0f;
  const float axisX = float(gameRand() % 2);
  const float axisY = float(gameRand() % 2);
  const float axisZ = float(gameRand() % 2);
  // One draw in eight gives three zeros, which is no axis to turn about, so the x axis stands in.
  rock.spinAxis = (axisX == 0 && axisY == 0 && axisZ == 0) ? Vec3(1, 0, 0) : Vec3(axisX, axisY, axisZ);
  rock.spinRate = float(gameRand() % 21) / 10.0f;
  rock.variant = gameRand() % 4;
  rock.variantConstant = rock.variant == 0 ? 10.0f : 8.2f;
  // A rock too close is switched off, not placed again, so a field can hold fewer live rocks than
  // were asked for.
  if (nearOnBothAxes(rock.position, rules.player) ||
      (rules.guardProtected && nearOnBothAxes(rock.position, rules.protectedShip)))
    rock.alive = 0.0f;
}

RockFieldRules rockFieldRules(const CurrentGame& game, const Mission& mission) {
  RockFieldRules rules;
  rules.campaignRace = game.campaignRace;
  rules.levelIndex = game.levelIndex;
  rules.difficulty = game.difficulty;
  rules.player = gPlayer.position;
  // The slot number is checked before it indexes the ship table; outside the range, the rocks keep
  // clear of the player only.
  if (mission.objective == Defend && mission.protectedShip >= 0 && mission.protectedShip < kShipSlots) {
    rules.guardProtected = true;
    rules.protectedShip = gShips.ships[std::size_t(mission.protectedShip)].position;
  }
  return rules;
}

}  // namespace

// Material emission is OpenGL state that lasts until it is set again, so a glow left by earlier
// drawing would carry over.
void clearFrontEmission() {
  const GLfloat black[4] = {0, 0, 0, 1};
  glMaterialfv(GL_FRONT, GL_EMISSION, black);
}

void resetPlayerForLevel(PlayerShip& player, const CurrentGame& game) {
  player.engineLevel = game.attributeLevels[EngineAttribute];
  player.armorLevel = game.attributeLevels[ArmourAttribute];
  player.shieldLevel = game.attributeLevels[ShieldAttribute];
  player.weapon1Level = game.attributeLevels[Weapon1Attribute];
  player.weapon2Level = game.attributeLevels[Weapon2Attribute];
  // Armour level 2, for example, gives 300 hit points. The maxima are set before the current
  // values, which start full; shield level 0 means no shield at all.
  player.maxHitPoints = player.armorLevel * 50.0f + 200.0f;
  player.hitPoints = player.maxHitPoints;
  player.maxShield = player.shieldLevel * 25.0f;
  player.shield = player.maxShield;
  player.shieldFlash = 0.0f;
  player.shieldSpin = 0.0f;
  player.ammo.fill(0);
  player.selectedBonus = 3;
  player.heading = 0.0f;
  // The direction for heading 0: along +y, with a length of 0.01 rather than 1.
  player.direction = Vec3(-std::sin(0.0f) / 100.0f, std::cos(0.0f) / 100.0f, 0.0f);
  player.velocity = Vec3();
  player.position = Vec3(kStartX, 0.0f, 0.0f);
  player.exhaustAccumulator = 0;
}

void scatterRocks(RockTable& table, int rockCount, const RockFieldRules& rules) {
  // The count is held to the table's size. Slots past it are not touched here.
  const int count = std::clamp(rockCount, 0, kRockSlots);
  for (int i = 0; i < count; ++i) placeRock(table.rocks[std::size_t(i)], rules);
}

void loadLevel() {
  const uint64_t startUs = platform::wallMicroseconds();
  CurrentGame& game = currentGame();
  startFade(FadeMode::RaiseToQuarter);
  clearFrontEmission();
  platform::returnFreeMemory();  // what the level that ended freed, before the new pictures load

  resetWorld(gWorld, WorldReset::KeepCampaign);
  resetMissionFlags(game);
  resetPlayerForLevel(gPlayer, game);
  preparePlayerWeapons(gPlayer, game.race);
  gPlay.cameraEye = Vec3();
  resetStarField(gStarField, gPlay.cameraEye);

  // Must come before the rock rules are built, since they read gMission and the ships.
  const int rockCount = dispatchMission();
  gWorld.clocks.cameraLift = kOpeningCameraLift;
  scatterRocks(gRocks, rockCount, rockFieldRules(game, gMission));

  // Only the first attempt starts the music. A won mission sets the count back to 0 before
  // loading, while a lost one leaves it, so a retry skips this.
  if (gMission.attempt == 0) audio::startLevelMusic(gMission.objective == DestroyTarget);
  loadJpegTexture(gBriefingBackground, "Pics/map_bck.jpg");
  if (!game.survival) readLevelNames(game.race);
  ++gMission.attempt;
  platform::returnFreeMemory();  // the decoded pictures of the level's textures
  gFrameTiming.levelLoadMs = double(platform::wallMicroseconds() - startUs) / 1000.0;
}
