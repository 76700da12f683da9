#include "app/gameplay_frame.h"

#include <algorithm>
#include <cmath>

#include "app/level_loading.h"
#include "assets/font.h"
#include "assets/text.h"
#include "audio/sound_playback.h"
#include "combat/ai.h"
#include "combat/bonus_items.h"
#include "combat/damage.h"
#include "combat/flight.h"
#include "combat/hit_test.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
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
#include "platform/display.h"
#include "platform/gl.h"
#include "render/backdrop.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"
#include "render/star_field.h"

namespace {

constexpr RenderState kSkyState{.texturing = true};

constexpr float kCameraHeight = 80.0f;
constexpr float kSkyTravel = 4000.0f;  // camera travel per sky texture width

void clearEmission() {
  const GLfloat black[4] = {0, 0, 0, 1};
  glMaterialfv(GL_FRONT, GL_EMISSION, black);
}

// Both outcomes fade out, close the briefing for good and stop Time Distortion.
void beginMissionEnd() {
  startFade(FadeMode::FadeOut);
  clearEmission();
  gPlay.timeDistortionTimer = 0;
  gMission.briefingProgress = gMission.lineCount + 1;
}

// A won mission holds the hull while it fades; once dark the campaign moves on.
void finishWonMission(double step) {
  beginMissionEnd();
  if (!screenDark()) {
    gPlay.cameraLift += float(1.5 * 0.01 * step);
    if (gPlayer.hitPoints < 100) gPlayer.hitPoints = 100;
    return;
  }
  CurrentGame& game = currentGame();
  advanceLevel(game);
  if (campaignWon(game)) return;
  gMission.attempt = 0;
  loadLevel();
}

// False when the frame must end at once (a lost Survival game leaves for its result screen).
bool finishLostMission(double step) {
  beginMissionEnd();
  if (!screenDark()) {
    gPlay.cameraLift += float(0.015 * step);
    return true;
  }
  if (!currentGame().survival) {
    loadLevel();
    return true;
  }
  gShell.screen = SurvivalResult;
  return false;
}

bool handleMissionEnd(double step) {
  if (gMission.complete) finishWonMission(step);
  else if (gMission.failed) return finishLostMission(step);
  return true;
}

void placeCamera() {
  gPlay.cameraEye = Vec3(gPlayer.position.x, gPlayer.position.y, kCameraHeight + gPlay.cameraLift);
  gPlay.cameraTarget = Vec3(gPlayer.position.x, gPlayer.position.y, 0);
  enableDepthWrite();
  glClear(GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  const Vec3& eye = gPlay.cameraEye;
  const Vec3& at = gPlay.cameraTarget;
  gluLookAt(eye.x, eye.y, eye.z, at.x, at.y, at.z, 0, 1, 0);
}

// At one texel per pixel (the 4:3 area exactly 1024x768) the sky is laid at a whole-texel
// offset and sampled nearest: texel centres fall on pixel centres, so it looks the same as
// filtering while llvmpipe fills it markedly faster. Other sizes scale the sky and filter it.
// Either way the texture is modulated by the faded colour, so the sky dims with the picture.
bool skyAtTexelPerPixel() {
  const platform::PixelRect view = platform::gameViewport();
  return view.width == 1024 && view.height == 768 && gArt.sky.width == 1024 && gArt.sky.height == 1024;
}

void setSkyFilter(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// The sky scrolls one texture width per 4000 units of camera travel.
void drawSky() {
  enterOverlay();
  setRenderState(kSkyState);
  bindTexture(gArt.sky.name);
  setColor(1, 1, 1, 1);
  float u = gPlay.cameraEye.x / kSkyTravel;
  float v = gPlay.cameraEye.y / kSkyTravel;
  const bool exact = skyAtTexelPerPixel();
  if (exact) {
    u = std::floor(u * 1024.0f) / 1024.0f;
    v = std::floor(v * 1024.0f) / 1024.0f;
  }
  if (exact) setSkyFilter(GL_NEAREST);
  drawRectUV(0, 0, 1024, 768, u, u + 1, v, v + 0.75f);
  if (exact) setSkyFilter(GL_LINEAR);
  leaveOverlay();
}

float spun(float angle, double rate, double step) {
  angle += float(rate * step);
  if (angle >= 360.0f) angle -= 360.0f;
  return angle;
}

void emitDamageSmoke(double step) {
  if (!(gPlayer.hitPoints < gPlayer.maxHitPoints / 4) || gPlay.deathTimer != 0 || gPlay.paused) return;
  gPlay.smokeAccumulator = int(gPlay.smokeAccumulator + step);
  if (gPlay.smokeAccumulator < 40) return;
  emitPuff(gParticles, Vec3(gPlayer.position.x, gPlayer.position.y, 1.5f), Vec3(0, 0, 0.5f), 0.1f, 1, 0.1f, 1, 0.1f, 1,
           0.05f, 3, 1, 18, true, true);
  gPlay.smokeAccumulator -= 40;
}

void playerDeathAndRegeneration(double step) {
  if (gPlayer.hitPoints <= 0) {
    if (gPlay.deathTimer == 0) {
      gMission.failed = true;
      explodePlayer(gPlayer.position.x, gPlayer.position.y);
    }
    gPlay.deathTimer += float(0.01 * step);
  }
  if (gPlayer.tickFired && currentGame().regenerationGained && !gPlay.paused &&
      gPlayer.hitPoints < gPlayer.maxHitPoints)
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

void runSurvivalClock(double step) {
  CurrentGame& game = currentGame();
  if (!game.survival || gPlay.paused || gPlayer.hitPoints <= 0 || briefingUp(gMission)) return;
  gMission.spawnInterval = std::max(1, int(1600 - 3 * game.survivalSeconds));
  game.survivalSeconds += float(0.00025 * step);
  const int seconds = int(game.survivalSeconds);
  setColor(1, 1, 1, 1);
  printLeft(gameFonts(), SmallFont, 70, 708, 1.0f, "Time Survived: %d:%d%d", seconds / 60, seconds % 60 / 10,
            seconds % 10);
}

// The frame's start: the listener, the mission's end, input, the briefing and the player
// controller. False when the frame ends early.
bool startFrame() {
  ScopedTimer sim(gFrameTiming.frameSimUs);
  audio::setListener(gPlayer.position.x, gPlayer.position.y);
  gPlay.unscaledStep = gFrameClock.frameStep;
  if (!handleMissionEnd(gFrameClock.frameStep)) return false;
  pollInput();
  // Menus take the input first; while one has the focus the flight controls get none.
  checkPauseRequest();
  if (checkBriefingDismissal().openShipAbilities) openPauseMenu(ShipAbilitiesPausePage);
  playerController(gPlayer);
  return true;
}

void drawBackground() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  placeCamera();
  drawSky();
  rebuildFrustum(gFrustum);
}

// The fade, Time Distortion, the shared clocks, particles, reinforcements and damage smoke.
void advanceWorld() {
  ScopedTimer sim(gFrameTiming.frameSimUs);
  stepFade(gPlay.unscaledStep);
  if (timeDistortionActive()) gFrameClock.frameStep *= 0.1;
  const double step = gFrameClock.frameStep;
  advancePulse(step);
  if (!gPlay.paused) advanceSharedClocks(step, gPlay.unscaledStep);
  updateParticlesWithHitTests(gParticles, {step, gPlay.unscaledStep, timeDistortionActive(), gPlay.paused});
  updateReinforcements();
  emitDamageSmoke(step);
}

void drawScenery() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  drawStarField(gStarField, gPlay.cameraEye, gArt.sphere.name);
  drawBackdropBody(gBackdropBody, BackdropScene::Play, currentGame().race, gFrameClock.frameStep, gArt.backdrop.name,
                   gBodySphereList);
}

// Rocks, bonus items and ships move and draw themselves in one pass each.
void updateWorldObjects() {
  ScopedTimer sim(gFrameTiming.frameSimUs);
  updateRocks();
  updateBonusItems();
  updateShips();
}

void drawShipOverlays() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  drawShieldsAndBars(gShips);
  if (gPlayer.hitPoints > 0) {
    drawPlayerShip();
    drawPlayerShield();
    drawInvincibilityGlow();
  }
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

// The HUD, the end-of-mission messages, the Survival clock and the briefing.
void drawOverlay() {
  ScopedTimer draw(gFrameTiming.frameDrawUs);
  drawHud();
  enterOverlay();
  drawMessages();
  runSurvivalClock(gFrameClock.frameStep);
  // Paused during the briefing, the menu shows it on its first page; closing returns to it.
  if (briefingUp(gMission) && !gPlay.paused) drawBriefing();
  leaveOverlay();
}

}  // namespace

void advanceSharedClocks(double step, double unscaledStep) {
  gPlay.rapidSpin = spun(gPlay.rapidSpin, 0.3, step);
  gPlay.fastSpin = spun(gPlay.fastSpin, 0.05, step);
  gPlay.slowSpin = spun(gPlay.slowSpin, 0.004, step);
  gPlay.mediumSpin = spun(gPlay.mediumSpin, 0.01, step);
  if (gPlay.invincibilityTimer > 0) gPlay.invincibilityTimer = int(gPlay.invincibilityTimer - step);
  if (gPlay.timeDistortionTimer > 0) gPlay.timeDistortionTimer = int(gPlay.timeDistortionTimer - unscaledStep);
}

void gameplayFrame() {
  if (!startFrame()) return;
  drawBackground();
  advanceWorld();
  drawScenery();
  updateWorldObjects();
  drawShipOverlays();
  {
    ScopedTimer sim(gFrameTiming.frameSimUs);
    updateMissiles();
  }
  {
    ScopedTimer draw(gFrameTiming.frameDrawUs);
    drawParticles(gParticles, sharedParticleArt());
  }
  {
    ScopedTimer sim(gFrameTiming.frameSimUs);
    evaluateObjective();
    playerDeathAndRegeneration(gFrameClock.frameStep);
  }
  drawOverlay();
}
