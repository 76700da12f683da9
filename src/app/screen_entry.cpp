#include "app/screen_entry.h"

#include <algorithm>
#include <utility>

#include "app/gameplay_frame.h"
#include "app/level_loading.h"
#include "app/screen_machine.h"
#include "app/startup.h"
#include "audio/music.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/mission.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "platform/gl.h"
#include "render/shared_art.h"
#include "render/star_field.h"

namespace {

// Lighting, blending and texturing on, depth test off with depth writes on, normal alpha
// blending, no culling.
constexpr RenderState kEntryEndState{.lighting = true, .blending = true, .texturing = true, .depthWrite = true};

constexpr SideRadii kSideRadii[RaceCount] = {{2.0f, 1.6f}, {2.0f, 1.8f}, {2.0f, 1.6f}, {2.4f, 1.9f}};
constexpr float kExhaustOffset = 80.0f;
constexpr float kVudariianNewExhaust = 40.0f;
constexpr float kVudariianResumedExhaust = 100.0f;

// The level a quick start jumps to, taken by the next new game.
int gQuickStartLevel = 0;

int validRace(int race) { return race >= 0 && race < RaceCount ? race : Earth; }

// What every screen entry does first: a fresh world, the player at the origin, a fade-in; presses
// made while the screen before faded out are not this screen's.
void enterCommon() {
  discardWaitingInput();
  audio::musicTrack = audio::MusicTrack::Other;  // the next level load starts the level music
  clearFrontEmission();
  resetWorld(gWorld, WorldReset::KeepCampaign);
  resetStarField(gStarField, gPlay.cameraEye);
  bindTexture(0);
  startFade(FadeMode::FadeIn);
  gPlay.cameraTarget = Vec3();
  gPlay.paused = false;
  gPlay.cameraEye = Vec3();
}

// The side's look and ship: HUD frame, emission glow, black background, hit radii, exhaust.
void dressSide(int race, bool resumed) {
  gMission.attempt = 0;
  loadSideOverlays(race);
  loadTgaTexture(gArt.emission, "Pics/emission.tga");
  setClearColor(0, 0, 0, 1);
  const SideRadii radii = sideRadii(race);
  gPlayer.shieldRadius = radii.shield;
  gPlayer.hullRadius = radii.hull;
  gPlayer.exhaustOffset = sideExhaustOffset(race, resumed);
}

void enterNewGame() {
  CurrentGame& game = currentGame();
  const int race = validRace(game.race);
  dressSide(race, false);
  startNewGame(game);
  game.levelIndex = std::exchange(gQuickStartLevel, 0);
  gPlayer.levelUp = false;
  loadLevel();
}

// A loaded game goes on with the record as the load left it.
void enterResumedGame() {
  dressSide(validRace(currentGame().race), true);
  loadLevel();
}

// The ending lights its scene from below and in front; every other screen from high above.
const GLfloat* lightPosition(int screen) {
  static const GLfloat kAbove[4] = {1, 2, 100, 1};
  static const GLfloat kEnding[4] = {1, -15, -5, 1};
  static const GLfloat kEarthEnding[4] = {1, 10, -10, 1};
  if (screen != Ending) return kAbove;
  return currentGame().race == Earth ? kEarthEnding : kEnding;
}

void enterCommonEnd(int screen) {
  const GLfloat ambient[4] = {0.7f, 0.7f, 0.7f, 1};
  const GLfloat light[4] = {0.95f, 0.95f, 0.95f, 1};
  setLightColours(GL_LIGHT0, ambient, light, light);
  setLightPosition(GL_LIGHT0, lightPosition(screen));
  setRenderState(kEntryEndState);
}

}  // namespace

SideRadii sideRadii(int race) { return kSideRadii[validRace(race)]; }

float sideExhaustOffset(int race, bool resumed) {
  if (race != Vudariian) return kExhaustOffset;
  return resumed ? kVudariianResumedExhaust : kVudariianNewExhaust;
}

void registerScreenEntry() {
  setScreenEntry(enterGameScreen);
  registerScreen(Playing, {enterNewGame, gameplayFrame, nullptr, enterResumedGame});
}

void enterGameScreen(int screen, Switch how) {
  if (screen != MainMenu) finishStartUp();
  enterCommon();
  const ScreenModule& module = screenModule(screen);
  if (auto enter = how == Switch::ResumeSaved ? module.resume : module.enter) enter();
  enterCommonEnd(screen);
}

void startQuickGame(const QuickStart& start) {
  CurrentGame& game = currentGame();
  game.race = Race(validRace(start.side));
  game.difficulty = std::clamp(start.difficulty, int(Easy), int(Hard));
  game.survival = start.survival;
  gQuickStartLevel = start.survival ? 0 : std::clamp(start.level - 1, 0, kCampaignLevels - 1);
  switchScreen(Playing);
}
