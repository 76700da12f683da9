#pragma once
// The HUD tests' GL side: one headless context for the whole program (big enough for a
// screenshot worth looking at), and what OpenGL would draw caught in feedback mode with the
// viewport laid exactly over the 1024 x 768 overlay, so window coordinates are overlay ones.
#include <functional>
#include <vector>

#include "support/gl_environment.h"

inline constexpr int kShotWidth = 512;
inline constexpr int kShotHeight = 384;

struct FeedbackVertex {
  float x, y;
  float r, g, b, a;
  float s, t;
};

enum class FeedbackKind { Point, Line, Polygon };

struct FeedbackPrimitive {
  FeedbackKind kind;
  std::vector<FeedbackVertex> vertices;
};

// Runs draw inside the overlay space and returns the primitives it produced.
std::vector<FeedbackPrimitive> captureOverlay(const std::function<void()>& draw);

// Each fan quad of drawRect/drawRectUV arrives as two triangles (more where the screen edge
// clips it); this joins them back into rectangles (left, bottom, right, top with the texture
// coordinates at those corners).
struct DrawnRect {
  float left, bottom, right, top;
  float uLeft, uRight, vBottom, vTop;
  float r, g, b, a;
};
std::vector<DrawnRect> rectanglesOf(const std::vector<FeedbackPrimitive>& primitives);

// Points the data directory at the build's data and loads the fonts and the pointer and arrow
// pictures once; false (nothing loaded) when the test environment has no data directory.
bool loadHudArt();

// The back buffer of the headless display, RGB rows bottom row first.
std::vector<unsigned char> readScreen();

// The HUD tests start from a fresh fade, identity matrices and an empty world.
class HudGlTest : public GlTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
};
