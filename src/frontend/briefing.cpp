#include "frontend/briefing.h"

#include <cstdio>

#include "assets/font.h"
#include "assets/text.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/render_state.h"
#include "persist/level_names.h"
#include "platform/gl.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "render/primitives.h"

Texture gBriefingBackground;

namespace {

// Key codes and controller buttons that end the briefing.
constexpr int kPrimaryFireButton = 0;
constexpr int kSecondaryFireButton = 1;

// The text column: left of the level list, or the screen centre in Survival.
constexpr int kCampaignColumn = 307;  // 307.2 on the integer print positions
constexpr int kSurvivalColumn = 512;

// The level list: one row per level from y 80 up, 48 apart, ending at x 839; the progress bar
// right of it.
constexpr int kListRight = 839;
constexpr int kListBottom = 80;
constexpr int kRowSpacing = 48;
constexpr float kBarX = 911.36f;
constexpr float kBarWidth = 36.0f;
constexpr float kBarHeight = 624.0f;
constexpr float kRowLineLeft = 860.16f;
constexpr float kRowLineRight = 947.36f;

struct SideColour {
  float r, g, b;
};
constexpr SideColour kSideColours[RaceCount] = {{0.3f, 0.3f, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

// The briefing is drawn at full brightness over the mission, which stays dimmed behind it. Without
// its picture (never loaded) the mission shows through instead of a blank white screen. A picture
// without alpha (a JPEG) hides everything beneath it, so it is drawn without blending, and where
// it lands at one texel per pixel it is sampled nearest: the same picture, filled far faster.
void drawBackground() {
  const Texture& picture = gBriefingBackground;
  if (picture.name == 0) return;
  const bool opaque = picture.channels == 3;
  setRenderState(opaque ? kOpaquePictureState : kBlendedPictureState);
  setColorUnfaded(1, 1, 1, 1);
  bindTexture(picture.name);
  if (overlayAtPixelScale() && picture.width == 1024 && picture.height == 768)
    drawRectUVTexelPerPixel(0, 0, 1024, 768, 0, 1, 0, 1);
  else drawRect(0, 0, 1024, 768);
}

void drawMissionText(const FontSet& fonts, int column) {
  setRenderState(kBlendedPictureState);
  setColorUnfaded(1, 1, 0.13f, 1);
  printCentred(fonts, LargeFont, column, 708, 0.5f, "MISSION BRIEFING");
  setColorUnfaded(1, 1, 1, 1);
  for (int i = 0; i < kMaxBriefingLines && i < gMission.lineCount; ++i) {
    const char* line = gMission.lines[size_t(i)];
    if (line) printCentred(fonts, SmallFont, column, 668 - 23 * i, 0.72f, "%s", line);
  }
}

void drawLevelList(const FontSet& fonts, const CurrentGame& game) {
  const float pulse = gPlay.pulse;
  const SideColour& side = kSideColours[game.race >= 0 && game.race < RaceCount ? game.race : 0];
  for (int level = 0; level < kCampaignLevels; ++level) {
    float scale = 0.5f;
    if (level == game.levelIndex) {
      setColorUnfaded(1, 1, 1, 0.8f + pulse * 0.25f);
      scale += pulse * 0.15f;
    } else {
      setColorUnfaded(side.r, side.g, side.b, 1);
    }
    printRight(fonts, LargeFont, kListRight, kListBottom + kRowSpacing * level, scale, "%s",
               briefingLevelLine(level, game.levelIndex).c_str());
  }
}

void drawCallToStart(const FontSet& fonts, int column) {
  setColorUnfaded(1, 1, 0.1f, 0.75f + gPlay.pulse * 0.25f);
  printCentred(fonts, LargeFont, column, 100, 0.9f, "Press F1 to");
  printCentred(fonts, LargeFont, column, 60, 0.9f, "start the mission!");
}

// The progress bar beside the level list: a grey track, filled up to the current level, with a
// line at every row.
void drawProgressBar(int levelIndex) {
  setRenderState(kBlendedShapeState);
  setColorUnfaded(0.5f, 0.5f, 0.5f, 0.3f);
  drawRect(kBarX, kListBottom, kBarWidth, kBarHeight);
  setColorUnfaded(0.85f, 0.85f, 0.85f, 0.45f);
  drawRect(kBarX, kListBottom, kBarWidth, float(kRowSpacing * levelIndex));
  setColorUnfaded(1, 1, 1, 1);
  for (int level = 0; level < kCampaignLevels; ++level) {
    const float y = float(kListBottom + kRowSpacing * level);
    drawLine2D(kRowLineLeft, y, kRowLineRight, y);
  }
}

}  // namespace

std::string briefingLevelLine(int level, int currentLevel) {
  if (level > currentLevel) return "? ? ? ? ? ?";
  char text[kLevelNameBytes + 16];
  std::snprintf(text, sizeof text, "LV %d - %s", level + 1, levelName(level));
  return text;
}

void drawMissionBriefingText(int column) { drawMissionText(gameFonts(), column); }

void drawBriefing() {
  const CurrentGame& game = currentGame();
  const FontSet& fonts = gameFonts();
  if (game.survival) {
    drawMissionText(fonts, kSurvivalColumn);
    return;
  }
  drawBackground();
  drawMissionText(fonts, kCampaignColumn);
  drawLevelList(fonts, game);
  drawCallToStart(fonts, kCampaignColumn);
  drawProgressBar(game.levelIndex);
}

bool briefingCoversScreen() {
  return briefingUp(gMission) && !gPlay.paused && !currentGame().survival && gBriefingBackground.name != 0;
}

bool briefingDismissRequested(const KeyboardState& keyboard, const platform::ControllerState& controller,
                              const MouseState& mouse) {
  const bool keyPressed = keyboard.pressed(key::Space) || keyboard.pressed(key::Enter) || keyboard.pressed(key::F1);
  const bool fire = controller.buttons[kPrimaryFireButton] != 0 || controller.buttons[kSecondaryFireButton] != 0;
  const bool click =
      mouse.clicks[int(platform::MouseButton::Left)] > 0 || mouse.clicks[int(platform::MouseButton::Right)] > 0;
  return keyPressed || fire || click;
}

BriefingDismissal dismissBriefing() {
  releaseTexture(gBriefingBackground);
  platform::returnFreeMemory();  // the background's pixels, kept by the heap otherwise
  takeLeftClick();
  takeRightClick();
  takeMiddleClick();
  // The press that closed the briefing must not also fire or change weapons: whatever is held
  // acts again only after it has been released.
  // The press that closed the briefing acts no further; keys held for flying go on.
  consumeHeldControls({key::Space, key::Enter, key::F1}, {kPrimaryFireButton, kSecondaryFireButton});
  gMission.briefingProgress = gMission.lineCount;
  startFade(FadeMode::FadeIn);
  BriefingDismissal dismissal;
  dismissal.dismissed = true;
  dismissal.openShipAbilities = gPlayer.levelUp;
  gPlayer.levelUp = false;
  return dismissal;
}

BriefingDismissal checkBriefingDismissal() {
  if (!briefingUp(gMission) || gPlay.paused) return {};
  if (!briefingDismissRequested(gKeyboard, gController, gMouse)) return {};
  return dismissBriefing();
}
