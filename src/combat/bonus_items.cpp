/*
 * Drops, ages and hands out the bonus items on the play plane. An item's life doubles as its
 * slot's state: rollBonusDrop takes a slot with life 0 or less and sets it to 1, updateBonusItems
 * wears it down each frame, and pickUp or clearBonusItems frees it with 0. The item's type selects
 * its look in kLooks, its effect in applyBonus and, for weapon bonuses, the player's ammo entry,
 * so these numberings must stay in step. updateBonusItems passes the items in view to gDrawList,
 * while drawBonusItem does the actual drawing.
 */
#include "combat/bonus_items.h"

#include <algorithm>
#include <cmath>

#include "assets/font.h"
#include "assets/text.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/draw_list.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "core/render_state.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

// The letter is text over the scene.
constexpr RenderState kLetterState{.blending = true, .texturing = true, .depthTest = true};
// The pyramid writes depth so that it stays visible over a boss body drawn later beneath it.
constexpr RenderState kWireState{.blending = true, .depthTest = true, .depthWrite = true, .blendDst = GL_ONE};

constexpr int kDropChance = 11;
constexpr int kBonusTypes = 10;
constexpr int kArmourBonus = 0;
constexpr int kIonCannonBonus = 4;
constexpr int kAllyBonus = 7;
constexpr int kTimeBonus = 8;
constexpr int kInvincibilityBonus = 9;
constexpr int kAmmunitionCap = 499;
constexpr int kAmmunitionGain = 50;
constexpr int kIonCannonGain = 25;
constexpr int kTimeDistortionTime = 15000;
constexpr int kInvincibilityTime = 25000;

// Life starts at 1, so an item nobody collects lasts 50000 units of frame step.
constexpr float kLifeRate = 0.00002f;
constexpr float kReachSquare = 10.0f;
constexpr float kReachBeyondHull = 2.0f;
constexpr float kViewRadius = 0.6f;

struct BonusLook {
  const char* letter;
  const char* pickUpText;
  float red, green, blue;
};

// Indexed by bonus type, so the order of the entries must match the type constants above and the
// cases of applyBonus.
constexpr BonusLook kLooks[kBonusTypes] = {
    {"H", "Armor Restored", 0.9f, 0.0f, 0.0f},     {"S", "Spread", 0.9f, 0.0f, 0.9f},
    {"M", "Power Missles", 0.6f, 0.6f, 0.9f},      {"R", "Rapid Fire Missles", 0.0f, 0.9f, 0.0f},
    {"C", "Ion Cannon", 0.9f, 0.9f, 0.0f},         {"B", "Reverse Missles", 0.0f, 0.0f, 0.9f},
    {"T", "Tracking Missles", 0.0f, 0.9f, 0.9f},   {"Com", "Ally Support Warp-in", 0.9f, 0.6f, 0.1f},
    {"Time", "Time Distortion", 0.5f, 0.9f, 0.5f}, {"I", "Invincibility", 0.9f, 0.9f, 0.9f},
};

// Picks the ship class of the ally by the player's race, at random where a race has several. Black
// Faith has just class 2 and draws no random number.
int allyClass(int race) {
  switch (race) {
    case Earth: return gameRand() % 2 == 0 ? 5 : 0;
    case Vudariian: {
      constexpr int kClasses[3] = {6, 7, 1};
      return kClasses[gameRand() % 3];
    }
    case BlackFaith: return 2;
    default: return gameRand() % 2 == 0 ? 4 : 3;
  }
}

void warpInAlly() {
  const CurrentGame& game = currentGame();
  const int slot = spawnShip(allyClass(game.race), float(game.levelIndex), 1, gShips);
  // A negative slot means that no ally was placed. The warp-in effect is skipped, but the bonus is
  // still used up and its text still appears.
  if (slot < 0) return;
  warpInEffect(gShips.ships[std::size_t(slot)].position);
}

void addAmmunition(int weapon, int amount) {
  int& ammo = gPlayer.ammo[std::size_t(weapon)];
  // Gains beyond the cap are lost: 480 + 50 ends at 499.
  ammo = std::min(ammo + amount, kAmmunitionCap);
}

// Types without a case of their own (1, 2, 3, 5 and 6) reach the default, where the type serves
// directly as the index of the weapon to refill. The ion cannon differs only in its smaller gain.
void applyBonus(int type) {
  switch (type) {
    case kArmourBonus: gPlayer.hitPoints = gPlayer.maxHitPoints; break;
    case kIonCannonBonus: addAmmunition(type, kIonCannonGain); break;
    case kAllyBonus: warpInAlly(); break;
    // The timer is set, not added to, so a second bonus restarts the full time instead of
    // extending it. Invincibility works the same way.
    case kTimeBonus: gWorld.clocks.timeDistortionTimer = kTimeDistortionTime; break;
    case kInvincibilityBonus: gWorld.clocks.invincibilityTimer = kInvincibilityTime; break;
    default: addAmmunition(type, kAmmunitionGain); break;
  }
}

bool withinReach(const BonusItem& item) {
  const float dx = gPlayer.position.x - item.position.x;
  const float dy = gPlayer.position.y - item.position.y;
  // A cheap box test that spares distant items the length calculation. It also caps the reach: a
  // hull radius above 8 would gain nothing along the axes unless kReachSquare grows with it.
  if (std::fabs(dx) >= kReachSquare || std::fabs(dy) >= kReachSquare) return false;
  return length2d(dx, dy) < gPlayer.hullRadius + kReachBeyondHull;
}

void pickUp(BonusItem& item) {
  const BonusLook& look = kLooks[item.type];
  audio::playNear(item.type == kAllyBonus ? audio::sounds.intercom : audio::sounds.getPowerUp, gPlayer.position.x,
                  gPlayer.position.y);
  applyBonus(item.type);
  // Frees the slot for a later drop and keeps the next update from collecting the item again.
  item.life = 0;
  emitPuff(gParticles, {.position = gPlayer.position,
                        .colour = {1, 0.6f, 1, 0.9f, 0.8f, 0.2f},
                        .size0 = 6,
                        .size1 = 16,
                        .alpha = 0.9f,
                        .life = 18});
  emitText(gParticles, {.position = item.position,
                        .velocity = Vec3(0, 0.1f, 0),
                        .colour = {1, 1, 1, 1, 0.1f, 0.1f},
                        .size0 = 14,
                        .size1 = 14,
                        .life = 80,
                        .type = PlainText,
                        .text = look.pickUpText});
}

}  // namespace

int liveBonusItemCount(const BonusItemTable& table) {
  return int(std::count_if(table.items.begin(), table.items.end(), [](const BonusItem& i) { return i.life > 0; }));
}

void clearBonusItems(BonusItemTable& table) {
  for (BonusItem& item : table.items) item.life = 0;
}

void rollBonusDrop(float x, float y) {
  // One call in eleven goes on to make a drop.
  if (gameRand() % kDropChance != 0) return;
  auto free =
      std::find_if(gBonusItems.items.begin(), gBonusItems.items.end(), [](const BonusItem& i) { return i.life <= 0; });
  // With every slot in use the drop is simply lost; no live item is replaced.
  if (free == gBonusItems.items.end()) return;
  free->life = 1;
  free->position.x = x;
  free->position.y = y;
  free->type = gameRand() % kBonusTypes;
  // Survival restores no armour: the drop becomes one of the weapons or the ally instead.
  if (currentGame().survival && free->type == kArmourBonus) free->type = 1 + gameRand() % 7;
}

void warpInEffect(const Vec3& at) {
  // Offsets from at.z: the four puffs start as a column and all rise at the same speed.
  constexpr float kRisingHeights[4] = {20, 10, 0, -10};
  for (float height : kRisingHeights)
    emitPuff(gParticles, {.position = Vec3(at.x, at.y, at.z + height),
                          .velocity = Vec3(0, 0, 0.6f),
                          .colour = {0.3f, 0.1f, 0.7f, 0.2f, 1.0f, 0.6f},
                          .size0 = 9,
                          .size1 = 2,
                          .alpha = 0.8f,
                          .life = 35,
                          .jitterSize = true,
                          .jitterColour = true});
  // Four flashes at one spot, each larger and longer than the one before: the first grows from 4
  // to 14 over a life of 20, the last from 16 to 32 over 35.
  for (int flash = 0; flash < 4; ++flash)
    emitPuff(gParticles, {.position = at,
                          .colour = {0.7f, 0.2f, 0.7f, 0.2f, 0.75f, 0.25f},
                          .size0 = float(4 + 4 * flash),
                          .size1 = float(14 + 6 * flash),
                          .alpha = 0.7f,
                          .life = float(20 + 5 * flash),
                          .jitterSize = true});
  audio::playNear(audio::sounds.warpIn, at.x, at.y);
}

bool bonusItemInView(const BonusItem& item) {
  return sphereVisible(gFrustum, item.position.x, item.position.y, item.position.z, kViewRadius);
}

void drawBonusItem(const BonusItem& item) {
  const BonusLook& look = kLooks[item.type];
  const float x = item.position.x, y = item.position.y;
  setRenderState(kLetterState);
  // Life serves as the alpha, so the letter fades steadily as the item runs out.
  setColor(1, 1, 1, item.life);
  printCentredAt(gameFonts(), LargeFont, x, y - 0.65f, 0.07f, "%s", look.letter);

  pushMatrix();
  translate(x, y - 0.4f, 0);
  setRenderState(kDepthTestedGlowState);
  // The glow throbs against the item's life: at life 1 and pulse 0.4 its alpha is 0.3.
  setColor(look.red, look.green, look.blue, (item.life - gPlay.pulse) * 0.5f);
  bindTexture(gArt.sphere.name);
  drawSquare(3.5f);
  setRenderState(kWireState);
  setColor(look.red, look.green, look.blue, item.life);
  // The rotation comes after the glow square is drawn, so only the pyramid spins. popMatrix then
  // undoes both it and the translation.
  rotate(gWorld.clocks.mediumSpin, 0, 1, 0);
  drawWirePyramid(1.5f);
  popMatrix();
}

void updateBonusItems() {
  const double step = gFrameClock.frameStep;
  // The list is rebuilt from empty in each update; without this reset, items from the last frame
  // would stay in it.
  gDrawList.itemCount = 0;
  for (BonusItem& item : gBonusItems.items) {
    if (item.life <= 0) continue;
    if (bonusItemInView(item)) showItem(gDrawList, item);
    // Life is tested only at the top of the loop, so an item that runs out here can still be
    // collected in this same frame.
    item.life -= float(kLifeRate * step);
    // A destroyed ship collects nothing (the armour bonus would otherwise mend a wreck).
    if (gPlayer.hitPoints > 0 && withinReach(item)) pickUp(item);
  }
}
