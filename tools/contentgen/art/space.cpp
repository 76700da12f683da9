/*
 * Paints the backgrounds: square nebula skies that repeat, and one chart-style map for the
 * briefing. Smooth haze is computed at a quarter of the size and enlarged, then sharp stars and
 * lines go on at full size. The random choices come from fixed seeds, so the same arguments give
 * the same picture. In a sky, whatever crosses one edge has to come in at the opposite one, which
 * the noise periods and wrapped glows provide.
 */
#include "art/space.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"

namespace contentgen::art {

const NebulaPalette& skyPalette(int n) {
  static const NebulaPalette palettes[7] = {
      {rgb(0.01f, 0.01f, 0.04f), rgb(0.10f, 0.12f, 0.40f), rgb(0.55f, 0.45f, 0.95f), rgb(0.9f, 0.4f, 0.6f), 1401,
       0.55f},  // violet-blue
      {rgb(0.01f, 0.02f, 0.02f), rgb(0.05f, 0.30f, 0.28f), rgb(0.45f, 0.95f, 0.75f), rgb(0.2f, 0.5f, 0.9f), 1409,
       0.5f},  // teal
      {rgb(0.02f, 0.01f, 0.01f), rgb(0.40f, 0.10f, 0.06f), rgb(1.00f, 0.60f, 0.25f), rgb(0.9f, 0.2f, 0.3f), 1417,
       0.6f},  // ember
      {rgb(0.00f, 0.01f, 0.03f), rgb(0.05f, 0.18f, 0.42f), rgb(0.50f, 0.80f, 1.00f), rgb(0.95f, 0.95f, 1.0f), 1423,
       0.45f},  // ice blue
      {rgb(0.02f, 0.00f, 0.02f), rgb(0.35f, 0.05f, 0.30f), rgb(1.00f, 0.45f, 0.80f), rgb(0.4f, 0.2f, 0.9f), 1427,
       0.55f},  // magenta
      {rgb(0.01f, 0.01f, 0.02f), rgb(0.12f, 0.14f, 0.18f), rgb(0.55f, 0.60f, 0.70f), rgb(0.8f, 0.6f, 0.4f), 1433,
       0.35f},  // dark dust
      {rgb(0.02f, 0.01f, 0.00f), rgb(0.30f, 0.20f, 0.04f), rgb(1.00f, 0.85f, 0.40f), rgb(0.9f, 0.3f, 0.1f), 1439,
       0.6f},  // golden
  };
  // n counts from 1 and must not be lower, because % keeps the sign: 1 gives the first palette, 7
  // the last and 8 the first again.
  return palettes[(n - 1) % 7];
}

namespace {

// The nebula at a low resolution (it is smooth), tiling with `period` noise cells.
Image nebulaField(int size, const NebulaPalette& p) {
  Image img(size, size);
  // u and v run from 0 to 4 across the tile. Each tiling noise call passes the number of cells its
  // own scale covers: 2 for u * 0.5, 8 for u * 2. Change a scale and its period has to change with
  // it.
  const int period = 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / size * period, v = static_cast<float>(y) / size * period;
      // Domain warp gives the wispy, flowing look.
      const float wx = fbm2(u, v, p.seed + 1, 3, period), wy = fbm2(u + 5.2f, v + 1.3f, p.seed + 2, 3, period);
      const float wu = u + (wx - 0.5f) * 1.6f * period / 4, wv = v + (wy - 0.5f) * 1.6f * period / 4;
      const float cloud = fbm2(wu * 1.0f, wv * 1.0f, p.seed, 6, 0);
      // Wrapping lookups of warped points are not periodic; blend with an unwarped,
      // periodic field near the tile edges to keep the seams invisible.
      const float ex = std::min(u, period - u), ey = std::min(v, period - v);
      // 0 at the tile edge and 1 from 0.6 of a cell inward, so the periodic field is mixed in only
      // within a border of 0.6 / 4 = 15% of the tile.
      const float keep = smoothstep(0.0f, 0.6f, std::min(ex, ey));
      float n = cloud;
      if (keep < 1.0f) {
        const float plain = fbm2(u, v, p.seed, 6, period);
        n = plain + (cloud - plain) * keep;
      }
      // A higher density lowers the level at which clouds begin: 0.55 starts them at 0.35, while
      // 0.35 starts them at 0.55.
      const float dens = smoothstep(1.0f - p.density - 0.1f, 1.05f,
                                    n + 0.25f * (fbm2(u * 0.5f, v * 0.5f, p.seed + 3, 2, period / 2) - 0.5f));
      const float dust = fbm2(u * 2, v * 2, p.seed + 4, 4, period * 2);
      Rgba c = mix(p.deep, p.mid, dens);
      c = mix(c, p.bright, smoothstep(0.55f, 1.0f, dens) * 0.8f);
      c = mix(c, p.dust, smoothstep(0.6f, 0.85f, dust) * dens * 0.35f);
      c = scaled(c, 0.75f + 0.5f * smoothstep(0.3f, 0.7f, dust));
      img.at(x, y) = c;
    }
  return img;
}

// Draws the glow at up to nine places one tile apart, so the part that leaves one edge comes in at
// the other: a glow at x = 2 can also land at width + 2. Copies more than three radii outside the
// image are skipped.
void glowWrapped(Image& img, float cx, float cy, float radius, const Rgba& c) {
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox) {
      const float x = cx + ox * img.width, y = cy + oy * img.height;
      if (x < -radius * 3 || y < -radius * 3 || x > img.width + radius * 3 || y > img.height + radius * 3) continue;
      addGlow(img, x, y, radius, c);
    }
}

}  // namespace

void scatterStars(Image& img, uint32_t seed, int count, bool wrap, float brightness) {
  Random rnd(seed);
  // Each star draws x, y, m and tint in that order from one generator; an extra draw or a new
  // order would change every later star.
  for (int i = 0; i < count; ++i) {
    const float x = rnd.range(0, static_cast<float>(img.width)), y = rnd.range(0, static_cast<float>(img.height));
    const float m = rnd.unit();
    // The cube keeps large stars rare: m = 0.5 gives 0.65, m = 1 gives 2.05.
    const float size = 0.45f + 1.6f * m * m * m;
    const float tint = rnd.unit();
    Rgba c = tint < 0.3f ? rgb(0.75f, 0.85f, 1.0f) : tint < 0.8f ? rgb(1, 1, 1) : rgb(1.0f, 0.85f, 0.6f);
    c.a = brightness * (0.35f + 0.9f * m);
    if (wrap) glowWrapped(img, x, y, size, c);
    else addGlow(img, x, y, size, c);
    if (m > 0.93f) {
      // The brightest stars get a soft halo and a faint cross flare.
      Rgba halo = c;
      halo.a = 0.12f * brightness;
      if (wrap) glowWrapped(img, x, y, size * 5, halo);
      else addGlow(img, x, y, size * 5, halo);
      for (int k = -14; k <= 14; ++k) {
        const float f = 0.35f * brightness * (1 - std::fabs(k) / 15.0f);
        auto put = [&](float px, float py) {
          // Adding the width before the second % brings negative positions back inside: -3 in an
          // image 512 wide becomes 509.
          const int ix = ((static_cast<int>(px) % img.width) + img.width) % img.width;
          const int iy = ((static_cast<int>(py) % img.height) + img.height) % img.height;
          addLight(img, ix, iy, {c.r, c.g, c.b, f});
        };
        put(x + k, y);
        put(x, y + k);
      }
    }
  }
}

Image nebulaSky(int size, const NebulaPalette& palette) {
  Image sky = resized(nebulaField(size / 4, palette), size, size, true);
  Random rnd(palette.seed + 7);
  // A few glowing star clusters inside the nebula.
  for (int i = 0; i < 5; ++i) {
    const float x = rnd.range(0, static_cast<float>(size)), y = rnd.range(0, static_cast<float>(size));
    Rgba c = palette.bright;
    c.a = 0.12f;
    glowWrapped(sky, x, y, size * 0.06f, c);
  }
  // The star count follows the area, one per 700 pixels: a sky of 512 gets 374.
  scatterStars(sky, palette.seed + 11, size * size / 700, true);
  return sky;
}

Image briefingMap(int width, int height) {
  // The haze is smooth: paint it at a quarter of the size and enlarge it.
  Image haze(width / 4, height / 4);
  for (int y = 0; y < haze.height; ++y)
    for (int x = 0; x < haze.width; ++x) {
      const float u = static_cast<float>(x) / haze.width, v = static_cast<float>(y) / haze.height;
      const float n = fbm2(u * 4, v * 3, 1501, 5);
      Rgba c = mix(rgb(0.01f, 0.02f, 0.05f), rgb(0.05f, 0.10f, 0.20f), smoothstep(0.4f, 0.8f, n));
      c = added(c, scaled(rgb(0.1f, 0.05f, 0.15f), smoothstep(0.6f, 0.9f, fbm2(u * 2 + 4, v * 2, 1503, 4))));
      haze.at(x, y) = c;
    }
  Image img = resized(haze, width, height, false);
  scatterStars(img, 1505, width * height / 900, false, 0.6f);
  // Chart grid, range rings and a dimmed panel behind the briefing text on the left.
  for (int x = 0; x < width; x += 64)
    drawLine(img, static_cast<float>(x), 0, static_cast<float>(x), static_cast<float>(height), 1,
             {0.2f, 0.45f, 0.7f, 0.18f});
  for (int y = 0; y < height; y += 64)
    drawLine(img, 0, static_cast<float>(y), static_cast<float>(width), static_cast<float>(y), 1,
             {0.2f, 0.45f, 0.7f, 0.18f});
  const float cx = width * 0.78f, cy = height * 0.42f;
  for (int r = 1; r <= 5; ++r) {
    const float rad = r * 70.0f;
    // Each step of 2 degrees draws a line over just 1, so the rings come out dashed, with 180
    // dashes each.
    for (int k = 0; k < 360; k += 2) {
      const float a = k * 3.14159265f / 180, b = (k + 1) * 3.14159265f / 180;
      drawLine(img, cx + rad * std::cos(a), cy + rad * std::sin(a), cx + rad * std::cos(b), cy + rad * std::sin(b),
               1.2f, {0.3f, 0.7f, 1.0f, 0.22f});
    }
  }
  // The panel comes after the stars, grid and rings so that it dims them. At a width of 1024 it
  // ends at x = 593, while the largest ring reaches in to about 448.
  fillRect(img, 24, 24, static_cast<int>(width * 0.58f), height - 24, {0.0f, 0.02f, 0.05f, 0.55f});
  for (int x = 24; x < width * 0.58f; ++x) {
    blendOver(img, x, 24, {0.3f, 0.7f, 1.0f, 0.6f});
    // height - 25 is the last row the side lines below reach, so the frame closes.
    blendOver(img, x, height - 25, {0.3f, 0.7f, 1.0f, 0.6f});
  }
  for (int y = 24; y < height - 24; ++y) {
    blendOver(img, 24, y, {0.3f, 0.7f, 1.0f, 0.6f});
    blendOver(img, static_cast<int>(width * 0.58f), y, {0.3f, 0.7f, 1.0f, 0.6f});
  }
  return img;
}

}  // namespace contentgen::art
