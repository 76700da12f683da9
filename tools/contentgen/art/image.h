#pragma once
// A floating-point RGBA picture that the generators paint into, stored top row first
// (row 0 is the top of the picture as a person looks at it). The writers decide how rows
// reach the file, so every painter works in this one upright orientation.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentgen::art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// The painters call these for every pixel, so they are inline.
inline Rgba rgb(float r, float g, float b) { return {r, g, b, 1}; }
inline Rgba mix(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Rgba scaled(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }  // rgb times k, alpha kept
inline Rgba added(const Rgba& x, const Rgba& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a}; }  // alpha of x
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h, Rgba fill = {0, 0, 0, 1});
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Alpha-composites c over the pixel (the pixel keeps the union coverage).
void blendOver(Image& img, int x, int y, const Rgba& c);
// Adds c.rgb * c.a to the pixel (glows, stars).
void addLight(Image& img, int x, int y, const Rgba& c);

// Soft disc: full inside radius - soft, fading to 0 at radius; composited over.
void fillDisc(Image& img, float cx, float cy, float radius, const Rgba& c, float soft = 1.0f);
// Additive round glow with a Gaussian-like falloff of the given radius.
void addGlow(Image& img, float cx, float cy, float radius, const Rgba& c);
// Anti-aliased line of the given width, composited over.
void drawLine(Image& img, float x0, float y0, float x1, float y1, float width, const Rgba& c);
void fillRect(Image& img, int x0, int y0, int x1, int y1, const Rgba& c);  // [x0,x1) x [y0,y1), over

// Separable box blur of every channel (three passes approximate a Gaussian).
void blur(Image& img, int radius, int passes = 3, bool wrap = false);
// A single-channel mask (0..1) with the same blur.
void blurMask(std::vector<float>& mask, int w, int h, int radius, int passes = 3);

// Bilinear resampling with pixel centres at +0.5, wrapping or clamping at the edges.
Image resized(const Image& src, int w, int h, bool wrap);

// One channel (clamped to 0..1) as a byte, rounded half up. Adding the half in double is
// exact for every float, so truncation rounds as std::lround would, without the call.
inline uint8_t unitToByte(float v) { return static_cast<uint8_t>(static_cast<double>(clamp01(v) * 255.0f) + 0.5); }

// 8-bit conversion with rounding; the generators' only path to bytes.
std::vector<uint8_t> toBytes(const Image& img, int channels);

}  // namespace contentgen::art
