#include "asset_gl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/gl.h"
#include "support/gl_environment.h"

namespace asset_fixtures {
namespace {

constexpr int kViewSize = 64;

// One headless GL context for the whole test program. It is never closed: closing unloads the
// driver, and the leak checker at exit could then no longer tell its allocations from ours.
class HeadlessDisplay : public testing::Environment {
 public:
  void SetUp() override {
    // The driver's generated vertex code registers unwind tables, which deadlocks the
    // sanitiser's slow unwinder; the interpreted vertex path gives the same feedback.
    setenv("DRAW_USE_LLVM", "0", 0);
    openHeadlessDisplay(kViewSize, kViewSize);
  }
};

[[maybe_unused]] testing::Environment* const gDisplay = testing::AddGlobalTestEnvironment(new HeadlessDisplay);

}  // namespace

void beginView(double width, double height) {
  glViewport(0, 0, kViewSize, kViewSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

std::vector<FeedbackPolygon> captureFeedback(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 16);
  glFeedbackBuffer(GLsizei(buffer.size()), GL_4D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  EXPECT_GE(used, 0) << "feedback buffer too small";

  constexpr int kVertexFloats = 12;  // x, y, z, w, colour, texture coordinates
  std::vector<FeedbackPolygon> polygons;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLenum>(buffer[std::size_t(i++)]);
    if (token != GL_POLYGON_TOKEN) {
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
    FeedbackPolygon polygon(std::size_t(buffer[std::size_t(i++)]));
    for (FeedbackVertex& vertex : polygon) {
      const GLfloat* v = &buffer[std::size_t(i)];
      vertex = {v[0], v[1], v[2], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
      i += kVertexFloats;
    }
    polygons.push_back(polygon);
  }
  return polygons;
}

Extent extentOf(const std::vector<FeedbackPolygon>& polygons) {
  Extent extent{1e9f, -1e9f, 1e9f, -1e9f};
  for (const FeedbackPolygon& polygon : polygons) {
    for (const FeedbackVertex& v : polygon) {
      extent = {std::min(extent.left, v.x), std::max(extent.right, v.x), std::min(extent.bottom, v.y),
                std::max(extent.top, v.y)};
    }
  }
  return extent;
}

}  // namespace asset_fixtures
