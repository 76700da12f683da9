/*
 * Checks what ship drawing puts on the picture and the numbers behind the status bars. The drawing
 * tests replace one class's display list with a plain square, draw in a real GL context and read
 * the back buffer, so that brightness alone tells whether something was drawn. Shield bubbles and
 * bars take two steps: the shield pass updates the ships and fills the global draw list, then that
 * list is drawn. The status bar tests only compute and need no GL context.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/ship_drawing.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/shared_art.h"
#include "support/gl_environment.h"

namespace {

constexpr RenderState kPlainState{.blendDst = GL_ONE};

// A ship class whose list is a flat square filling the view, so any drawing shows.
class ShipDrawingTest : public GlTest {
 protected:
  void SetUp() override {
    initRenderState(kPlainState);
    gFade = ScreenFade();
    gPlay = GameplayState();
    testList = glGenLists(1);
    // GL_COMPILE only records the square; nothing is drawn until the list is called.
    glNewList(testList, GL_COMPILE);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-5, -5, 0);
    glVertex3f(5, -5, 0);
    glVertex3f(5, 5, 0);
    glVertex3f(-5, 5, 0);
    glEnd();
    glEndList();
    // The class lists are global, so the real one is kept here for TearDown to put back.
    savedList = gShipClassLists[2];
    gShipClassLists[2] = testList;
    viewSquare();
    clearShips(table);
    setShipClass(table, 0, 2);
    setShipHitPoints(table, 0, 100);
    setShipShield(table, 0, 50);
    table.ships[0].inView = true;
  }
  // The saved list goes back before the test list is deleted, so the global table does not name a
  // deleted list.
  void TearDown() override {
    gShipClassLists[2] = savedList;
    glDeleteLists(testList, 1);
  }

  // The brightest channel value on the picture.
  int brightest() {
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
    // Waits until the drawing is finished, so that the picture read back is complete.
    glFinish();
    EXPECT_TRUE(platform::readBackBuffer(rgb, width, height));
    int best = 0;
    for (unsigned char c : rgb) best = std::max(best, int(c));
    return best;
  }

  // The shield pass over the table, then its bubbles and bars drawn.
  void fadeAndDrawOverlays() {
    fadeOrRechargeShields(table);
    drawShipOverlays(gDrawList.overlays.data(), gDrawList.overlayCount);
  }

  // Clears to black first, so any brightness comes from this one ship and a result of exactly 0
  // means that nothing was drawn.
  int drawOnly(int team, bool cloaked) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    table.ships[0].team = team;
    table.ships[0].cloaked = cloaked;
    beginShipPass();
    drawShip(table.ships[0]);
    return brightest();
  }

  GLuint testList = 0;
  GLuint savedList = 0;
  ShipTable table;
};

TEST_F(ShipDrawingTest, CloakedHostilesAreInvisibleAndCloakedAlliesShow) {
  EXPECT_GT(drawOnly(1, false), 20);
  EXPECT_GT(drawOnly(0, true), 20);
  EXPECT_EQ(drawOnly(1, true), 0);
}

TEST_F(ShipDrawingTest, CloakedHostileHasNoStatusBar) {
  table.ships[0].position = Vec3(1, 3, 0);
  for (bool cloaked : {false, true}) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    table.ships[0].team = 1;
    table.ships[0].cloaked = cloaked;
    fadeAndDrawOverlays();
    if (cloaked) EXPECT_EQ(brightest(), 0);
    else EXPECT_GT(brightest(), 20);
  }
}

// At step 100 the flash loses 0.02 and the spin gains 10 degrees, so 359 becomes 369 and wraps to
// 9.
TEST_F(ShipDrawingTest, BubbleFadesWhileTheShieldIsUp) {
  Ship& ship = table.ships[0];
  ship.shieldFlash = 0.55f;
  ship.shieldSpin = 359;
  gFrameClock.frameStep = 100;
  fadeAndDrawOverlays();
  EXPECT_FLOAT_EQ(ship.shieldFlash, 0.55f - 0.02f);
  EXPECT_FLOAT_EQ(ship.shieldSpin, 9);
  ASSERT_EQ(gDrawList.overlayCount, 1);
  EXPECT_TRUE(gDrawList.overlays[0].bubble);
  // The overlay carries its own ship data, taken after the fade and not before it.
  EXPECT_FLOAT_EQ(gDrawList.overlays[0].ship.shieldFlash, 0.53f);  // shown as faded
  ship.shield = 0;  // a broken shield shows no bubble and does not fade it
  fadeAndDrawOverlays();
  EXPECT_FLOAT_EQ(ship.shieldFlash, 0.53f);
  EXPECT_FALSE(gDrawList.overlays[0].bubble);
}

// The bar shows the shield while there is one, otherwise the hull, as a share of the full length
// of 4: 25 of 50 gives 2, 25 of 100 gives 1. For a boss half the hull gives 7, so its full length
// is 14.
TEST(StatusBarTest, LengthAndFrameColour) {
  ShipTable table;
  setShipClass(table, 0, 3);
  setShipHitPoints(table, 0, 100);
  setShipShield(table, 0, 50);
  Ship& ship = table.ships[0];
  EXPECT_FLOAT_EQ(statusBarLength(ship), 4);  // full shield, a frame of 4.4
  ship.shield = 25;
  EXPECT_FLOAT_EQ(statusBarLength(ship), 2);
  ship.shield = 0;
  ship.hitPoints = 25;
  EXPECT_FLOAT_EQ(statusBarLength(ship), 1);  // the hull bar once the shield is down
  setShipClass(table, 0, kBossClass);
  ship.hitPoints = 50;
  ship.maxHitPoints = 100;
  EXPECT_FLOAT_EQ(statusBarLength(ship), 7);

  struct Case {
    int shipClass;
    BarColour colour;
  };
  // Classes 0 to 3 supply one sample of each colour. Their hues are checked first, so that
  // matching a later class against a sample says which colour it has.
  const BarColour blue = barFrameColour(0), green = barFrameColour(1), yellow = barFrameColour(2),
                  red = barFrameColour(3);
  EXPECT_GT(blue.blue, blue.red);
  EXPECT_GT(green.green, green.red);
  EXPECT_GT(yellow.green, yellow.blue);
  EXPECT_GT(red.red, red.green);
  const Case cases[] = {{5, blue}, {6, green}, {7, green}, {8, green}, {4, red}};
  for (const Case& c : cases) {
    const BarColour got = barFrameColour(c.shipClass);
    EXPECT_EQ(got.red, c.colour.red) << c.shipClass;
    EXPECT_EQ(got.green, c.colour.green) << c.shipClass;
    EXPECT_EQ(got.blue, c.colour.blue) << c.shipClass;
  }
}

}  // namespace
