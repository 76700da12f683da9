#include <gtest/gtest.h>

#include <vector>

#include "core/fade.h"
#include "particle_test_support.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/frustum.h"
#include "support/gl_environment.h"

namespace {

// The view: x and y from -10 to 10 across the 64 x 48 test surface, z from -10 to 10.
class ParticleDrawing : public GlTest {
 protected:
  void SetUp() override {
    viewSquare();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    art_ = {white_, white_, white_, white_, white_, nullptr};
    gFade.level = 1.0f;
  }
  void TearDown() override { glDeleteTextures(1, &white_); }

  // Red channel of the pixel at world (x, y).
  int redAt(float x, float y) {
    const int px = static_cast<int>((x + 10.0f) / 20.0f * 64.0f);
    const int py = static_cast<int>((y + 10.0f) / 20.0f * 48.0f);
    unsigned char rgba[4] = {};
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }

  GLuint white_ = 0;
  ParticleArt art_;
};

TEST_F(ParticleDrawing, ACulledTrailEmitterEmitsOneTrailOnItsFirstVisibleFrame) {
  auto pool = makePool();
  emitPlain(*pool, {50, 0, 0}, {}, SparkTrail);
  pool->particles[0].age = 1000;  // many intervals of 120 while out of view
  emitParticleTrails(*pool);
  EXPECT_EQ(pool->count, 1);
  EXPECT_EQ(pool->particles[0].age, 1000);

  pool->particles[0].position = {0, 0, 0};
  emitParticleTrails(*pool);
  ASSERT_EQ(pool->count, 2);
  EXPECT_EQ(pool->particles[0].age, 880);
  EXPECT_EQ(pool->particles[1].type, PlainGlow);
  EXPECT_NEAR(pool->particles[1].position.x, 0.0f, 0.05f);

  emitParticleTrails(*pool);
  EXPECT_EQ(pool->count, 3);
  EXPECT_EQ(pool->particles[0].age, 760);
}

struct TrailCase {
  int type;
  int interval;
  int trailType;
};

TEST_F(ParticleDrawing, TrailIntervalsAndTrailKindsFollowTheType) {
  const TrailCase cases[] = {{IonTrail, 80, PlainGlow},      {SparkTrail, 120, PlainGlow},
                             {HomingOnShip, 100, PlainGlow}, {HomingOnPlayer, 100, PlainGlow},
                             {BoltTrail, 200, PlainGlow},    {FlameGlow, 200, EmissionGlow}};
  for (const TrailCase& c : cases) {
    auto pool = makePool();
    emitPlain(*pool, {1, 1, 2}, {}, c.type, 3);
    pool->particles[0].age = c.interval;  // not yet beyond
    emitParticleTrails(*pool);
    EXPECT_EQ(pool->count, 1) << c.type;
    pool->particles[0].age = c.interval + 1;
    emitParticleTrails(*pool);
    ASSERT_EQ(pool->count, 2) << c.type;
    EXPECT_EQ(pool->particles[0].age, 1) << c.type;
    const Particle& trail = pool->particles[1];
    EXPECT_EQ(trail.type, c.trailType) << c.type;
    EXPECT_EQ(trail.damage, 0) << c.type;
    // The flame's emission trail lies in the play plane and is never hostile.
    EXPECT_EQ(trail.hostile, c.type == FlameGlow ? 0 : 3) << c.type;
    if (c.type == FlameGlow) {
      EXPECT_NEAR(trail.position.z, 0.0f, 0.06f);
    }
  }
}

TEST_F(ParticleDrawing, TypesWithoutTrailNeverEmitOne) {
  for (int type : {PlainGlow, EmissionGlow, RotatedShot, WedgeShot, RingGlow}) {
    auto pool = makePool();
    emitPlain(*pool, {}, {}, type);
    pool->particles[0].age = 100000;
    emitParticleTrails(*pool);
    EXPECT_EQ(pool->count, 1) << type;
  }
}

TEST_F(ParticleDrawing, GlowsAddUpAndFadeOffDrawsTheSpawnAlpha) {
  auto pool = makePool();
  // Two half-bright glows on one spot add to full red; a third, far away, is faded out.
  emit(*pool, {.position = {-5, 0, 0},
               .colour = {1, 1, 0, 0, 0, 0},
               .size0 = 4,
               .size1 = 4,
               .alpha = 0.5f,
               .life = 10,
               .fade = true});
  emit(*pool, {.position = {-5, 0, 0},
               .colour = {1, 1, 0, 0, 0, 0},
               .size0 = 4,
               .size1 = 4,
               .alpha = 0.5f,
               .life = 10,
               .fade = true});
  emit(*pool, {.position = {5, 0, 0}, .colour = {1, 1, 0, 0, 0, 0}, .size0 = 4, .size1 = 4, .life = 10});
  pool->particles[2].alpha = 0.01f;  // fade off: drawn with alpha0 = 1 all the same
  drawParticles(*pool, art_);
  EXPECT_GE(redAt(-5, 0), 250);
  EXPECT_GE(redAt(5, 0), 250);
  EXPECT_EQ(redAt(0, 5), 0);
}

TEST_F(ParticleDrawing, ColoursFollowTheScreenFade) {
  auto pool = makePool();
  emitPlain(*pool, {0, 0, 0}, {});
  gFade.level = 0.5f;
  drawParticles(*pool, art_);
  gFade.level = 1.0f;
  EXPECT_NEAR(redAt(0, 0), 128, 3);
}

TEST_F(ParticleDrawing, TheWedgeIsNeverCulledAndTurnsWithItsParameter) {
  auto pool = makePool();
  // The wedge's wide end lies 4 units along its local +y; turned by 180 degrees it points down.
  emitPlain(*pool, {0, 0, 0}, {}, WedgeShot, 0, 0, 0, 180.0f);
  pool->particles[0].size = 8.0f;
  drawParticles(*pool, art_);
  EXPECT_GT(redAt(1.5f, -3.5f), 200);
  EXPECT_EQ(redAt(1.5f, 3.5f), 0);  // the narrow, fading end

  // Its own sphere (radius 2 around x = 12.5) lies outside the view, its wide end inside.
  glClear(GL_COLOR_BUFFER_BIT);
  auto edge = makePool();
  emitPlain(*edge, {12.5f, 0, 0}, {}, WedgeShot, 0, 0, 0, 90.0f);
  edge->particles[0].size = 2.0f;
  drawParticles(*edge, art_);
  EXPECT_GT(redAt(8.9f, 0), 0);
}

TEST_F(ParticleDrawing, TheRotatedSquareTurnsAboutItsCentre) {
  auto pool = makePool();
  emitPlain(*pool, {0, 0, 0}, {}, RotatedShot, 0, 0, 0, 45.0f);
  pool->particles[0].size = 8.0f;  // half-size 4: corners turned onto the axes at 5.66
  drawParticles(*pool, art_);
  EXPECT_GT(redAt(0, 5.0f), 0);
  EXPECT_EQ(redAt(3.8f, 3.8f), 0);
}

}  // namespace
