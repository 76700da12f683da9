#include "frontend/ending_scene.h"

#include <algorithm>

#include "assets/font.h"
#include "assets/text.h"
#include "assets/texture.h"
#include "audio/music.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_pools.h"
#include "audio/sound_settings.h"
#include "combat/debris_glow.h"
#include "combat/particle_update.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "frontend/ending_lines.h"
#include "frontend/ending_ships.h"
#include "frontend/ending_stage.h"
#include "hud/screen_flash.h"
#include "platform/gl.h"
#include "render/backdrop.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"
#include "render/star_field.h"

EndingScene gEnding;

namespace {

// Texts and the picture: unlit, normally blended, textured, over everything.
constexpr RenderState kOverlayState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    false, GL_CCW};

constexpr const char* kBackdrops[RaceCount] = {"Pics/earth.jpg", "Pics/spaceport2.jpg", "Pics/spaceport.jpg",
                                               "Pics/vudariia.jpg"};
constexpr const char* kLordsPicture = "Pics/story1.jpg";

constexpr double kPictureRise = 0.0005;
constexpr double kPictureFade = 0.00005;
constexpr double kTintFall = 0.0008;
constexpr float kExplosionFlash = 0.4f;

// The Lords of Polis picture, loaded for its ending only.
Texture gPicture;

int endingRace() {
  const int race = currentGame().race;
  return race >= 0 && race < RaceCount ? race : Earth;
}

void leaveForCredits() {
  if (gShell.pendingScreen != Credits) requestScreen(Credits);
}

// The Lords of Polis and Vudariian scenes are lit from below, the Black Faith station from
// above; the Earth ending keeps the light its entry placed behind the world.
void lightScene(int race) {
  static const GLfloat kBelow[4] = {3, -15, 0, 1};
  static const GLfloat kAbove[4] = {3, 15, 0, 1};
  if (race == Earth) return;
  setLightPosition(GL_LIGHT0, race == BlackFaith ? kAbove : kBelow);
}

void drawBody(int race, double step) {
  drawBackdropBody(gBackdropBody, BackdropScene::Ending, race, step, gArt.backdrop.name, gBodySphereList);
}

// Sparks burst from behind the spaceport as its heart gives way; the screen flashes white.
void explodeSpaceport() {
  audio::playPooled(audio::sounds.mainExplosion, 0, 0, audio::SoundCurve::Far);
  for (int k = 0; k < kExplosionSparks; ++k) {
    const int r1 = gameRand() % 200;
    const int r2 = gameRand() % 200;
    const int r3 = gameRand() % 101;
    const int r4 = gameRand() % 101;
    const int r5 = gameRand() % 101;
    const float alpha = 0.5f + float(gameRand() % 6) / 10.0f;
    const Vec3 at(float(r1 - 100) / 20.0f, float(r2 - 100) / 20.0f, -40.0f);
    const Vec3 velocity(float(r3 - 50) / 100.0f, float(r4 - 50) / 100.0f, float(r5 - 50) / 50.0f);
    ParticleSpec spark = kDebrisGlow;
    spark.at(at, velocity).size0 = 4.0f;
    spark.alpha = alpha;
    emitSpark(gParticles, spark);
  }
  gWorld.clocks.screenFlash = kExplosionFlash;
}

// The scene itself: the body, the ships and the particles, by side.
void drawScene(int race, double step) {
  const float clock = gEnding.sceneClock;
  if (race == Vudariian) {
    if (clock < kExplosionTime) drawBody(race, step);
    emitParticleTrails(gParticles);
    drawParticles(gParticles, sharedParticleArt());
    return;
  }
  if (race == LordsOfPolis && clock >= kLordsFleetTime) return;
  drawBody(race, step);
  flyEndingShips(gShips, race, step);
  if (race != Earth) return;
  emitParticleTrails(gParticles);
  drawParticles(gParticles, sharedParticleArt());
}

void drawLine() {
  const int line = endingLineAt(gEnding.sceneClock);
  if (line < 0) return;
  setColor(1, 1, 1, 1);
  printCentred(gameFonts(), SmallFont, 512, 120, 1.0f, "%s", endingLines(endingRace())[std::size_t(line)]);
}

// The Throne's picture rises over the fleet, then reddens and fades; the credits follow.
void showLordsPicture(double step) {
  EndingScene& scene = gEnding;
  if (scene.sceneClock < kPictureTime) return;
  if (scene.sceneClock > kPictureFadeTime) {
    scene.pictureTint = std::max(0.0f, float(scene.pictureTint - kTintFall * step));
    scene.pictureAlpha = std::max(0.0f, float(scene.pictureAlpha - kPictureFade * step));
    if (scene.pictureAlpha <= 0) leaveForCredits();
  } else {
    scene.pictureAlpha = std::min(1.0f, float(scene.pictureAlpha + kPictureRise * step));
  }
  bindTexture(gPicture.name);
  setColor(1, scene.pictureTint, scene.pictureTint, scene.pictureAlpha);
  drawRect(112, 200, 800, 480);
}

// What each side does after its lines: the picture, the explosion, or simply the end.
void finishBySide(int race, double step) {
  const float clock = gEnding.sceneClock;
  switch (race) {
    case LordsOfPolis: showLordsPicture(step); break;
    case Earth:
      if (clock > kEarthEndTime) leaveForCredits();
      break;
    case Vudariian:
      if (clock > kExplosionTime && !gEnding.explosionDone) {
        gEnding.explosionDone = true;
        explodeSpaceport();
      }
      if (clock > kEndTime) leaveForCredits();
      break;
    default:
      if (clock > kEndTime) leaveForCredits();
      break;
  }
}

// Over the scene: the text light, the line, the side's finish and the explosion's flash.
void drawOverlay(int race, double step) {
  static const GLfloat kTextLight[4] = {3, 15, 35, 1};
  setLightPosition(GL_LIGHT0, kTextLight);
  enterOverlay();
  setRenderState(kOverlayState);
  drawLine();
  finishBySide(race, step);
  drawScreenFlash();
  leaveOverlay();
}

}  // namespace

int endingLineAt(float sceneClock) {
  if (sceneClock < 0) return -1;
  const int line = int(sceneClock / kEndingLineTime);
  return line < kEndingLineCount ? line : -1;
}

void enterEnding() {
  const int race = endingRace();
  audio::soundSettings.musicOn = true;  // the ending's music plays whatever the options said
  audio::changeMusic(audio::kEndingMusicFile, audio::MusicTrack::Ending);
  gEnding = EndingScene{};
  gWorld.clocks.screenFlash = 0;
  loadJpegTexture(gArt.backdrop, kBackdrops[race]);
  if (race == LordsOfPolis) loadJpegTexture(gPicture, kLordsPicture);
  setClearColor(0, 0, 0, 1);
  resetStarField(gStarField, gPlay.cameraEye);
  placeEndingShips(gShips, race);
}

void runEnding() {
  const double step = gFrameClock.frameStep;
  const int race = endingRace();
  audio::setListener(0, 0);
  pollInput();
  gEnding.sceneClock += float(kSceneClockRate * step);
  if (takeLeftClick()) leaveForCredits();
  beginStageFrame();
  lightScene(race);
  updateParticles(gParticles, ParticleStep{step, step, false, false});
  rebuildFrustum(gFrustum);
  drawStarField(gStarField, gPlay.cameraEye, gArt.sphere.name);
  drawScene(race, step);
  drawOverlay(race, step);
  stepFade(step);
}

void leaveEnding() { releaseTexture(gPicture); }
