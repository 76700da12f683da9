/*
 * Draws textured triangles with a depth buffer, and flat textured rectangles, into a canvas in
 * software. A triangle is projected by the camera, walked pixel by pixel with barycentric weights,
 * tested against the depth and then textured and, on request, lit. Rectangles are given in pixels
 * and neither read nor write the depth, so they go on top of whatever was drawn before and the
 * order of calls matters. Screen coordinates have y up, while the image stores its top row first,
 * so rows are flipped when written.
 */
#include "art/raster.h"

#include <algorithm>
#include <cmath>

namespace contentgen::art {

Canvas::Canvas(int w, int h, Rgba clear) : colour(w, h, clear), depth(static_cast<size_t>(w) * h, 1e30f) {}

Rgba sampleTexture(const Texture& t, float u, float v) {
  // Without a usable texture white is returned, so a tint or the lighting alone gives the colour.
  if (!t.valid()) return {1, 1, 1, 1};
  // Texel centres lie at half positions; px() wraps indices so the texture repeats, -1 meaning the
  // last column or row.
  const float fx = u * t.width - 0.5f, fy = v * t.height - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  auto px = [&](int x, int y) {
    x = ((x % t.width) + t.width) % t.width;
    y = ((y % t.height) + t.height) % t.height;
    const uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.width + x) * t.channels];
    return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, t.channels == 4 ? p[3] / 255.0f : 1.0f};
  };
  return mix(mix(px(x0, y0), px(x0 + 1, y0), tx), mix(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx), ty);
}

namespace {

struct Projected {
  float x, y, z;  // screen pixels (y up) and view depth
  bool ok;
};

Projected project(const Canvas& c, const Camera& cam, Vec3 p) {
  const Vec3 f = normalized(cam.target - cam.eye);
  // The view must not run straight along y, or this cross product is zero and gives no usable
  // right vector.
  const Vec3 r = normalized(cross(f, {0, 1, 0}));
  const Vec3 u = cross(r, f);
  const Vec3 d = p - cam.eye;
  const float vx = dot(d, r), vy = dot(d, u), vz = dot(d, f);
  const float h = static_cast<float>(c.colour.height), w = static_cast<float>(c.colour.width);
  if (cam.fovY <= 0) {
    const float s = h * 0.5f / cam.halfHeight;
    return {w * 0.5f + vx * s, h * 0.5f + vy * s, vz, true};
  }
  if (vz < 0.1f) return {0, 0, 0, false};
  // fovY is in degrees, and pi / 360 turns it into half the angle in radians: 90 degrees give tan
  // 1 and s = h / 2.
  const float s = h * 0.5f / std::tan(cam.fovY * 3.14159265f / 360);
  return {w * 0.5f + vx / vz * s, h * 0.5f + vy / vz * s, vz, true};
}

void plot(Canvas& c, int x, int yUp, const Rgba& col, bool additive) {
  const int row = c.colour.height - 1 - yUp;
  // drawRectUV does not clip its rectangle, so this check keeps writes inside the image.
  if (!c.colour.inside(x, row)) return;
  if (additive) addLight(c.colour, x, row, col);
  else blendOver(c.colour, x, row, col);
}

}  // namespace

void drawTriangle(Canvas& c, const Camera& cam, const std::array<Vertex, 3>& tri, const Texture* tex, bool lit) {
  Projected p[3];
  for (int k = 0; k < 3; ++k) {
    p[k] = project(c, cam, tri[k].position);
    // A single corner nearer than 0.1 drops the whole perspective triangle; nothing is clipped.
    if (!p[k].ok) return;
  }
  // Twice the signed area; dividing the weights by it makes them positive inside for either
  // winding, so both faces are drawn.
  const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
  if (std::fabs(area) < 1e-6f) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
  const int x1 = std::min(c.colour.width - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
  const int y1 = std::min(c.colour.height - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
  const Vec3 light = normalized({1, 2, 100});
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float w1 = ((px - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (py - p[0].y)) / area;
      const float w2 = ((p[1].x - p[0].x) * (py - p[0].y) - (px - p[0].x) * (p[1].y - p[0].y)) / area;
      const float w0 = 1 - w1 - w2;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
      const size_t at = static_cast<size_t>(c.colour.height - 1 - y) * c.colour.width + x;
      // At equal depth the triangle drawn first stays.
      if (z >= c.depth[at]) continue;
      c.depth[at] = z;
      const float u = w0 * tri[0].u + w1 * tri[1].u + w2 * tri[2].u, v = w0 * tri[0].v + w1 * tri[1].v + w2 * tri[2].v;
      Rgba col = tex ? sampleTexture(*tex, u, v) : Rgba{1, 1, 1, 1};
      if (lit) {
        // Both faces are drawn, so a back face is lit with its normal turned round.
        Vec3 n = normalized(tri[0].normal * w0 + tri[1].normal * w1 + tri[2].normal * w2);
        const Vec3 toEye = normalized(cam.eye - (tri[0].position * w0 + tri[1].position * w1 + tri[2].position * w2));
        if (dot(n, toEye) < 0) n = n * -1;
        const float diff = std::max(0.0f, dot(n, light));
        const float spec = std::pow(std::max(0.0f, dot(n, normalized(light + toEye))), 76.8f) * 0.74f;
        // Fixed-function lighting sums ambient, diffuse and specular and the texture then
        // modulates the sum.
        const float k = 0.175f + 0.38f * diff + spec;
        col = {col.r * k, col.g * k, col.b * k, 1};
      }
      col.a = 1;
      c.colour.at(x, c.colour.height - 1 - y) = col;
    }
}

void drawRectUV(Canvas& c, float x, float y, float w, float h, float u0, float u1, float v0, float v1,
                const Texture& tex, Rgba tint, bool additive) {
  for (int py = static_cast<int>(std::floor(y)); py < static_cast<int>(std::ceil(y + h)); ++py)
    for (int px = static_cast<int>(std::floor(x)); px < static_cast<int>(std::ceil(x + w)); ++px) {
      const float fx = (px + 0.5f - x) / w, fy = (py + 0.5f - y) / h;
      // Only pixels whose centre is inside count: x = 10.6 and w = 1 skip pixel 10 (centre 10.5)
      // and draw 11.
      if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
      Rgba t = sampleTexture(tex, u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy);
      plot(c, px, py, {t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a * tint.a}, additive);
    }
}

}  // namespace contentgen::art
