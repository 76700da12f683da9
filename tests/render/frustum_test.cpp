#include <gtest/gtest.h>

#include <cmath>

#include "gl_test_context.h"
#include "render/frustum.h"

namespace {

constexpr float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct BoundaryCase {
  const char* plane;
  float dx, dy, dz;  // outward unit direction through that plane of the [-1, 1] cube
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.plane; }

class FrustumBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(FrustumBoundary, SphereExactlyRadiusBehindAPlaneIsNotVisible) {
  // With identity matrices the volume is the cube [-1, 1] in every axis.
  Frustum frustum;
  buildFrustum(frustum, Identity, Identity);
  const BoundaryCase& c = GetParam();
  const float radius = 0.5f;
  const float outside = 1.0f + radius;
  EXPECT_FALSE(sphereVisible(frustum, c.dx * outside, c.dy * outside, c.dz * outside, radius)) << c.plane;
  const float touching = outside - 0.01f;
  EXPECT_TRUE(sphereVisible(frustum, c.dx * touching, c.dy * touching, c.dz * touching, radius)) << c.plane;
}

INSTANTIATE_TEST_SUITE_P(EveryPlane, FrustumBoundary,
                         ::testing::Values(BoundaryCase{"right", 1, 0, 0}, BoundaryCase{"left", -1, 0, 0},
                                           BoundaryCase{"bottom", 0, -1, 0}, BoundaryCase{"top", 0, 1, 0},
                                           BoundaryCase{"far", 0, 0, 1}, BoundaryCase{"near", 0, 0, -1}));

TEST(FrustumPlanes, AreStoredInOrderAndNormalised) {
  // A projection that scales x by 2 still yields unit-length plane normals.
  const float projection[16] = {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Frustum frustum;
  buildFrustum(frustum, projection, Identity);
  const float expected[FrustumPlaneCount][4] = {{-1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}, {0, 1, 0, 1},
                                                {0, -1, 0, 1},    {0, 0, -1, 1},   {0, 0, 1, 1}};
  for (int p = 0; p < FrustumPlaneCount; ++p) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(frustum.planes[p][i], expected[p][i]) << "plane " << p << " component " << i;
    }
  }
}

using FrustumGl = RenderGlTest;

TEST_F(FrustumGl, RebuildCombinesTheCurrentProjectionAndModelview) {
  // A 90 degree view from z = 10 towards the origin, near plane 1 unit in front of the eye.
  glMatrixMode(GL_PROJECTION);
  gluPerspective(90.0, 1.0, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(0.0f, 0.0f, -10.0f);
  rebuildFrustum(gFrustum);

  EXPECT_TRUE(sphereVisible(gFrustum, 0.0f, 0.0f, 0.0f, 0.1f));
  // Near plane at world z = 9.
  EXPECT_TRUE(sphereVisible(gFrustum, 0.0f, 0.0f, 9.4f, 0.5f));
  EXPECT_FALSE(sphereVisible(gFrustum, 0.0f, 0.0f, 9.6f, 0.5f));
  // Far plane at world z = -90.
  EXPECT_TRUE(sphereVisible(gFrustum, 0.0f, 0.0f, -90.4f, 0.5f));
  EXPECT_FALSE(sphereVisible(gFrustum, 0.0f, 0.0f, -90.6f, 0.5f));
  // At depth 10 the view reaches 10 units sideways; a sphere of radius sqrt(2) touches the
  // right plane with its centre at x = 12.
  EXPECT_TRUE(sphereVisible(gFrustum, 11.9f, 0.0f, 0.0f, std::sqrt(2.0f)));
  EXPECT_FALSE(sphereVisible(gFrustum, 12.1f, 0.0f, 0.0f, std::sqrt(2.0f)));
  EXPECT_FALSE(sphereVisible(gFrustum, 0.0f, -12.1f, 0.0f, std::sqrt(2.0f)));
}

}  // namespace
