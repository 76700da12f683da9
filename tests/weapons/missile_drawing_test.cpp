// Missiles drawn and flown by the frame's missile pass.
#include "combat/draw_list.h"
#include "combat/world.h"
#include "core/render_state.h"
#include "platform/gl.h"
#include "render/frustum.h"
#include "support/gl_environment.h"
#include "weapons_fixture.h"

namespace {

constexpr RenderState kPlainState{.blendDst = GL_ONE};

class MissilePassTest : public GlTest {
 protected:
  void SetUp() override {
    initRenderState(kPlainState);
    gMissiles = MissileTable();
    clearParticles(gParticles);
    gPlay = GameplayState();
    gPlayer = PlayerShip();
    // Missile ages, particle counts and the random sequence are all reset above and below this
    // line, so each test starts from the same single missile.
    gPlayer.tickFired = true;
    gFrameClock.frameStep = 40;
    resetGameRand();
    viewSquare();
    Missile missile;
    missile.kind = MissileKind::Reverse;
    missile.age = 1;
    missile.velocity = Vec3(0, 0.01f, 0);
    launchMissile(missile);
  }
};

TEST_F(MissilePassTest, AStillWorldShowsItsMissilesWithoutMovingThem) {
  showStillWorld(gDrawList);
  ASSERT_EQ(gDrawList.missileCount, 1);
  beginMissilePass();
  drawMissiles(gDrawList.missiles.data(), gDrawList.missileCount);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // The missile has a velocity of 0.01 upward, so an unchanged position and age show that the draw
  // list and the draw call read the table without flying it.
  EXPECT_FLOAT_EQ(gMissiles.missiles[0].position.y, 0);
  EXPECT_FLOAT_EQ(gMissiles.missiles[0].age, 1);
  EXPECT_EQ(gParticles.count, 0);
}

TEST_F(MissilePassTest, TheFramePassFliesAndTrailsEveryLiveMissile) {
  for (int frame = 0; frame < 4; ++frame) updateMissiles();
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  // Each frame covers velocity times 40, then the velocity grows by a fifth: 0.01 gives 0.4, 0.012
  // gives 0.48, 0.0144 gives 0.576 and 0.01728 gives 0.6912. The last is still under the Reverse
  // cap of 0.018, so the cap does not cut in.
  EXPECT_NEAR(gMissiles.missiles[0].position.y, 0.4f + 0.48f + 0.576f + 0.6912f, 1e-4f);
  EXPECT_GT(gParticles.count, 0);  // about every other tick leaves a puff
  EXPECT_LE(gParticles.count, 4);
}

}  // namespace
