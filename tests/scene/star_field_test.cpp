/*
 * Tests the star field from its random filling through scrolling to drawing. Scrolling works from
 * the eye stored by the reset or the previous scroll, so a field is reset before it is scrolled,
 * and each expected shift comes from the difference between the two eyes. Only the last test needs
 * a GL context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/random.h"
#include "platform/gl.h"
#include "render/star_field.h"
#include "support/gl_environment.h"

namespace {

// A field whose first star stands at a chosen place and depth.
StarField fieldWithStar(const Vec3& star, const Vec3& eye) {
  // The reset must come first, since it fills every star and would overwrite the chosen one; it
  // also stores eye as the starting point of the next scroll.
  StarField field;
  resetStarField(field, eye);
  field.stars[0].position = star;
  return field;
}

TEST(StarField, ResetDrawsSizesAndPositionsWithinTheirRangesAndTakesTheEye) {
  StarField field;
  const Vec3 eye{12.0f, -7.0f, 80.0f};
  // Restarts the sequence so that the first star's draws can be replayed below.
  resetGameRand();
  resetStarField(field, eye);
  for (const Star& star : field.stars) {
    EXPECT_GE(star.size, 4.0f);
    EXPECT_LE(star.size, 10.0f);
    EXPECT_GE(star.position.x, 0.0f);
    EXPECT_LE(star.position.x, 1024.0f);
    EXPECT_GE(star.position.y, 0.0f);
    EXPECT_LE(star.position.y, 768.0f);
    EXPECT_GE(star.position.z, 1.0f);
    EXPECT_LE(star.position.z, 3.0f);
  }
  EXPECT_FLOAT_EQ(field.previousEye.x, 12.0f);
  EXPECT_FLOAT_EQ(field.previousEye.z, 80.0f);
  // Size first, then the position with z drawn first.
  resetGameRand();
  const float size = randomStep(4.0f, 10.0f, 0.01f);
  const float z = randomStep(1.0f, 3.0f, 0.1f);
  EXPECT_FLOAT_EQ(field.stars[0].size, size);
  EXPECT_FLOAT_EQ(field.stars[0].position.z, z);
}

TEST(StarField, AStillCameraLeavesEveryStarInPlace) {
  StarField field;
  resetStarField(field, {5, 5, 80});
  const StarField before = field;
  // Both axes move by about 0.00005, which must count as standing still: the positions are
  // compared exactly.
  scrollStarField(field, {5.00005f, 4.99995f, 80});
  for (int i = 0; i < StarCount; ++i) {
    EXPECT_EQ(field.stars[i].position.x, before.stars[i].position.x);
    EXPECT_EQ(field.stars[i].position.y, before.stars[i].position.y);
  }
}

TEST(StarField, StarsDriftAgainstTheTravelTimesTheirDepth) {
  StarField field = fieldWithStar({500, 300, 2}, {0, 0, 80});
  // Travel 10 times depth 2 takes 20 off x, 500 to 480; the eye's own 10 makes it 30 on screen.
  scrollStarField(field, {10, 0, 80});
  EXPECT_FLOAT_EQ(field.stars[0].position.x, 480.0f);          // 20 to the left in the stored position
  EXPECT_FLOAT_EQ(field.stars[0].position.x - 10.0f, 470.0f);  // 30 to the left on screen
  EXPECT_FLOAT_EQ(field.stars[0].position.y, 300.0f);
  EXPECT_FLOAT_EQ(field.previousEye.x, 10.0f);
}

struct WrapCase {
  const char* name;
  Vec3 star;
  Vec3 travel;  // from an eye at (100, 100)
  float expectedX;
  float expectedY;
};

TEST(StarField, StarsLeftBehindWrapToTheFarSideOfTheWindow) {
  // A wrap adds or subtracts the window plus a margin of 30 at both ends: 1024 + 60 = 1084 and 768
  // + 60 = 828. Only the edge the stars drift away from the travel towards counts, so with travel
  // to the left x 21 stays although it lies below 99 - 30 = 69.
  const WrapCase cases[] = {
      // Travel right by 1 (depth 1): x drops to 68, below eye x 101 - 30.
      {"right", {69, 400, 1}, {1, 0, 0}, 68 + 1084.0f, 400},
      {"right, still inside", {72, 400, 1}, {1, 0, 0}, 71, 400},
      // Travel left: wraps beyond eye x + 1024 + 30.
      {"left", {1154, 400, 1}, {-1, 0, 0}, 1155 - 1084.0f, 400},
      {"left, star behind stays", {20, 400, 1}, {-1, 0, 0}, 21, 400},
      {"up", {400, 70, 1}, {0, 1, 0}, 400, 69 + 828.0f},
      {"down", {400, 898, 1}, {0, -1, 0}, 400, 899 - 828.0f},
      {"diagonal", {69, 70, 1}, {1, 1, 0}, 68 + 1084.0f, 69 + 828.0f},
  };
  for (const WrapCase& c : cases) {
    const Vec3 eye{100, 100, 80};
    StarField field = fieldWithStar(c.star, eye);
    scrollStarField(field, eye + c.travel);
    EXPECT_FLOAT_EQ(field.stars[0].position.x, c.expectedX) << c.name;
    EXPECT_FLOAT_EQ(field.stars[0].position.y, c.expectedY) << c.name;
  }
}

class StarFieldDrawing : public GlTest {};

TEST_F(StarFieldDrawing, DrawingScrollsTheFieldAndPaintsTheStars) {
  glViewport(0, 0, 64, 48);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  GLuint white = 0;
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  const unsigned char pixel[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  StarField field;
  resetStarField(field, {0, 0, 80});
  // Stacking all stars on one spot keeps random ones away from the dark pixel tested below.
  for (Star& star : field.stars) star = {{512, 384, 2}, 100};  // one big square in the middle
  drawStarField(field, {10, 0, 80}, white);
  EXPECT_FLOAT_EQ(field.stars[0].position.x, 492.0f);
  EXPECT_FLOAT_EQ(field.previousEye.x, 10.0f);
  unsigned char rgba[4] = {};
  // (492 - 10 + 50, 434) of 1024 x 768 on the 64 x 48 surface.
  glReadPixels(33, 27, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // One pixel spans 16 units, so 532 / 16 gives column 33 and 434 / 16 gives row 27.
  EXPECT_EQ(rgba[0], 255);
  glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ(rgba[0], 0);
  glDeleteTextures(1, &white);
}

}  // namespace
