/*
 * Checks the drawing helpers by the geometry they hand to GL instead of by pixels. `capture` runs
 * a draw callback in feedback mode and `readVertices` decodes the returned floats into points,
 * lines and polygons, which the tests then compare with expected coordinates. Positions are
 * comparable with the arguments of the draw calls because the matrices are identities. The
 * rectangle overlap cases at the end are plain arithmetic and capture nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "gl_test_context.h"
#include "render/primitives.h"

namespace {

// What GL would rasterise, captured in feedback mode: positions back in the [-1, 1] cube (the
// matrices are identities) and texture coordinates.
struct FedVertex {
  float x, y, z, u, v;
};

// Primitives sorted by kind, so the order in which different kinds were drawn is lost. A line
// holds two vertices; a polygon holds as many as its token announced.
struct Feedback {
  std::vector<FedVertex> points;
  std::vector<std::vector<FedVertex>> lines;
  std::vector<std::vector<FedVertex>> polygons;
};

// The stride has to match the format given to `glFeedbackBuffer`. After three position and four
// colour floats, s and t sit at offsets 7 and 8.
constexpr int FloatsPerVertex = 11;  // GL_3D_COLOR_TEXTURE: x, y, z, RGBA, STRQ

// Feedback gives window coordinates; the viewport maps them back.
FedVertex readVertex(const float* data, const GLint viewport[4]) {
  // With a viewport 64 wide starting at 0, window x 48 becomes 48 / 32 - 1 = 0.5. Depth runs from
  // 0 to 1 under the default depth range, so 0.5 becomes z = 0.
  const float halfWidth = viewport[2] / 2.0f;
  const float halfHeight = viewport[3] / 2.0f;
  return {(data[0] - viewport[0]) / halfWidth - 1.0f, (data[1] - viewport[1]) / halfHeight - 1.0f,
          data[2] * 2.0f - 1.0f, data[7], data[8]};
}

// Advances `at` past the vertices it reads, leaving the caller at the next token. The viewport is
// queried after the drawing, so a draw callback must leave it unchanged.
std::vector<FedVertex> readVertices(const std::vector<float>& buffer, size_t& at, int count) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  std::vector<FedVertex> vertices;
  for (int i = 0; i < count; ++i, at += FloatsPerVertex) vertices.push_back(readVertex(&buffer[at], viewport));
  return vertices;
}

Feedback capture(const std::function<void()>& draw) {
  std::vector<float> buffer(1 << 18);
  // The buffer has to be registered before feedback mode is entered. Leaving that mode returns the
  // number of floats written, or a negative value if they did not fit.
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  EXPECT_GE(used, 0) << "feedback buffer overflow";
  Feedback result;
  // The clamp turns an overflow into an empty result; cast directly, a negative count would become
  // a huge limit and the loop would run past the buffer.
  for (size_t at = 0; at < static_cast<size_t>(std::max(used, 0));) {
    const GLenum token = static_cast<GLenum>(buffer[at++]);
    if (token == GL_POINT_TOKEN) {
      // Line strips arrive as separate two-vertex segments. The reset token only marks a restarted
      // stipple pattern, so both line tokens are read alike.
      result.points.push_back(readVertices(buffer, at, 1)[0]);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      result.lines.push_back(readVertices(buffer, at, 2));
    } else if (token == GL_POLYGON_TOKEN) {
      // The vertex count is itself stored as a float, between the token and the first vertex.
      const int count = static_cast<int>(buffer[at++]);
      result.polygons.push_back(readVertices(buffer, at, count));
    } else {
      // The length of an unknown record is not known here, so the reader could not find the next
      // token and stops.
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
  }
  return result;
}

constexpr float Tolerance = 1e-3f;

using Primitives = RenderGlTest;

TEST_F(Primitives, LineSphereBelowFourSegmentsOrWithoutRadiusIsOnePoint) {
  const std::pair<float, int> cases[] = {{0.5f, 3}, {0.0f, 16}, {-1.0f, 16}, {0.5f, -2}};
  for (auto [radius, n] : cases) {
    const Feedback drawn = capture([&] { drawLineSphere(radius, n); });
    ASSERT_EQ(drawn.points.size(), 1u) << "radius " << radius << " n " << n;
    EXPECT_TRUE(drawn.lines.empty());
    EXPECT_NEAR(drawn.points[0].x, 0.0f, Tolerance);
    EXPECT_NEAR(drawn.points[0].y, 0.0f, Tolerance);
  }
}

// A negative segment count must yield the same mesh as its positive counterpart: for 8 and -8
// alike, 4 bands of 9 segments give 36 lines, and neighbouring rings lie 2 / 8 = 0.25 apart in v.
TEST_F(Primitives, LineSphereJoinsNeighbouringRingsAndRestoresTheWinding) {
  const float radius = 0.8f;
  for (int n : {8, -8}) {
    const Feedback drawn = capture([&] { drawLineSphere(radius, n); });
    // n / 2 bands of n + 1 segments each.
    ASSERT_EQ(drawn.lines.size(), 36u) << "n " << n;
    EXPECT_TRUE(drawn.points.empty());
    for (const auto& line : drawn.lines) {
      for (const FedVertex& end : line) {
        EXPECT_NEAR(std::hypot(end.x, end.y, end.z), radius, Tolerance);
      }
      // Same longitude, neighbouring latitudes: the texture v differs by 2 / n.
      EXPECT_NEAR(line[0].u, line[1].u, Tolerance);
      EXPECT_NEAR(std::fabs(line[0].v - line[1].v), 0.25f, Tolerance);
    }
  }
  GLint frontFace = 0;
  // The front face is context state that outlives the draw, so a leftover GL_CW would affect later
  // culling and lighting.
  glGetIntegerv(GL_FRONT_FACE, &frontFace);
  EXPECT_EQ(frontFace, GL_CCW);
}

// The arguments are a corner, a size and the two texture ranges: x runs from -0.5 to -0.5 + 1.0 =
// 0.5, y from -0.25 to 0.5. Corners are recognised by position, so neither their order nor a split
// into triangles matters.
TEST_F(Primitives, RectCornersCarryTheirTextureCoordinates) {
  const Feedback drawn = capture([] { drawRectUV(-0.5f, -0.25f, 1.0f, 0.75f, 0.2f, 0.8f, 0.1f, 0.9f); });
  ASSERT_FALSE(drawn.polygons.empty());
  int corners = 0;
  for (const auto& polygon : drawn.polygons) {
    for (const FedVertex& corner : polygon) {
      ++corners;
      const bool left = std::fabs(corner.x + 0.5f) < Tolerance;
      const bool bottom = std::fabs(corner.y + 0.25f) < Tolerance;
      EXPECT_TRUE(left || std::fabs(corner.x - 0.5f) < Tolerance);
      EXPECT_TRUE(bottom || std::fabs(corner.y - 0.5f) < Tolerance);
      EXPECT_NEAR(corner.z, 0.0f, Tolerance);
      EXPECT_NEAR(corner.u, left ? 0.2f : 0.8f, Tolerance);
      EXPECT_NEAR(corner.v, bottom ? 0.1f : 0.9f, Tolerance);
    }
  }
  EXPECT_GE(corners, 4);
}

TEST_F(Primitives, WirePyramidDrawsFourBaseAndFourSlantEdges) {
  const float s = 0.5f;
  const Feedback drawn = capture([&] { drawWirePyramid(s); });
  ASSERT_EQ(drawn.lines.size(), 8u);
  int slant = 0;
  for (const auto& line : drawn.lines) {
    // The apex lies at y = s and the base at y = -s, so one end at height s is enough to mark a
    // slant edge.
    const bool fromApex = std::fabs(line[0].y - s) < Tolerance || std::fabs(line[1].y - s) < Tolerance;
    if (fromApex) {
      ++slant;
    } else {
      EXPECT_NEAR(line[0].y, -s, Tolerance);
      EXPECT_NEAR(line[1].y, -s, Tolerance);
      // A base edge runs along one side of the square: exactly one coordinate changes.
      const bool alongX = std::fabs(line[0].x - line[1].x) > Tolerance;
      const bool alongZ = std::fabs(line[0].z - line[1].z) > Tolerance;
      EXPECT_NE(alongX, alongZ);
    }
  }
  EXPECT_EQ(slant, 4);
}

TEST_F(Primitives, QuadricSphereDrawsOnlyWithTheSharedQuadric) {
  EXPECT_TRUE(capture([] { drawQuadricSphere(0.5f, 8); }).polygons.empty());
  createSharedQuadric();
  const Feedback drawn = capture([] { drawQuadricSphere(0.5f, 8); });
  // Destroyed before the assertion, which would otherwise leave the quadric alive for later tests
  // when it fails.
  destroySharedQuadric();
  ASSERT_FALSE(drawn.polygons.empty());
  // Texture coordinates are generated: they spread over the sphere.
  float maxU = 0.0f;
  for (const auto& polygon : drawn.polygons) {
    for (const FedVertex& vertex : polygon) maxU = std::max(maxU, vertex.u);
  }
  // Without generated coordinates every vertex would carry the same current texture coordinate.
  EXPECT_GT(maxU, 0.5f);
  EXPECT_TRUE(capture([] { drawQuadricSphere(0.5f, 8); }).polygons.empty());
}

struct OverlapCase {
  float x2, y2;
  bool overlaps;
};

// GoogleTest finds this overload by argument type and uses it to describe a failing parameter,
// instead of dumping its bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << "at " << c.x2 << ", " << c.y2; }

class RectsOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(RectsOverlap, TouchingEdgesCount) {
  // First rectangle (10, 20) to (110, 70); the second is 20 x 10 at (x2, y2).
  const OverlapCase& c = GetParam();
  EXPECT_EQ(rectsOverlap(10, 20, 100, 50, c.x2, c.y2, 20, 10), c.overlaps) << c.x2 << ", " << c.y2;
}

// Touching in x means x2 = 10 + 100 = 110 or x2 + 20 = 10; in y, y2 = 20 + 50 = 70 or y2 + 10 =
// 20. Half a unit further out, the overlap ends.
INSTANTIATE_TEST_SUITE_P(Cases, RectsOverlap,
                         ::testing::Values(OverlapCase{50, 40, true},       // inside
                                           OverlapCase{110, 40, true},      // touches the right edge
                                           OverlapCase{110.5f, 40, false},  // just right of it
                                           OverlapCase{-10, 40, true},      // touches the left edge
                                           OverlapCase{-10.5f, 40, false},
                                           OverlapCase{50, 70, true},  // touches the top edge
                                           OverlapCase{50, 70.5f, false},
                                           OverlapCase{50, 10, true},  // touches the bottom edge
                                           OverlapCase{50, 9.5f, false}));

}  // namespace
