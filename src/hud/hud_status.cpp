/*
 * Draws the player's status readouts from gPlayer, the current game and the radio message. The
 * public functions turn that state into bar shapes and strings without drawing, and the helpers
 * above them put the results on the screen. drawHudStatus fixes the order, which matters because
 * render state and colour carry over from one helper to the next. The level-up check comes after
 * the drawing.
 */
#include "hud/hud_status.h"

#include <algorithm>
#include <cstdio>

#include "assets/font.h"
#include "assets/text.h"
#include "combat/experience.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/radio_message.h"
#include "core/render_state.h"
#include "platform/gl.h"

namespace {

constexpr RenderState kBarState{.depthWrite = true};

constexpr float kBarLength = 125.0f;
constexpr float kBarBottom = 11.0f;
constexpr float kBarTop = 26.0f;
constexpr float kBarAlpha = 0.5f;
constexpr int kMaxedScore = 300000;

// A bar's share of its full length; an empty maximum shows nothing, and a hull below 0 or
// regenerated a little past its maximum stays within the bar's frame.
float barFraction(float value, float maximum) {
  // Returning early also keeps the division away from a zero maximum. A value of 30 out of 120
  // gives 0.25, a bar 31.25 units long.
  if (maximum <= 0) return 0;
  return std::clamp(value / maximum, 0.0f, 1.0f);
}

// Emits four vertices and nothing else, so it must run between glBegin(GL_QUADS) and glEnd. The x
// and y arrays go round the rectangle in the same order as the corner colours.
void drawBar(const StatusBar& bar) {
  const float x[4] = {bar.left, bar.left + bar.width, bar.left + bar.width, bar.left};
  const float y[4] = {kBarBottom, kBarBottom, kBarTop, kBarTop};
  for (int i = 0; i < 4; ++i) {
    const CornerColour& c = bar.corners[size_t(i)];
    setColor(c.r, c.g, c.b, kBarAlpha);
    glVertex3f(x[i], y[i], 0.0f);
  }
}

void drawBars() {
  setRenderState(kBarState);
  const StatusBars bars = statusBars(gPlayer, currentGame().race);
  glBegin(GL_QUADS);
  for (int i = 0; i < bars.count; ++i) drawBar(bars.bars[size_t(i)]);
  glEnd();
}

// The text stands where the other sides have their energy bar, which starts at x 441.
void drawLauncherStatus(const FontSet& fonts) {
  setRenderState(kPictureWritingDepthState);
  setColor(1, 1, 1, 1);
  if (currentGame().race != Vudariian) return;
  if (launcherReloading(gPlayer)) setColor(1, 0.1f, 0.1f, 1);
  printCentred(fonts, SmallFont, 509, 19, 0.6f, "%s", launcherStatus(gPlayer));
}

// The radio message runs down only while it is drawn.
void drawRadioMessage(const FontSet& fonts) {
  if (!hudMessageShown()) return;
  const auto& colour = gHudMessage.colour;
  setColor(colour[0], colour[1], colour[2], 1);
  printCentred(fonts, SmallFont, 512, 50, 1.0f, "%s", gHudMessage.text);
  // Time is taken off after the text is printed, so a message in its last frame is still seen.
  runDownHudMessage(gFrameClock.frameStep);
}

void drawBonusWeapon(const FontSet& fonts) {
  const std::string readout = bonusWeaponReadout(gPlayer);
  if (readout.empty()) return;
  setColor(0.8f, 0.8f, 0.2f, 1);
  printLeft(fonts, SmallFont, 631, 10, 0.57f, "%s", readout.c_str());
}

// The banner's colour stays current for the experience readout.
void drawLevelUpBanner(const FontSet& fonts) {
  // White is set even without a banner, because drawExperience sets no colour of its own and would
  // otherwise inherit the yellow of the bonus weapon.
  setColor(1, 1, 1, 1);
  if (!gPlayer.levelUp) return;
  setColor(0.9f, 0.15f, 0.15f, gPlay.pulse + 0.5f);
  printLeft(fonts, LargeFont, 40, 683, 1.0f, "LEVEL UP!");
}

void drawExperience(const FontSet& fonts) {
  const CurrentGame& game = currentGame();
  const std::string readout = experienceReadout(game.survival, game.score, game.nextLevelScore);
  printLeft(fonts, SmallFont, 821, 10, 0.57f, "%s", readout.c_str());
}

}  // namespace

// Each bar grows rightward from a fixed left edge: a hull of 60 out of 80 gives 0.75 of 125, so
// 93.75 units from x 63. Energy is measured against a fixed 100 rather than a maximum from the
// ship. With a count of 2 the third bar stays zeroed and drawBars does not reach it.
StatusBars statusBars(const PlayerShip& player, int race) {
  StatusBars result{};
  result.bars[0] = {63,
                    kBarLength * barFraction(player.hitPoints, player.maxHitPoints),
                    {{{1, 0.1f, 0.1f}, {1, 1, 0.1f}, {0.5f, 0.1f, 0.1f}, {1, 1, 0.1f}}}};
  result.bars[1] = {252,
                    kBarLength * barFraction(player.shield, player.maxShield),
                    {{{0, 1, 0.1f}, {0.1f, 0.4f, 1}, {0.1f, 1, 0.1f}, {0.1f, 0.4f, 1}}}};
  result.count = 2;
  if (race != Vudariian) {
    result.bars[2] = {441,
                      kBarLength * barFraction(player.energy, 100),
                      {{{1, 0.1f, 1}, {0.8f, 0.1f, 0.5f}, {1, 0.1f, 0.1f}, {1, 0.1f, 0.1f}}}};
    result.count = 3;
  }
  return result;
}

bool launcherReloading(const PlayerShip& player) { return player.rechargeDelay > 0; }

const char* launcherStatus(const PlayerShip& player) { return launcherReloading(player) ? "RELOADING" : "READY"; }

std::string bonusWeaponReadout(const PlayerShip& player) {
  static constexpr const char* kNames[kBonusWeaponSlots] = {"",           "SPREAD",  "POWER",   "RAPID",
                                                            "ION CANNON", "REVERSE", "TRACKING"};
  const int selected = player.selectedBonus;
  // Slot 0 has no name and counts as no selection. The range check must come before selected
  // indexes the ammo and name arrays.
  if (selected < 1 || selected >= kBonusWeaponSlots) return {};
  const int ammo = player.ammo[size_t(selected)];
  if (ammo <= 0) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%s %d", kNames[selected], ammo);
  return text;
}

std::string experienceReadout(bool survival, int score, int nextLevelScore) {
  char text[48];
  // Survival is tested first, so a large kill count never reads as maxed. Outside it, 299999 still
  // shows the next level's score and 300000 does not.
  if (survival) std::snprintf(text, sizeof text, "Kills: %d", score);
  else if (score >= kMaxedScore) std::snprintf(text, sizeof text, "maxed %d", score);
  else std::snprintf(text, sizeof text, "%d/%d", score, nextLevelScore);
  return text;
}

void drawHudStatus() {
  const FontSet& fonts = gameFonts();
  drawBars();
  drawLauncherStatus(fonts);
  setRenderState(kUnlitDepthState);
  // Clears the red that a reloading launcher may have left as the current colour.
  setColor(1, 1, 1, 1);
  drawRadioMessage(fonts);
  drawBonusWeapon(fonts);
  drawLevelUpBanner(fonts);
  drawExperience(fonts);
  // Whatever this changes in the player appears from the next pass on, since the readouts are
  // already drawn.
  checkLevelUp(gPlayer);
}
