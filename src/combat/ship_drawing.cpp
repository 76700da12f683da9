/*
 * Draws the ships, the boss, the player and their shields, bars and glows. The work has two
 * halves: the show functions copy what is visible into the draw list and step the fading effects,
 * and the draw functions then work from those copies. Drawing ships expects the state set by
 * beginShipPass, and whatever changes it for one ship puts it back for the next. Overlays follow
 * the same split, with fadeOrRechargeShields filling the list that drawShipOverlays reads.
 */
#include "combat/ship_drawing.h"

#include "combat/boss_state.h"
#include "combat/damage.h"
#include "combat/draw_list.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/current_game.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "platform/frame_fence.h"
#include "render/frustum.h"
#include "render/materials.h"
#include "render/model_batch.h"
#include "render/primitives.h"
#include "render/shared_art.h"
#include "render/vertex_batch.h"

namespace {

// A destination factor of GL_ONE adds the ship to what is behind it instead of covering it, which
// gives the cloaked ally its shimmer.
constexpr RenderState kCloakedAllyState{
    .lighting = true, .blending = true, .texturing = true, .depthTest = true, .blendDst = GL_ONE};

constexpr int kShipMaterial = 4;
constexpr int kFlashMaterial = 16;
constexpr int kRockSkinClass = 4;  // asteroids wear the avenger skin
constexpr float kAsteroidScale = 0.2f;
constexpr float kBarLength = 4.0f;
constexpr float kBossViewMargin = 25.0f;
constexpr float kBossBarLength = 14.0f;

struct Bubble {
  float red, green, blue, scale;
};

// Indexed by ship class; the scale multiplies the shared bubble sphere so that it encloses models
// of very different size.
constexpr Bubble kClassBubbles[kClassCount] = {
    {0.5f, 0.5f, 0.5f, 1.0f},  {0.9f, 0.1f, 0.9f, 1.05f}, {0.1f, 0.8f, 0.1f, 1.2f}, {1.0f, 0.9f, 0.2f, 1.1f},
    {1.0f, 0.9f, 0.2f, 1.95f}, {0.5f, 0.5f, 0.5f, 1.2f},  {0.6f, 0.1f, 0.6f, 1.1f}, {0.6f, 0.1f, 0.6f, 1.1f},
    {0.6f, 0.1f, 0.6f, 4.3f},  {0.9f, 0.0f, 0.9f, 12.0f},
};
// The player's bubble by side.
constexpr Bubble kSideBubbles[RaceCount] = {
    {0.5f, 0.5f, 0.5f, 1.0f}, {0.9f, 0.1f, 0.9f, 1.05f}, {0.1f, 0.8f, 0.1f, 1.2f}, {1.0f, 0.9f, 0.2f, 1.1f}};

constexpr BarColour kBlue{0.2f, 0.4f, 1.0f};
constexpr BarColour kGreen{0.2f, 0.9f, 0.2f};
constexpr BarColour kYellow{1.0f, 0.9f, 0.1f};
constexpr BarColour kRed{1.0f, 0.15f, 0.1f};

bool shieldUp(const Ship& ship) { return ship.shield > 0; }

// Every asteroid has the same drawn size and lies at height 0, whatever its radius or stored z.
void drawAsteroid(const Ship& ship) {
  bindTexture(gShipClassSkins[kRockSkinClass]);
  pushMatrix();
  translate(ship.position.x, ship.position.y, 0);
  scale(kAsteroidScale, kAsteroidScale, kAsteroidScale);
  glCallList(gSphereList);
  popMatrix();
}

// Bosses of the later levels and of two sides are lit (flashing when hit); the others glow grey
// with the shared pulse, brighter and blinking when badly damaged.
bool bossLit() {
  const CurrentGame& game = currentGame();
  return game.race == LordsOfPolis || game.race == BlackFaith || game.levelIndex >= 10;
}

void drawBoss(const Ship& ship) {
  const CurrentGame& game = currentGame();
  if (bossLit()) {
    // Only a lit boss shows the material, so the unlit branch signals damage through colour
    // instead.
    if (ship.hullFlash >= 1) setMaterial(kFlashMaterial, GL_FRONT);
  } else {
    setRenderState(kUnlitDepthState);
    const bool weak = ship.hitPoints <= ship.maxHitPoints / 4;
    // The weak boss follows the pulse at twice the rate. Both formulas give 1.0 at pulse 0.5, but
    // at pulse 0 the weak one gives 0.5 and the other 0.75.
    const float c = weak ? 0.5f + gPlay.pulse : 0.75f + 0.5f * gPlay.pulse;
    setColor(c, c, c, 1);
  }
  pushMatrix();
  translate(ship.position.x, ship.position.y, gBoss.height);
  bindTexture(gShipClassSkins[kBossClass]);
  if ((game.race == Vudariian || game.race == BlackFaith) && game.levelIndex >= 11) {
    // The transform written last reaches the model first, so it spins about its own y axis and the
    // spinning model is then tilted by 70 degrees.
    rotate(70, 1, 0, 0);
    rotate(gWorld.clocks.slowSpin, 0, 1, 0);
  } else if (game.race == LordsOfPolis || (game.race == BlackFaith && game.levelIndex < 10)) {
    rotate(gWorld.clocks.mediumSpin, 0, 1, 0);
  } else {
    rotate(gWorld.clocks.slowSpin, 0, 0, 1);
  }
  glCallList(gShipClassLists[kBossClass]);
  popMatrix();
  // Both branches end here, so the next ship finds the state and material of beginShipPass again.
  setRenderState(kShipState);
  setMaterial(kShipMaterial, GL_FRONT);
}

// The vertices of a bubble's sphere (gBubbleList): ten stacks, each a strip of eleven pairs.
constexpr std::size_t kBubbleVertices = 10 * 2 * 11;

// Scales and rotates the current matrix without saving it, so the caller must push the matrix,
// move to the ship and set the glow state first.
void drawBubble(const Bubble& bubble, float alpha, float spin) {
  setColor(bubble.red, bubble.green, bubble.blue, alpha);
  scale(bubble.scale, bubble.scale, bubble.scale);
  rotate(spin, 1, 1, 1);
  bindTexture(gArt.shield.name);
  glCallList(gBubbleList);
  // Counted with the models: a fleet whose shields all flash at once is hundreds of spheres.
  platform::paceDriverWork(kBubbleVertices, kModelPartVertices);
}

// A flash of 1 lasts 5000 units of step. The spin advances only while the bubble fades, so the
// next hit carries on from the angle reached.
void fadeBubble(Ship& ship, double step) {
  ship.shieldFlash -= float(0.0002 * step);
  ship.shieldSpin += float(0.1 * step);
  if (ship.shieldSpin > 360) ship.shieldSpin -= 360;
}

void drawShipBubble(const Ship& ship) {
  setRenderState(kDepthTestedGlowState);
  pushMatrix();
  translate(ship.position.x, ship.position.y, ship.shipClass == kBossClass ? gBoss.height : 0);
  drawBubble(kClassBubbles[ship.shipClass], ship.shieldFlash, ship.shieldSpin);
  popMatrix();
}

// The far side is tested before the top, so both right corners share one colour, while the left
// edge also shades from bottom to top. Shield colours are opaque, hull colours half transparent.
BatchColour cornerColour(bool shield, bool farSide, bool top) {
  if (shield) {
    if (farSide) return fadedColour(0.1f, 1, 0.1f, 1);
    if (top) return fadedColour(0.1f, 0.5f, 1, 1);
    return fadedColour(0.1f, 0.1f, 1, 1);
  }
  if (farSide) return fadedColour(1, 1, 0.1f, 0.5f);
  if (top) return fadedColour(0.5f, 0.1f, 0.1f, 0.5f);
  return fadedColour(1, 0.1f, 0.1f, 0.5f);
}

void addCorner(VertexBatch& batch, float x, float y, const BatchColour& colour) {
  batch.push_back({0, 0, colour.r, colour.g, colour.b, colour.a, x, y, 0});
}

// The two triangles of the fan (x0,y0) (x0,y1) (x1,y1) (x1,y0), a colour per corner in that order.
void addFan(VertexBatch& batch, float x0, float y0, float x1, float y1, const BatchColour colours[4]) {
  const float corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  // The fan is written out as separate triangles sharing the diagonal from corner 0 to corner 2,
  // so that many bars can go into one GL_TRIANGLES batch.
  for (int corner : {0, 1, 2, 0, 2, 3}) addCorner(batch, corners[corner][0], corners[corner][1], colours[corner]);
}

// A status bar below and left of the ship: a frame in the side's colour, then the bar, shield
// blues and greens while the shield is up, reds and yellows once it is down.
void addStatusBar(VertexBatch& batch, const Ship& ship) {
  const bool boss = ship.shipClass == kBossClass;
  // The boss's hit radius of 12 would push the bar far from its body, so half is used. A class 0
  // ship at (10, 10) has its bar start at (7.7, 6.9).
  const float offset = boss ? ship.hitRadius / 2 : ship.hitRadius;
  const float x = ship.position.x - offset;
  const float y = ship.position.y - offset - 0.8f;
  const float u = statusBarLength(ship);
  const bool shield = shieldUp(ship);
  const BarColour frame = barFrameColour(ship.shipClass);
  const BatchColour frameColour = fadedColour(frame.red, frame.green, frame.blue, 0.9f);
  const BatchColour frameColours[4] = {frameColour, frameColour, frameColour, frameColour};
  // Added before the bar so that the bar is drawn over it. The frame follows the bar's current
  // length, leaving 0.2 at the left, right and bottom and 0.1 at the top.
  addFan(batch, x - 0.2f, y - 0.2f, x - 0.2f + (u + 0.4f), y - 0.2f + 0.7f, frameColours);
  const BatchColour barColours[4] = {cornerColour(shield, false, false), cornerColour(shield, false, true),
                                     cornerColour(shield, true, true), cornerColour(shield, true, false)};
  addFan(batch, x, y, x + u, y + 0.4f, barColours);
}

// Ships drawn from their class's model in the ship state: not asteroids, the boss, or cloaked
// ships (allies shimmer in a state of their own, enemies are not drawn).
bool plainShip(const Ship& ship) {
  return ship.role != ShipRole::Asteroid && ship.role != ShipRole::Boss && !ship.cloaked;
}

ModelTransform shipTransform(const Ship& ship) {
  ModelTransform transform;
  translateBy(transform, ship.position.x, ship.position.y, 0);
  // A heading outside 0 to 360 leaves the model unturned. drawShip applies the same test, so both
  // ways of drawing pose a ship alike.
  if (ship.heading >= 0 && ship.heading <= 360) rotateBy(transform, ship.heading, 0, 0, 1);
  poseClassModel(transform, ship.shipClass);
  return transform;
}

}  // namespace

void beginShipPass() {
  setRenderState(kShipState);
  setMaterial(kShipMaterial, GL_FRONT);
}

bool shipInView(const Ship& ship) {
  // The boss gets a wider sphere than its body radius, so it is not dropped while part of its
  // large model may still reach the screen.
  const float margin = ship.role == ShipRole::Boss ? kBossViewMargin : 0.0f;
  return sphereVisible(gFrustum, ship.position.x, ship.position.y, ship.position.z, ship.radius + margin);
}

void showShipAndFadeFlash(DrawList& list, Ship& ship) {
  // The copy is taken before the flash is lowered, so a flash of 1 is still drawn once.
  showShip(list, ship);
  // Converting back to int drops the fraction, so even a small step costs a whole unit: 5 less 0.3
  // becomes 4. Unlit bosses never show the flash, so theirs is not counted down.
  if (ship.role == ShipRole::Boss && bossLit() && ship.hullFlash >= 1)
    ship.hullFlash = int(ship.hullFlash - gFrameClock.frameStep);
}

void drawShip(const Ship& ship) {
  if (ship.role == ShipRole::Asteroid) return drawAsteroid(ship);
  if (ship.role == ShipRole::Boss) return drawBoss(ship);
  // Cloaked enemies stay invisible; cloaked allies go on to the additive state below.
  if (ship.cloaked && ship.team != 0) return;
  pushMatrix();
  translate(ship.position.x, ship.position.y, 0);
  if (ship.heading >= 0 && ship.heading <= 360) rotate(ship.heading, 0, 0, 1);
  bindTexture(gShipClassSkins[ship.shipClass]);
  if (ship.cloaked) setRenderState(kCloakedAllyState);
  glCallList(gShipClassLists[ship.shipClass]);
  if (ship.cloaked) setRenderState(kShipState);
  popMatrix();
}

void drawShips(const Ship* ships, int count) {
  ModelBatch& batch = sharedModelBatch();
  // One pass per class, because a batch is drawn with a single bound skin. The last class, the
  // boss, is left to drawShip.
  for (int shipClass = 0; shipClass < kClassCount - 1; ++shipClass) {
    bool skinBound = false;
    for (int i = 0; i < count; ++i) {
      const Ship& ship = ships[i];
      if (ship.shipClass != shipClass || !plainShip(ship)) continue;
      // Bound at the first ship found, so a class with no plain ship costs no texture change.
      if (!skinBound) bindTexture(gShipClassSkins[shipClass]);
      skinBound = true;
      addMesh(batch, classModel(shipClass).mesh, shipTransform(ship));
      drawModelBatchWhenFull(batch);
    }
    // Must empty the batch before the next class binds its skin, or the remaining ships would be
    // drawn with the wrong one.
    drawModelBatch(batch);
  }
  // These come after the batches, since each may change state or texture for itself.
  for (int i = 0; i < count; ++i)
    if (!plainShip(ships[i])) drawShip(ships[i]);
}

BarColour barFrameColour(int shipClass) {
  switch (shipClass) {
    case 0:
    case 5: return kBlue;
    case 1:
    case 6:
    case 7:
    case 8: return kGreen;
    case 2: return kYellow;
    default: return kRed;  // 3, 4 and the boss
  }
}

// The one bar stands for the shield first and for the hull once the shield is gone, so it jumps
// back up when the shield breaks. A shield of 25 out of 50 gives 2.0 of 4; a boss with a quarter
// of its hit points gives 3.5 of 14. A maximum of 0 gives length 0 instead of a division by zero.
float statusBarLength(const Ship& ship) {
  const float full = ship.shipClass == kBossClass ? kBossBarLength : kBarLength;
  if (shieldUp(ship)) return ship.maxShield > 0 ? ship.shield / ship.maxShield * full : 0;
  return ship.maxHitPoints > 0 ? ship.hitPoints / ship.maxHitPoints * full : 0;
}

bool bubbleShowing(const Ship& ship) { return ship.shieldFlash > 0 && shieldUp(ship); }

void showOverlay(DrawList& list, const Ship& ship, bool bubble) {
  ShipOverlay overlay;
  overlay.bubble = bubble && ship.inView;
  // The bar would betray a cloaked enemy, so it is withheld. The bubble has no such condition, so
  // a hit on its shield still shows.
  overlay.bar = ship.inView && ship.role != ShipRole::Asteroid && !(ship.cloaked && ship.team != 0);
  if (!overlay.bubble && !overlay.bar) return;
  overlay.ship = ship;
  // Each live ship adds at most one entry, and fadeOrRechargeShields sets the count back to 0
  // before its walk.
  list.overlays[std::size_t(list.overlayCount++)] = overlay;
}

void fadeOrRechargeShields(ShipTable& table) {
  const double step = gFrameClock.frameStep;
  gDrawList.overlayCount = 0;
  for (Ship& ship : table.ships) {
    if (freeSlot(ship)) continue;
    // A shield recharges only once its bubble has faded.
    const bool bubble = bubbleShowing(ship);
    if (bubble) fadeBubble(ship, step);
    else rechargeShipShield(ship, step);
    // Called for ships out of view as well, which it filters out itself; their shields have still
    // faded or recharged above.
    showOverlay(gDrawList, ship, bubble);
  }
}

void drawShipOverlays(const ShipOverlay* overlays, int count) {
  // Static so that the storage is reused from frame to frame.
  static VertexBatch bars;
  bars.clear();
  // Bars are gathered until a bubble must be drawn in between, so the order of drawing holds.
  auto drawBars = [] {
    if (bars.empty()) return;
    setRenderState(kBlendedShapeState);
    drawBatch(bars, GL_TRIANGLES);
    bars.clear();
  };
  for (int i = 0; i < count; ++i) {
    const ShipOverlay& overlay = overlays[i];
    if (overlay.bubble) {
      // With a bar on A, a bubble and bar on B and a bar on C, this draws A's bar, then B's
      // bubble, then the bars of B and C in one batch.
      drawBars();
      drawShipBubble(overlay.ship);
    }
    if (overlay.bar) addStatusBar(bars, overlay.ship);
  }
  drawBars();
}

bool playerShieldShowing(const PlayerShip& player) {
  return player.shieldFlash > 0 && player.shield > 0 && gWorld.clocks.deathTimer == 0;
}

void showPlayer(DrawList& list, const PlayerShip& player, bool shield, int invincibilityTimer) {
  list.player.ship = player;
  list.player.shown = player.hitPoints > 0;
  list.player.shield = shield;
  list.player.invincibilityTimer = invincibilityTimer;
}

void showPlayerAndFadeEffects(DrawList& list) {
  PlayerShip& player = gPlayer;
  const bool shown = player.hitPoints > 0;
  // Decided before the fade below, so the frame in which the flash runs out still shows the
  // bubble.
  const bool shield = shown && playerShieldShowing(player);
  if (shown && playerCloaked(player, currentGame().race) && player.cloakShimmer > 0)
    player.cloakShimmer -= float(0.0008 * gFrameClock.frameStep);
  if (shield) {
    // The shield flash runs on the unscaled step while the shimmer above uses the frame step, so
    // the two can fade at different rates when game time is scaled.
    const double step = gPlay.unscaledStep;
    player.shieldFlash -= float(0.0002 * step);
    player.shieldSpin += float(0.1 * step);
    if (player.shieldSpin >= 360) player.shieldSpin -= 360;
  }
  // Comes after the fades, so the view holds this frame's values.
  showPlayer(list, player, shield, gWorld.clocks.invincibilityTimer);
}

void drawPlayerShip(const PlayerView& view) {
  const PlayerShip& player = view.ship;
  const int race = currentGame().race;
  pushMatrix();
  translate(player.position.x, player.position.y, 0);
  rotate(player.heading, 0, 0, 1);
  // The player's race doubles as a ship class index for both skin and model.
  GLuint skin = gShipClassSkins[race];
  if (playerCloaked(player, race)) {
    const float shimmer = player.cloakShimmer;
    const GLfloat specular[4] = {0.774597f, 0.774597f, 0.774597f, shimmer + 0.3f};
    const GLfloat ambient[4] = {0.1f, 0.1f, 0.1f, shimmer + 0.5f};
    // With lighting on, the diffuse alpha becomes the alpha of the surface: 0.5 at rest, and more
    // while the shimmer lasts.
    const GLfloat diffuse[4] = {0.4f, 0.4f, 0.4f, shimmer + 0.5f};
    setRenderState(kShipState);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialf(GL_FRONT, GL_SHININESS, 76.8f);
    setMaterial(0, GL_FRONT);  // the preset memory no longer matches what GL holds
  } else {
    beginShipPass();
  }
  if (view.invincibilityTimer > 0) {
    // Comes after the cloak material, so invincibility overrides it and a cloaked player shows the
    // flash as well.
    setMaterial(kFlashMaterial, GL_FRONT);
    skin = gArt.shield.name;
  }
  bindTexture(skin);
  glCallList(gShipClassLists[race]);
  popMatrix();
  // Leaves the ordinary ship material for whatever is drawn next; both branches above have already
  // set kShipState.
  setMaterial(kShipMaterial, GL_FRONT);
}

void drawPlayerShield(const PlayerView& view) {
  if (!view.shield) return;
  const PlayerShip& player = view.ship;
  setRenderState(kDepthTestedGlowState);
  pushMatrix();
  translate(player.position.x, player.position.y, 0);
  drawBubble(kSideBubbles[currentGame().race], player.shieldFlash, player.shieldSpin);
  popMatrix();
}

void drawInvincibilityGlow(const PlayerView& view) {
  if (view.invincibilityTimer <= 0) return;
  setRenderState(kDepthTestedGlowState);
  bindTexture(gArt.sphere.name);
  // The glow breathes with the shared pulse: a pulse of 0.4 gives an alpha of 0.4.
  setColor(0.8f, 0.8f, 0.4f, 0.3f + gPlay.pulse / 4);
  drawCentredRect(view.ship.position.x, view.ship.position.y, 0, 11, 11);
}
