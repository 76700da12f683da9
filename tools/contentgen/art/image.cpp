#include "art/image.h"

#include <algorithm>
#include <cmath>

namespace contentgen::art {

Rgba mix(const Rgba& x, const Rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba scaled(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Rgba added(const Rgba& x, const Rgba& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a}; }

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

Image::Image(int w, int h, Rgba fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

static int wrapIndex(int i, int n) {
  const int m = i % n;
  return m < 0 ? m + n : m;
}

Rgba Image::sample(float x, float y, bool wrap) const {
  const float fx = x - 0.5f, fy = y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  auto px = [&](int xi, int yi) -> const Rgba& {
    if (wrap) return at(wrapIndex(xi, width), wrapIndex(yi, height));
    return at(std::clamp(xi, 0, width - 1), std::clamp(yi, 0, height - 1));
  };
  return mix(mix(px(x0, y0), px(x0 + 1, y0), tx), mix(px(x0, y0 + 1), px(x0 + 1, y0 + 1), tx), ty);
}

void blendOver(Image& img, int x, int y, const Rgba& c) {
  if (!img.inside(x, y) || c.a <= 0) return;
  Rgba& d = img.at(x, y);
  const float a = clamp01(c.a);
  const float outA = a + d.a * (1 - a);
  if (outA <= 0) return;
  auto ch = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
  d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA};
}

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
      const float cover = clamp01((radius - d) / std::max(soft, 0.01f));
      if (cover > 0) blendOver(img, x, y, {c.r, c.g, c.b, c.a * cover});
    }
}

void addGlow(Image& img, float cx, float cy, float radius, const Rgba& c) {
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
  const float len2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
    for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
      const float px = x + 0.5f - x0, py = y + 0.5f - y0;
      const float t = std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f);
      const float d = std::hypot(px - t * dx, py - t * dy);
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
  tmp.resize(n);
  for (int i = 0; i < n; ++i) tmp[i] = get(i);
  auto val = [&](int i) -> const Rgba& { return tmp[wrap ? wrapIndex(i, n) : std::clamp(i, 0, n - 1)]; };
  Rgba sum{0, 0, 0, 0};
  for (int i = -radius; i <= radius; ++i) sum = {sum.r + val(i).r, sum.g + val(i).g, sum.b + val(i).b, sum.a + val(i).a};
  const float inv = 1.0f / (2 * radius + 1);
  for (int i = 0; i < n; ++i) {
    set(i, Rgba{sum.r * inv, sum.g * inv, sum.b * inv, sum.a * inv});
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
      boxLine(img.width, radius, wrap, [&](int i) { return img.at(i, y); }, [&](int i, const Rgba& v) { img.at(i, y) = v; }, tmp);
    for (int x = 0; x < img.width; ++x)
      boxLine(img.height, radius, wrap, [&](int i) { return img.at(x, i); }, [&](int i, const Rgba& v) { img.at(x, i) = v; }, tmp);
  }
}

void blurMask(std::vector<float>& mask, int w, int h, int radius, int passes) {
  Image tmp(w, h);
  for (size_t i = 0; i < mask.size(); ++i) tmp.pixels[i] = {mask[i], 0, 0, 0};
  blur(tmp, radius, passes, false);
  for (size_t i = 0; i < mask.size(); ++i) mask[i] = tmp.pixels[i].r;
}

Image resized(const Image& src, int w, int h, bool wrap) {
  Image out(w, h);
  const float sx = static_cast<float>(src.width) / w, sy = static_cast<float>(src.height) / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = src.sample((x + 0.5f) * sx, (y + 0.5f) * sy, wrap);
  return out;
}

std::vector<uint8_t> toBytes(const Image& img, int channels) {
  std::vector<uint8_t> out(static_cast<size_t>(img.width) * img.height * channels);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  for (size_t i = 0; i < img.pixels.size(); ++i) {
    const Rgba& p = img.pixels[i];
    uint8_t* o = &out[i * channels];
    o[0] = byte(p.r);
    o[1] = byte(p.g);
    o[2] = byte(p.b);
    if (channels == 4) o[3] = byte(p.a);
  }
  return out;
}

}  // namespace contentgen::art
