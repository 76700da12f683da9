#pragma once
// The headless GL context the upload and drawing tests share, and what they draw caught in
// feedback mode. A test program that links asset_gl.cpp opens the context before its tests.
#include <functional>
#include <vector>

namespace asset_fixtures {

// A 64 x 64 viewport showing the given width and height of units from the origin, texturing
// on, lighting off, colour white.
void beginView(double width = 64, double height = 64);

// What OpenGL would draw, caught in feedback mode: each polygon's vertices in window
// coordinates with their colour and texture coordinates. Nothing is rasterised, so the tests
// never run the driver's generated pixel code (which deadlocks under the sanitiser's slow
// unwinder).
struct FeedbackVertex {
  float x, y, z;
  float r, g, b, a;
  float s, t, p, q;
};
using FeedbackPolygon = std::vector<FeedbackVertex>;
std::vector<FeedbackPolygon> captureFeedback(const std::function<void()>& draw);

// The extent of a set of polygons in window coordinates.
struct Extent {
  float left, right, bottom, top;
};
Extent extentOf(const std::vector<FeedbackPolygon>& polygons);

}  // namespace asset_fixtures
