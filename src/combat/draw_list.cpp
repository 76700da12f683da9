/*
 * Collects copies of the objects to show when no simulation runs, and submits a collected list to
 * the renderer. showStillWorld must start with clearDrawList, since the show helpers append at the
 * current counts; it then walks the global tables and takes what is alive. Particles are the
 * exception: the list holds just their count, so drawShownWorld reads the pool as it stands at
 * draw time.
 */
#include "combat/draw_list.h"

#include "combat/ship_drawing.h"
#include "combat/world.h"
#include "render/particles.h"
#include "render/shared_art.h"

DrawList gDrawList;

// Zero counts are enough to empty the arrays: entries past a count are stale and are not drawn.
void clearDrawList(DrawList& list) {
  list.rockCount = 0;
  list.itemCount = 0;
  list.shipCount = 0;
  list.overlayCount = 0;
  list.player = PlayerView();
  list.missileCount = 0;
  list.particleCount = 0;
}

namespace {

// A ship's view flag as the ship pass would set it, on a copy: showing changes nothing.
void showStillShips(DrawList& list) {
  for (const Ship& ship : gShips.ships) {
    if (freeSlot(ship)) continue;
    Ship seen = ship;
    seen.inView = shipInView(ship);
    if (seen.inView) showShip(list, seen);
    // Outside the view test, so showOverlay receives ships out of view too, with the fresh flag in
    // the copy.
    showOverlay(list, seen, bubbleShowing(seen));
  }
}

void drawShownPlayer(const PlayerView& view) {
  if (!view.shown) return;
  drawPlayerShip(view);
  drawPlayerShield(view);
  drawInvincibilityGlow(view);
}

}  // namespace

void showStillWorld(DrawList& list) {
  clearDrawList(list);
  for (const Rock& rock : gRocks.rocks)
    if (rock.alive != 0 && rockInView(rock)) showRock(list, rock);
  for (const BonusItem& item : gBonusItems.items)
    if (item.life > 0 && bonusItemInView(item)) showItem(list, item);
  showStillShips(list);
  // A dead player is still passed on, with the shield argument forced to false.
  showPlayer(list, gPlayer, gPlayer.hitPoints > 0 && playerShieldShowing(gPlayer), gWorld.clocks.invincibilityTimer);
  for (const Missile& missile : gMissiles.missiles)
    if (!missileFree(missile)) showMissile(list, missile);
  list.particleCount = gParticles.count;
}

void drawShownShips(const DrawList& list) {
  beginShipPass();
  drawShips(list.ships.data(), list.shipCount);
  drawShipOverlays(list.overlays.data(), list.overlayCount);
}

void drawShownWorld(const DrawList& list) {
  if (list.rockCount > 0) beginRockPass();
  drawRocks(list.rocks.data(), list.rockCount);
  for (int i = 0; i < list.itemCount; ++i) drawBonusItem(list.items[std::size_t(i)]);
  drawShownShips(list);
  drawShownPlayer(list.player);
  if (list.missileCount > 0) beginMissilePass();
  drawMissiles(list.missiles.data(), list.missileCount);
  drawParticles(gParticles, sharedParticleArt(), list.particleCount);
}
