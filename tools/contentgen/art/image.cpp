/*
 * Paints soft shapes and light into a floating-point picture, and blurs, resamples and quantizes
 * it. The painters turn the distance from a pixel's centre to the shape into a coverage, scale the
 * colour's alpha by it and hand the pixel to blendOver or addLight, which check the bounds, so
 * shapes may hang over the edges. Blurring slides a box sum along rows and then columns; resizing
 * works out its source indices once per axis. Channels may exceed 1 until toBytes clamps them.
 */
#include "art/image.h"

#include <algorithm>
#include <cmath>

namespace contentgen::art {

Image::Image(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

// C++ gives a remainder the sign of the dividend, so -1 % 8 is -1 and needs n added to land on 7.
static int wrapIndex(int i, int n) {
  const int m = i % n;
  return m < 0 ? m + n : m;
}

// Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha. Alpha
// 0.5 over alpha 0.5 gives 0.75, with the new colour weighing two thirds and the old one a third.
void blendOver(Image& img, int x, int y, const Rgba& c) {
  if (!img.inside(x, y) || c.a <= 0) return;
  Rgba& d = img.at(x, y);
  const float a = clamp01(c.a);
  const float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  auto ch = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
  d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA};
}

// The pixel's alpha stays as it was, and sums beyond 1 are kept, so a later blur spreads the full
// brightness.
void addLight(Image& img, int x, int y, const Rgba& c) {
  if (!img.inside(x, y)) return;
  Rgba& d = img.at(x, y);
  d.r += c.r * c.a;
  d.g += c.g * c.a;
  d.b += c.b * c.a;
}

void fillDisc(Image& img, float cx, float cy, float radius, const Rgba& c, float soft) {
  const int x0 = static_cast<int>(std::floor(cx - radius - 1)), x1 = static_cast<int>(std::ceil(cx + radius + 1));
  const int y0 = static_cast<int>(std::floor(cy - radius - 1)), y1 = static_cast<int>(std::ceil(cy + radius + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // With radius 10 and soft 2, a pixel centre at distance 9 is half covered and one at 8 or
      // less fully. The floor of 0.01 keeps soft = 0 from dividing by zero and gives a hard edge.
      const float cover = clamp01((radius - d) / std::max(soft, 0.01f));
      if (cover > 0) blendOver(img, x, y, {c.r, c.g, c.b, c.a * cover});
    }
}

void addGlow(Image& img, float cx, float cy, float radius, const Rgba& c) {
  // At 2.5 radii the falloff is exp(-6.25), about 0.0019 and just under the cut-off below, so the
  // edge of the square does not show.
  const int reach = static_cast<int>(std::ceil(radius * 2.5f));
  const int ix = static_cast<int>(cx), iy = static_cast<int>(cy);
  const float inv = 1.0f / (radius * radius);
  for (int y = iy - reach; y <= iy + reach; ++y)
    for (int x = ix - reach; x <= ix + reach; ++x) {
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      const float k = std::exp(-(dx * dx + dy * dy) * inv);
      if (k > 0.002f) addLight(img, x, y, {c.r, c.g, c.b, c.a * k});
    }
}

void drawLine(Image& img, float x0, float y0, float x1, float y1, float width, const Rgba& c) {
  const float minX = std::min(x0, x1) - width - 1, maxX = std::max(x0, x1) + width + 1;
  const float minY = std::min(y0, y1) - width - 1, maxY = std::max(y0, y1) + width + 1;
  const float dx = x1 - x0, dy = y1 - y0;
  // The lower limit keeps the division defined when both ends coincide; the line then becomes a
  // round dot.
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
    for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // Position of the pixel's projection along the segment; clamping it to the ends gives round
      // caps.
      const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
      const float d = std::hypot(px - t * dx, py - t * dy);
      // A line of width 4 is full up to 1.5 from its axis, half at 2 and gone at 2.5.
      const float cover = clamp01(width * 0.5f + 0.5f - d);
      if (cover > 0) blendOver(img, x, y, {c.r, c.g, c.b, c.a * cover});
    }
}

void fillRect(Image& img, int x0, int y0, int x1, int y1, const Rgba& c) {
  for (int y = std::max(y0, 0); y < std::min(y1, img.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, img.width); ++x) blendOver(img, x, y, c);
}

// One box pass over a strided line of n values; wrap or clamp at the ends.
template <typename Get, typename Set>
static void boxLine(int n, int radius, bool wrap, Get get, Set set, std::vector<Rgba>& tmp) {
  // The line is copied first because set overwrites the values that later windows still have to
  // read.
  tmp.resize(n);
  for (int i = 0; i < n; ++i) tmp[i] = get(i);
  auto val = [&](int i) -> const Rgba& { return tmp[wrap ? wrapIndex(i, n) : std::clamp(i, 0, n - 1)]; };
  Rgba sum{0, 0, 0, 0};
  // The first window is centred on index 0. With clamping and radius 2 the end value counts three
  // times.
  for (int i = -radius; i <= radius; ++i)
    sum = {sum.r + val(i).r, sum.g + val(i).g, sum.b + val(i).b, sum.a + val(i).a};
  const float inv = 1.0f / (2 * radius + 1);
  for (int i = 0; i < n; ++i) {
    set(i, Rgba{sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv});
    // Moving the centre to i + 1 adds one value and drops one, so the cost does not grow with the
    // radius.
    const Rgba& in = val(i + radius + 1);
    const Rgba& out = val(i - radius);
    sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b, sum.a + in.a - out.a};
  }
}

void blur(Image& img, int radius, int passes, bool wrap) {
  if (radius <= 0) return;
  std::vector<Rgba> tmp;
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < img.height; ++y)
      boxLine(
          img.width, radius, wrap, [&](int i) { return img.at(i, y); }, [&](int i, const Rgba& v) { img.at(i, y) = v; },
          tmp);
    for (int x = 0; x < img.width; ++x)
      boxLine(
          img.height, radius, wrap, [&](int i) { return img.at(x, i); },
          [&](int i, const Rgba& v) { img.at(x, i) = v; }, tmp);
  }
}

// The mask travels in the red channel and must hold w * h values, since its size drives the
// indexing of the picture.
void blurMask(std::vector<float>& mask, int w, int h, int radius, int passes) {
  Image tmp(w, h);
  for (size_t i = 0; i < mask.size(); ++i) tmp.pixels[i] = {mask[i], 0, 0, 0};
  blur(tmp, radius, passes, false);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = tmp.pixels[i].r;
}

namespace {

// The two source pixels and the weight of the second for one output column or row.
struct Taps {
  int first, second;
  float t;
};

// The taps at the centres of n output pixels over a source of n0 pixels.
std::vector<Taps> resizeTaps(int n, int n0, bool wrap) {
  std::vector<Taps> taps(n);
  const float scale = static_cast<float>(n0) / n;
  for (int i = 0; i < n; ++i) {
    // Enlarging 2 pixels to 4 puts the first centre at -0.25: floor gives -1 with weight 0.75 for
    // pixel 0, and the index is then clamped to 0 or wrapped to 1.
    const float f = (i + 0.5f) * scale - 0.5f;
    const int i0 = static_cast<int>(std::floor(f));
    auto index = [&](int k) { return wrap ? wrapIndex(k, n0) : std::clamp(k, 0, n0 - 1); };
    taps[i] = {index(i0), index(i0 + 1), f - i0};
  }
  return taps;
}

}  // namespace

Image resized(const Image& src, int w, int h, bool wrap) {
  Image out(w, h);
  const std::vector<Taps> cols = resizeTaps(w, src.width, wrap), rows = resizeTaps(h, src.height, wrap);
  for (int y = 0; y < h; ++y) {
    const Taps& r = rows[y];
    for (int x = 0; x < w; ++x) {
      const Taps& c = cols[x];
      out.at(x, y) = mix(mix(src.at(c.first, r.first), src.at(c.second, r.first), c.t),
                         mix(src.at(c.first, r.second), src.at(c.second, r.second), c.t), r.t);
    }
  }
  return out;
}

// Needs 3 or 4 channels, as three are written unconditionally; with 3 the alpha is dropped.
std::vector<uint8_t> toBytes(const Image& img, int channels) {
  std::vector<uint8_t> out(static_cast<size_t>(img.width) * img.height * channels);
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    const Rgba& p = img.pixels[i];
    uint8_t* o = &out[i * channels];
    o[0] = unitToByte(p.r);
    o[1] = unitToByte(p.g);
    o[2] = unitToByte(p.b);
    if (channels == 4) o[3] = unitToByte(p.a);
  }
  return out;
}

}  // namespace contentgen::art
