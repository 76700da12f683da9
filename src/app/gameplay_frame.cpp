#include "app/gameplay_frame.h"

#include <algorithm>

#include "app/level_loading.h"
#include "assets/font.h"
#include "assets/text.h"
#include "audio/sound_playback.h"
#include "combat/ai.h"
#include "combat/bonus_items.h"
#include "combat/damage.h"
#include "combat/draw_list.h"
#include "combat/flight.h"
#include "combat/hit_test.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/frame_timing.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/mission.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "frontend/briefing.h"
#include "frontend/menu_stack.h"
#include "frontend/pause_menu.h"
#include "hud/hud_frame.h"
#include "hud/hud_status.h"
#include "hud/objective_arrow.h"
#include "hud/pointers.h"
#include "hud/screen_flash.h"
#include "missions/mission_table.h"
#include "missions/objectives.h"
#include "missions/supply_items.h"
#include "platform/gl.h"
#include "render/backdrop.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/shared_art.h"
#include "render/sky.h"
#include "render/star_field.h"

namespace {

constexpr float kCameraHeight = 80.0f;

void clearEmission() {
  const GLfloat black[4] = {0, 0, 0, 1};
  glMaterialfv(GL_FRONT, GL_EMISSION, black);
}

// Once dark, the mission's end leaves for `successor` after this frame, unless the pause menu's
// exit is already taking the game back to the main menu.
void leaveMissionAtFrameEnd(int successor) {
  if (!returningToMenu()) requestScreen(successor, Switch::AtFrameEnd);
}

// Both outcomes fade out, close the briefing for good and stop Time Distortion.
void beginMissionEnd() {
  startFade(FadeMode::FadeOut);
  clearEmission();
  gWorld.clocks.timeDistortionTimer = 0;
  gMission.briefingProgress = gMission.lineCount + 1;
}

// A won mission holds the hull while it fades; once dark the campaign moves on.
void finishWonMission(double step) {
  beginMissionEnd();
  if (!screenDark()) {
    gWorld.clocks.cameraLift += float(1.5 * 0.01 * step);
    if (gPlayer.hitPoints < 100) gPlayer.hitPoints = 100;
    return;
  }
  CurrentGame& game = currentGame();
  advanceLevel(game);
  if (campaignWon(game)) {
    // The last mission was won and the picture is already dark: no further level is loaded.
    leaveMissionAtFrameEnd(Ending);
    return;
  }
  gMission.attempt = 0;
  loadLevel();
}

// False when the frame must end at once (a lost Survival game leaves for its result screen).
bool finishLostMission(double step) {
  beginMissionEnd();
  if (!screenDark()) {
    gWorld.clocks.cameraLift += float(0.015 * step);
    return true;
  }
  if (!currentGame().survival) {
    loadLevel();
    return true;
  }
  leaveMissionAtFrameEnd(SurvivalResult);
  return false;
}

bool handleMissionEnd(double step) {
  if (gMission.complete) finishWonMission(step);
  else if (gMission.failed) return finishLostMission(step);
  return true;
}

void placeCamera() {
  gPlay.cameraEye = Vec3(gPlayer.position.x, gPlayer.position.y, kCameraHeight + gWorld.clocks.cameraLift);
  gPlay.cameraTarget = Vec3(gPlayer.position.x, gPlayer.position.y, 0);
  enableDepthWrite();
  glClear(GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  const Vec3& eye = gPlay.cameraEye;
  const Vec3& at = gPlay.cameraTarget;
  gluLookAt(eye.x, eye.y, eye.z, at.x, at.y, at.z, 0, 1, 0);
}

float spun(float angle, double rate, double step) {
  angle += float(rate * step);
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

void emitDamageSmoke(double step) {
  if (!(gPlayer.hitPoints < gPlayer.maxHitPoints / 4) || gWorld.clocks.deathTimer != 0) return;
  gWorld.clocks.smokeAccumulator = int(gWorld.clocks.smokeAccumulator + step);
  if (gWorld.clocks.smokeAccumulator < 40) return;
  emitPuff(gParticles, {.position = Vec3(gPlayer.position.x, gPlayer.position.y, 1.5f),
                        .velocity = Vec3(0, 0, 0.5f),
                        .colour = {0.1f, 1, 0.1f, 1, 0.1f, 1},
                        .size0 = 0.05f,
                        .size1 = 3,
                        .life = 18,
                        .jitterSize = true,
                        .jitterColour = true});
  gWorld.clocks.smokeAccumulator -= 40;
}

void playerDeathAndRegeneration(double step) {
  if (gPlayer.hitPoints <= 0) {
    if (gWorld.clocks.deathTimer == 0) {
      gMission.failed = true;
      explodePlayer(gPlayer.position.x, gPlayer.position.y);
    }
    gWorld.clocks.deathTimer += float(0.01 * step);
  }
  if (gPlayer.tickFired && currentGame().regenerationGained && gPlayer.hitPoints < gPlayer.maxHitPoints)
    gPlayer.hitPoints += float(0.004 * step);
}

void drawMessages() {
  setRenderState(kFoggedTextState);
  setColorUnfaded(1, 1, 1, 1);
  const FontSet& fonts = gameFonts();
  if (gMission.complete) {
    printCentred(fonts, LargeFont, 512, 384, 1.5f, "Mission Complete!");
  } else if (gMission.failed || gPlayer.hitPoints <= 0) {
    setColorUnfaded(1, 0.1f, 0.1f, 1);
    if (!currentGame().survival) printCentred(fonts, LargeFont, 512, 384, 1.5f, "Mission Failed!");
  }
}

// Whether the Survival clock ran this frame, and so is shown.
bool gSurvivalClockShown = false;

void runSurvivalClock(double step) {
  CurrentGame& game = currentGame();
  gSurvivalClockShown = game.survival && gPlayer.hitPoints > 0 && !briefingUp(gMission);
  if (!gSurvivalClockShown) return;
  gMission.spawnInterval = std::max(1, int(1600 - 3 * game.survivalSeconds));
  game.survivalSeconds += float(0.00025 * step);
}

void drawSurvivalClock() {
  if (!gSurvivalClockShown) return;
  const int seconds = int(currentGame().survivalSeconds);
  setColor(1, 1, 1, 1);
  printLeft(gameFonts(), SmallFont, 70, 708, 1.0f, "Time Survived: %d:%d%d", seconds / 60, seconds % 60 / 10,
            seconds % 10);
}

// The frame's start: the listener, the mission's end, input, the pause menu and the briefing.
// False when the frame ends early.
bool beginFrame() {
  ScopedTimer sim(gFrameTiming.frameSimUs);
  audio::setListener(gPlayer.position.x, gPlayer.position.y);
  gPlay.unscaledStep = gFrameClock.frameStep;
  if (!handleMissionEnd(gFrameClock.frameStep)) return false;
  pollInput();
  // Menus take the input first; while one has the focus the world holds still.
  checkPauseRequest();
  if (checkBriefingDismissal().openShipAbilities) openPauseMenu(ShipAbilitiesPausePage);
  return true;
}

// The camera over the player, the sky behind everything and the view volume the update culls by.
void aimCamera() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  placeCamera();
  if (!briefingCoversScreen()) drawSky(gPlay.cameraEye);
  rebuildFrustum(gFrustum);
}

// What runs whether or not the world does: the fade, Time Distortion slowing the frame step
// (after the player's ship has flown by the full step) and the shared blink.
void slowTimeAndFade() {
  stepFade(gPlay.unscaledStep);
  if (timeDistortionActive()) gFrameClock.frameStep *= 0.1;
  advancePulse(gFrameClock.frameStep);
}

// The clocks, the particles, the reinforcements and the damage smoke.
void advanceClocksAndParticles(double step) {
  advanceSharedClocks(step, gPlay.unscaledStep);
  updateParticlesWithHitTests(gParticles, {step, gPlay.unscaledStep, timeDistortionActive(), false});
  updateReinforcements();
  emitDamageSmoke(step);
}

// Every object moves, collides and shows itself (gDrawList), in the order the world has always
// run: rocks, bonus items, ships, shields, the player's effects, missiles, then the trails of the
// particles as they are drawn, the objective and the player's fate.
void updateWorldObjects(double step) {
  updateRocks();
  updateBonusItems();
  updateShips();
  fadeOrRechargeShields(gShips);
  showPlayerAndFadeEffects(gDrawList);
  updateMissiles();
  emitParticleTrails(gParticles);
  gDrawList.particleCount = gParticles.count;
  evaluateObjective();
  playerDeathAndRegeneration(step);
  runSurvivalClock(step);
}

// A running frame: the player's ship flies by the full step, the camera follows it, then the rest
// of the world runs by the step Time Distortion leaves.
void runWorld() {
  {
    ScopedTimer sim(gFrameTiming.frameSimUs);
    playerController(gPlayer);
  }
  aimCamera();
  ScopedTimer sim(gFrameTiming.frameSimUs);
  slowTimeAndFade();
  const double step = gFrameClock.frameStep;
  advanceClocksAndParticles(step);
  updateWorldObjects(step);
}

// A paused frame: nothing of the world runs; it is shown as it stands.
void holdWorld() {
  aimCamera();
  ScopedTimer sim(gFrameTiming.frameSimUs);
  slowTimeAndFade();
  showStillWorld(gDrawList);
  if (gMission.objective == Collect) showSupplyItems(gMission);
  gSurvivalClockShown = false;
}

// The world beneath the picture. Under a briefing that covers the screen only what drawing
// would have moved on moves: the stars scroll and the backdrop body turns, so the first picture
// after the briefing is the one it always was; a software renderer is spared filling the screen
// three times over.
void drawWorld() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  copyPendingSky();  // the sky goes first; left until now, its copy waited while the world ran
  if (briefingCoversScreen()) {
    scrollStarField(gStarField, gPlay.cameraEye);
    advanceBackdropSpin(gBackdropBody, BackdropScene::Play, gFrameClock.frameStep);
    return;
  }
  drawStarField(gStarField, gPlay.cameraEye, gArt.sphere.name);
  drawBackdropBody(gBackdropBody, BackdropScene::Play, currentGame().race, gFrameClock.frameStep, gArt.backdrop.name,
                   gBodySphereList);
  drawShownWorld(gDrawList);
  if (gMission.objective == Collect) drawSupplyItems();
}

void drawHud() {
  enterOverlay();
  drawScreenFlash();
  drawHudFrame();
  drawHudStatus();
  drawObjectiveArrow();
  if (gPlay.paused) {
    runFocusedMenuPage(gMenuStack);
    drawPausePointer();
  }
  if (gInputSettings.controlType == 1) drawAimPointer();
  leaveOverlay();
}

// Under a briefing that covers the screen the HUD runs as always (its clocks and checks), but an
// empty scissor keeps its drawing off the picture: the briefing's background would paint over it,
// and a software renderer would fill it all the same.
void drawHudBeneathBriefing() {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  drawHud();
  glDisable(GL_SCISSOR_TEST);
}

// The HUD, the end-of-mission messages, the Survival clock and the briefing.
void drawOverlay() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  if (briefingCoversScreen()) drawHudBeneathBriefing();
  else drawHud();
  enterOverlay();
  drawMessages();
  drawSurvivalClock();
  // Paused during the briefing, the menu shows it on its first page; closing returns to it.
  if (briefingUp(gMission) && !gPlay.paused) drawBriefing();
  leaveOverlay();
}

}  // namespace

void advanceSharedClocks(double step, double unscaledStep) {
  gWorld.clocks.rapidSpin = spun(gWorld.clocks.rapidSpin, 0.3, step);
  gWorld.clocks.fastSpin = spun(gWorld.clocks.fastSpin, 0.05, step);
  gWorld.clocks.slowSpin = spun(gWorld.clocks.slowSpin, 0.004, step);
  gWorld.clocks.mediumSpin = spun(gWorld.clocks.mediumSpin, 0.01, step);
  if (gWorld.clocks.invincibilityTimer > 0)
    gWorld.clocks.invincibilityTimer = int(gWorld.clocks.invincibilityTimer - step);
  if (gWorld.clocks.timeDistortionTimer > 0)
    gWorld.clocks.timeDistortionTimer = int(gWorld.clocks.timeDistortionTimer - unscaledStep);
}

void gameplayFrame() {
  if (!beginFrame()) return;
  if (gPlay.paused) holdWorld();
  else runWorld();
  drawWorld();
  drawOverlay();
}
