/*
 * Paints small square sprites whose shape lives mostly in the alpha channel, as formulas evaluated
 * once per pixel. The public functions hand a lambda to radial, which turns a pixel into centred
 * coordinates and stores the colour it gets back. Calls share no state, and the picture depends on
 * the size alone.
 */
#include "art/sprites.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"

namespace contentgen::art {

namespace {

// Fills a sprite by a function of the centred coordinates (-1..1, y up).
template <typename F>
Image radial(int size, F f) {
  Image img(size, size, {1, 1, 1, 0});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples at pixel centres: at size 64, column 0 gives px = -0.984 and column 63 gives
      // +0.984, so the two halves mirror each other. Row 0 gets the largest py, which puts "up" at
      // the top of the picture.
      const float px = (x + 0.5f) / size * 2 - 1, py = 1 - (y + 0.5f) / size * 2;
      img.at(x, y) = f(px, py);
    }
  return img;
}

}  // namespace

Image glowSprite(int size) {
  return radial(size, [](float x, float y) {
    const float r = std::hypot(x, y);
    // The Gaussian is still about 0.007 at r = 1, so the smoothstep window brings it to zero there
    // and the square's border does not show.
    const float a = std::exp(-r * r * 5.0f) * (1 - smoothstep(0.85f, 1.0f, r));
    return Rgba{1, 1, 1, clamp01(a * 1.1f)};
  });
}

Image sparkSprite(int size) {
  return radial(size, [](float x, float y) {
    const float r = std::hypot(x, y);
    const float core = std::exp(-r * r * 30.0f), halo = std::exp(-r * r * 4.0f) * 0.45f;
    const float a = clamp01((core + halo) * (1 - smoothstep(0.85f, 1.0f, r)));
    return Rgba{1, 1, 1, a};
  });
}

Image targetSprite(int size) {
  return radial(size, [size](float x, float y) {
    // One pixel in centred units. Line widths below are multiples of it, so they keep their width
    // in pixels at any size.
    const float px = 2.0f / size;
    const float r = std::hypot(x, y);
    const float ring = clamp01(1 - std::fabs(r - 0.62f) / (px * 1.6f));
    const float inner = clamp01(1 - std::fabs(r - 0.2f) / (px * 1.2f)) * 0.8f;
    const float tick = (std::fabs(x) < px * 1.5f && std::fabs(y) > 0.4f && std::fabs(y) < 0.92f) ||
                               (std::fabs(y) < px * 1.5f && std::fabs(x) > 0.4f && std::fabs(x) < 0.92f)
                           ? 1.0f
                           : 0.0f;
    const float dot = r < px * 2 ? 1.0f : 0.0f;
    const float a = std::max({ring, inner, tick, dot});
    const float glow = std::exp(-std::pow((r - 0.62f) / 0.08f, 2.0f)) * 0.35f;
    return Rgba{0.55f + 0.45f * a, 1.0f, 0.6f + 0.4f * a, clamp01(a + glow)};
  });
}

Image boltSprite(int size) {
  return radial(size, [](float x, float y) {
    // Long along y, thin across x: a bolt that the shots turn to their heading.
    const float across = std::exp(-x * x * 60.0f), along = 1 - smoothstep(0.55f, 1.0f, std::fabs(y));
    const float halo = std::exp(-x * x * 8.0f) * (1 - smoothstep(0.3f, 1.0f, std::fabs(y))) * 0.4f;
    return Rgba{1, 1, 1, clamp01(across * along + halo)};
  });
}

Image arrowSprite(int size) {
  return radial(size, [size](float x, float y) {
    const float px = 2.0f / size;
    // Head: a triangle from the tip (0, 0.9) to the base at y = 0.1; shaft below it.
    const float head = (y < 0.9f && y > 0.1f) ? clamp01(((0.9f - y) * 0.8f - std::fabs(x)) / px) : 0.0f;
    // The shaft reaches up to 0.12, just past the head's base at 0.1, so no gap opens at the join.
    const float shaft = (y <= 0.12f && y > -0.85f) ? clamp01((0.22f - std::fabs(x)) / px) : 0.0f;
    const float body = std::max(head, shaft);
    // A dark outline two pixels wide around the body.
    const float headO = (y < 0.96f && y > 0.04f) ? clamp01(((0.96f - y) * 0.8f + 3 * px - std::fabs(x)) / px) : 0.0f;
    // Solid up to 2 px beyond the shaft's side and gone at 3 px, while the body itself fades out
    // at 0.22.
    const float shaftO = (y <= 0.14f && y > -0.92f) ? clamp01((0.22f + 3 * px - std::fabs(x)) / px) : 0.0f;
    const float outline = std::max(headO, shaftO);
    const float shade = 0.75f + 0.25f * clamp01(y + 0.5f);
    const Rgba fill{1.0f * shade, 0.92f * shade, 0.35f * shade, 1};
    Rgba c = mix(Rgba{0.05f, 0.05f, 0.05f, outline}, fill, body);
    c.a = std::max(body, outline * 0.85f);
    return c;
  });
}

Image ringSprite(int size) {
  return radial(size, [](float x, float y) {
    const float r = std::hypot(x, y);
    // At r = 0.78 the sum is about 1.21 and clamps to 1, which gives the ring a flat bright crest.
    const float a =
        std::exp(-std::pow((r - 0.78f) / 0.07f, 2.0f)) + 0.25f * std::exp(-std::pow((r - 0.7f) / 0.2f, 2.0f));
    return Rgba{1, 1, 1, clamp01(a * (1 - smoothstep(0.95f, 1.0f, r)))};
  });
}

Image smokeSprite(int size) {
  return radial(size, [](float x, float y) {
    const float r = std::hypot(x, y);
    const float n = fbm2(x * 2.5f + 7, y * 2.5f + 3, 1601, 5);
    // Noise shifts the radius as well as the opacity, so the outline turns ragged: n = 0.7 acts as
    // if the pixel were 0.1 further out, n = 0.3 as if it were 0.1 nearer.
    const float a = clamp01((1 - smoothstep(0.25f, 0.95f, r + (n - 0.5f) * 0.5f)) * (0.55f + 0.6f * n));
    return Rgba{1, 1, 1, a};
  });
}

}  // namespace contentgen::art
