#pragma once
// A small software rasteriser for the contact sheet: textured, lit triangles with a depth
// buffer, and textured screen rectangles drawn the way the game's overlay draws them.
#include <array>
#include <vector>

#include "art/geometry.h"
#include "art/image.h"
#include "art/image_io.h"

namespace contentgen::art {

// Screen space: x right, y up, origin at the bottom-left, like the game's overlay.
struct Canvas {
  Image colour;
  std::vector<float> depth;
  Canvas(int w, int h, Rgba clear);
};

// Texel lookup with wrapping (GL_REPEAT) at texture coordinate (u, v): v = 0 is texture row 0.
Rgba sampleTexture(const Texture& t, float u, float v);

// A camera: perspective (fovY degrees) looking from eye to target with up +y, or, when
// fovY is 0, orthographic showing halfHeight units above and below the target.
struct Camera {
  Vec3 eye, target;
  float fovY = 45;
  float halfHeight = 0;
};

struct Vertex {
  Vec3 position;  // world
  Vec3 normal;    // world
  float u = 0, v = 0;
};

// Lit like material 4 under the game's light 0 (ambient 0.7, diffuse 0.95 from above).
void drawTriangle(Canvas& c, const Camera& cam, const std::array<Vertex, 3>& tri, const Texture* tex, bool lit);
// drawRectUV of the overlay: (x, y) bottom-left, texture (u0, v0) there; alpha-blended.
void drawRectUV(Canvas& c, float x, float y, float w, float h, float u0, float u1, float v0, float v1,
                const Texture& tex, Rgba tint = {1, 1, 1, 1}, bool additive = false);

}  // namespace contentgen::art
