// The first HUD pass: the radar's mapping and colours, the frame pieces with their texture
// bands, the hull-hit tint and the explosion wash.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/rocks.h"
#include "combat/world.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "hud/hud_frame.h"
#include "hud/radar.h"
#include "hud/screen_flash.h"
#include "hud_gl.h"
#include "render/shared_art.h"

namespace {

// The player stands away from the origin, so a mapping that forgets to subtract its position
// fails. The centre is 952, 688 and the scales differ: 290 across gives 65.73, and 282 up gives
// 65.8, both inside the window of 66.
TEST(RadarMapping, OffsetsFromThePlayerScaledIntoTheWindow) {
  const Vec3 player(100, -50, 0);
  const struct {
    float dx, dy;
    bool visible;
    float x, y;
  } cases[] = {
      {0, 0, true, 952, 688},         {290, 0, true, 1017.733f, 688},  // offset 65.73
      {300, 0, false, 0, 0},                                           // offset 68: outside the +-66 window
      {-290, 0, true, 886.267f, 688}, {0, 282, true, 952, 753.8f},     // 65.8
      {0, -283, false, 0, 0},                                          // 66.03: just outside vertically
      {290, 290, false, 0, 0},
  };
  for (const auto& c : cases) {
    const RadarSpot spot = radarSpot(player.x + c.dx, player.y + c.dy, player);
    EXPECT_EQ(spot.visible, c.visible) << c.dx << "," << c.dy;
    // A hidden spot has no position worth checking; the zeros in those rows are fillers.
    if (!spot.visible) continue;
    EXPECT_NEAR(spot.x, c.x, 0.01) << c.dx << "," << c.dy;
    EXPECT_NEAR(spot.y, c.y, 0.01) << c.dx << "," << c.dy;
  }
}

// Each class is tried twice, first with its own colour and then as an asteroid, where the role
// overrides the class and gives magenta.
TEST(RadarColours, AsteroidShipsMagentaOthersByClass) {
  const struct {
    int shipClass;
    float r, g, b;
  } cases[] = {{0, 0, 0, 1}, {5, 0, 0, 1}, {1, 0, 1, 0}, {6, 0, 1, 0}, {7, 0, 1, 0},
               {8, 0, 1, 0}, {2, 1, 1, 0}, {3, 1, 0, 0}, {4, 1, 0, 0}, {9, 1, 0.5f, 0}};
  for (const auto& c : cases) {
    Ship ship;
    ship.shipClass = c.shipClass;
    ship.team = 1;
    const RadarColour colour = radarShipColour(ship);
    EXPECT_EQ(colour.r, c.r) << "class " << c.shipClass;
    EXPECT_EQ(colour.g, c.g) << "class " << c.shipClass;
    EXPECT_EQ(colour.b, c.b) << "class " << c.shipClass;
    ship.role = ShipRole::Asteroid;
    const RadarColour asteroid = radarShipColour(ship);
    EXPECT_TRUE(asteroid.r == 1 && asteroid.g == 0 && asteroid.b == 1) << "class " << c.shipClass;
  }
}

// One expected piece: its lower left corner and size in overlay units, then the part of the
// picture it shows, u from left to right and v from bottom to top.
struct PieceRow {
  OverlayPicture picture;
  float x, y, w, h, u0, u1, v0, v1;
};

// The frame as laid out on the screen, with the left pieces 40 and 48 units wide.
constexpr PieceRow kExpectedPieces[kFramePieces] = {
    {TopAndBottom, 0, 727, 512, 41, 0, 1, 0.51172f, 0.67188f},
    {TopAndBottom, 512, 727, 512, 41, 0, 1, 0.34375f, 0.5039f},
    {TopAndBottom, 0, 0, 512, 41, 0, 1, 0.83984f, 1},
    {TopAndBottom, 512, 0, 512, 41, 0, 1, 0.67969f, 0.83984f},
    {LeftTop, 0, 215, 40, 512, 0, 1, 0, 1},
    {LeftBottom, 0, 41, 48, 175, 0, 1, 0.31641f, 1},
    {RightBottom, 984, 41, 64, 175, 0, 1, 0.31641f, 1},
    {RightTop, 984, 215, 64, 512, 0, 1, 0, 1},
    {MapBottom, 890, 598, 94, 32, 0, 0.73438f, 0, 1},
    {MapLeft, 864, 599, 32, 128, 0, 1, 0, 1},
};

TEST(FramePieces, RectanglesAndTextureBandsOfTheFrame) {
  // The two arguments are the widths of the left pieces, and they come back as w in the LeftTop
  // and LeftBottom rows. The order of the table is the order of the returned pieces.
  const auto pieces = framePieces(40, 48);
  for (int i = 0; i < kFramePieces; ++i) {
    const FramePiece& p = pieces[size_t(i)];
    const PieceRow& e = kExpectedPieces[i];
    EXPECT_EQ(p.picture, e.picture) << "piece " << i;
    EXPECT_EQ(p.x, e.x) << "piece " << i;
    EXPECT_EQ(p.y, e.y) << "piece " << i;
    EXPECT_EQ(p.w, e.w) << "piece " << i;
    EXPECT_EQ(p.h, e.h) << "piece " << i;
    EXPECT_EQ(p.uLeft, e.u0) << "piece " << i;
    EXPECT_EQ(p.uRight, e.u1) << "piece " << i;
    EXPECT_EQ(p.vBottom, e.v0) << "piece " << i;
    EXPECT_EQ(p.vTop, e.v1) << "piece " << i;
  }
}

// The tint is a switch, not a gradient: 600 and 1 give the same red. The countdown can step past
// zero, as 1 less a step of 40 gives -39, so negative values must be plain too.
TEST(FrameTint, RedWhileTheHullHitFlashCountsDown) {
  const FrameTint hit = frameTint(600);
  EXPECT_TRUE(hit.r == 1 && hit.g == 0.5f && hit.b == 0.5f);
  const FrameTint last = frameTint(1);
  EXPECT_EQ(last.g, 0.5f);
  for (int flash : {0, -39}) {
    const FrameTint plain = frameTint(flash);
    EXPECT_TRUE(plain.r == 1 && plain.g == 1 && plain.b == 1) << flash;
  }
}

// A step of 100 takes off 0.1, from 0.4 to 0.3. A step of 40 would take 0.01 down to -0.03, which
// is held at 0.
TEST(ScreenFlash, FadesByAThousandthPerStepUnitDownToZero) {
  EXPECT_NEAR(fadedScreenFlash(0.4f, 100), 0.3f, 1e-6);
  EXPECT_EQ(fadedScreenFlash(0.01f, 40), 0.0f);
}

// Sets only the picture widths that the layout depends on, without loading any art. They match the
// 40 and 48 in kExpectedPieces, so the same table serves the drawn frame.
class HudFramePass : public HudGlTest {
 protected:
  void SetUp() override {
    HudGlTest::SetUp();
    gArt.overlay[LeftTop].width = 40;
    gArt.overlay[LeftBottom].width = 48;
  }
  std::vector<FeedbackPrimitive> run() { return captureOverlay(drawHudFrame); }
};

TEST_F(HudFramePass, DrawsTheTenFramePiecesOverTheRadarBackground) {
  const auto rects = rectanglesOf(run());
  ASSERT_EQ(rects.size(), 1u + kFramePieces);
  // The radar background first.
  EXPECT_NEAR(rects[0].left, 885, 0.01);
  EXPECT_NEAR(rects[0].top, 759, 0.01);
  EXPECT_NEAR(rects[0].a, 0.15, 0.01);
  for (int i = 0; i < kFramePieces; ++i) {
    // Skips the radar background, which is rectangle 0, to line the pieces up with the table.
    const DrawnRect& r = rects[size_t(i + 1)];
    const PieceRow& e = kExpectedPieces[i];
    EXPECT_NEAR(r.left, e.x, 0.01) << "piece " << i;
    EXPECT_NEAR(r.bottom, e.y, 0.01) << "piece " << i;
    // The right pieces reach past the screen's edge, which cuts them at 1024.
    const float right = std::min(e.x + e.w, 1024.0f);
    EXPECT_NEAR(r.right, right, 0.01) << "piece " << i;
    EXPECT_NEAR(r.top, e.y + e.h, 0.01) << "piece " << i;
    EXPECT_NEAR(r.uLeft, e.u0, 1e-5) << "piece " << i;
    // The texture coordinate is cut in proportion to the width. A right piece runs from 984 to
    // 1048 and is clipped at 1024, so 40 of its 64 units remain and u ends at 0.625. An uncut
    // piece gives u1.
    EXPECT_NEAR(r.uRight, e.u0 + (e.u1 - e.u0) * (right - e.x) / e.w, 1e-5) << "piece " << i;
    EXPECT_NEAR(r.vBottom, e.v0, 1e-5) << "piece " << i;
    EXPECT_NEAR(r.vTop, e.v1, 1e-5) << "piece " << i;
    EXPECT_NEAR(r.g, 1, 0.01) << "piece " << i;  // untinted
  }
}

// The frame is drawn with the counter's value before it is reduced: the three frames see 600, 350
// and 100, all red, and leave it at -150. The fourth is therefore plain.
TEST_F(HudFramePass, AHullHitTintsTheFrameUntilSixHundredStepUnitsHavePassed) {
  gPlayer.hullFlash = 600;
  gFrameClock.frameStep = 250;
  for (int frame = 0; frame < 3; ++frame) {
    const auto rects = rectanglesOf(run());
    ASSERT_EQ(rects.size(), 1u + kFramePieces);
    // Starts at 1 because the radar background is not part of the tinted frame.
    for (size_t i = 1; i < rects.size(); ++i) {
      EXPECT_NEAR(rects[i].r, 1, 0.01) << "frame " << frame;
      EXPECT_NEAR(rects[i].g, 0.5, 0.01) << "frame " << frame;
      EXPECT_NEAR(rects[i].b, 0.5, 0.01) << "frame " << frame;
    }
  }
  EXPECT_LE(gPlayer.hullFlash, 0);
  const auto after = rectanglesOf(run());
  EXPECT_NEAR(after.back().g, 1, 0.01);
}

// Things that must show are mixed with ones that must not: a rock out of range, a sphere already
// taken and a dead ship. The points arrive as player, rock, sphere, ship.
TEST_F(HudFramePass, RadarShowsThePlayerRocksSpheresAndShipsInTheirColours) {
  gPlayer.position = Vec3(10, 10, 0);
  gRocks.rocks[3].alive = 1;
  gRocks.rocks[3].position = Vec3(10 + 100, 10, 0);
  gRocks.rocks[4].alive = 1;
  gRocks.rocks[4].position = Vec3(10 + 1000, 10, 0);  // off the radar
  gMission.objective = Collect;
  gMission.itemCount = 2;
  gMission.itemX[0] = 10;
  gMission.itemY[0] = 10 + 150;
  gMission.itemX[1] = 10;
  gMission.itemY[1] = 10 - 150;
  gMission.itemTaken[1] = true;
  Ship& hostile = gShips.ships[12];
  hostile.hitPoints = 50;
  hostile.shipClass = 3;
  hostile.team = 1;
  hostile.position = Vec3(10 - 200, 10, 0);
  // An exact copy apart from its hit points, so the missing dot can only be due to those.
  gShips.ships[13] = hostile;
  gShips.ships[13].hitPoints = 0;  // dead ships are not shown

  std::vector<FeedbackVertex> points;
  for (const auto& p : run())
    if (p.kind == FeedbackKind::Point) points.push_back(p.vertices[0]);
  // The player, the sphere and the ship take four points each and the rock one, so the groups
  // start at 0, 4, 5 and 9.
  ASSERT_EQ(points.size(), 4u + 1u + 4u + 4u);
  EXPECT_NEAR(points[0].x, 952, 0.01);  // the player, white
  EXPECT_NEAR(points[1].y, 688, 0.01);
  EXPECT_NEAR(points[4].x, 952 + 22.6666, 0.01);  // the rock
  EXPECT_NEAR(points[4].r + points[4].g + points[4].b, 3, 0.01);
  // Vertical offsets use their own scale: 150 up gives 35, whereas 100 across gives 22.67 for the
  // rock.
  EXPECT_NEAR(points[5].y, 688 + 35, 0.01);  // the sphere, orange
  EXPECT_NEAR(points[5].g, 0.75, 0.01);
  EXPECT_NEAR(points[5].a, 0.9, 0.01);
  EXPECT_NEAR(points[9].x, 952 - 45.3332, 0.01);  // the hostile class 3 ship, red
  EXPECT_NEAR(points[9].r, 1, 0.01);
  EXPECT_NEAR(points[9].g, 0, 0.01);
  // The last of the ship's four points lies one unit right of and above the first, which makes the
  // dot two by two.
  EXPECT_NEAR(points[12].x, 952 - 45.3332 + 1, 0.01);
  EXPECT_NEAR(points[12].y, 688 + 1, 0.01);
}

TEST_F(HudFramePass, TheExplosionWashCoversTheScreenUnderTheFrameAndFadesUnlessPaused) {
  gWorld.clocks.screenFlash = 0.4f;
  gFrameClock.frameStep = 100;
  // The wash has to be drawn first for the frame to lie over it, and this also makes it rectangle
  // 0.
  const auto pass = [] {
    drawScreenFlash();
    drawHudFrame();
  };
  const auto rects = rectanglesOf(captureOverlay(pass));
  ASSERT_EQ(rects.size(), 2u + kFramePieces);
  EXPECT_NEAR(rects[0].right, 1024, 0.01);
  EXPECT_NEAR(rects[0].top, 768, 0.01);
  EXPECT_NEAR(rects[0].a, 0.4, 0.01);
  // The picture above used 0.4, the strength before this frame's fade of 0.1.
  EXPECT_NEAR(gWorld.clocks.screenFlash, 0.3f, 1e-6);
  gPlay.paused = true;
  captureOverlay(pass);
  EXPECT_NEAR(gWorld.clocks.screenFlash, 0.3f, 1e-6);
  gWorld.clocks.screenFlash = 0;
  // At zero no wash is drawn at all, so only the radar background and the frame pieces are left.
  EXPECT_EQ(rectanglesOf(captureOverlay(pass)).size(), 1u + kFramePieces);
}

}  // namespace
