/*
 * Computes the colour and night light of a world for a direction on the unit sphere, with z
 * pointing north, and turns that into pictures. Both worldMap and drawWorldDisc go through
 * worldSurface, so a change to a world shows in the map and the disc alike. The map walks latitude
 * and longitude and bakes in a fixed day and night; the disc works back from each pixel to a point
 * of the sphere and lights it from a given direction. The stone and shield pictures are
 * independent of the worlds.
 */
#include "art/planets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/noise.h"

namespace contentgen::art {

namespace {

constexpr float kPi = 3.14159265f;

float ridged(Vec3 d, float f, uint32_t seed, int oct) {
  // Folds the noise at 0.5, so the crest value 1 lies along the lines where the noise crosses 0.5:
  // 0.5 gives 1, 0.7 gives 0.6.
  return 1 - std::fabs(2 * fbm3(d.x * f, d.y * f, d.z * f, seed, oct) - 1);
}
float fbmAt(Vec3 d, float f, uint32_t seed, int oct) { return fbm3(d.x * f, d.y * f, d.z * f, seed, oct); }

// Clouds with a little swirl: the lookup point is pushed by a low-frequency field.
float clouds(Vec3 d, uint32_t seed, float cover) {
  const Vec3 warp{fbmAt(d, 1.5f, seed + 1, 2) - 0.5f, fbmAt(d, 1.5f, seed + 2, 2) - 0.5f,
                  fbmAt(d, 1.5f, seed + 3, 2) - 0.5f};
  const Vec3 q = d + warp * 0.9f;
  const float lat = std::fabs(d.z);
  const float bands = 0.5f + 0.5f * std::sin(lat * 9.0f);
  // cover is the threshold: with 0.56 the sky is clear up to a density of 0.56 and fully overcast
  // from 0.78, so a larger cover means fewer clouds.
  return smoothstep(cover, cover + 0.22f, fbmAt(q, 3.0f, seed, 4) * 0.85f + 0.15f * bands);
}

Surface earth(Vec3 d) {
  const float h = fbmAt(d, 1.8f, 501, 5) + 0.08f * (fbmAt(d, 9.0f, 502, 2) - 0.5f);
  // This is the sine of the latitude, not an angle, and is the same for both hemispheres; 0.955
  // below is about 73 degrees.
  const float lat = std::fabs(d.z);
  Rgba c;
  float city = 0;
  if (h < 0.52f) {
    c = mix(rgb(0.02f, 0.07f, 0.25f), rgb(0.06f, 0.30f, 0.55f), smoothstep(0.40f, 0.52f, h));
  } else {
    // The second term dries the land most near lat 0.35, where it adds 0.28; it is 0 at the
    // equator and negative beyond 0.7.
    const float dry = fbmAt(d, 4.0f, 503, 3) + (0.35f - std::fabs(lat - 0.35f)) * 0.8f;
    c = mix(rgb(0.12f, 0.38f, 0.12f), rgb(0.62f, 0.52f, 0.30f), smoothstep(0.55f, 0.75f, dry));
    c = mix(c, rgb(0.45f, 0.40f, 0.35f), smoothstep(0.62f, 0.72f, h));
    // No lights beyond the polar circles, no ice far from the poles: skip their noise there.
    if (lat < 0.75f) city = smoothstep(0.72f, 0.85f, fbmAt(d, 22.0f, 507, 2)) * (1 - smoothstep(0.6f, 0.75f, lat));
  }
  // The noise can add at most 0.03, so below this limit the blend would be 0 anyway and its noise
  // need not be computed.
  if (lat + 0.03f > 0.955f)
    c = mix(c, rgb(0.92f, 0.95f, 1.0f), smoothstep(0.955f, 0.975f, lat + 0.03f * fbmAt(d, 6, 509, 2)));
  const float cl = clouds(d, 511, 0.56f);
  c = mix(c, rgb(0.97f, 0.98f, 1.0f), cl * 0.85f);
  return {c, city * (1 - cl)};
}

Surface vudariia(Vec3 d) {
  const float h = fbmAt(d, 2.2f, 601, 5);
  Rgba c;
  if (h < 0.5f) c = mix(rgb(0.05f, 0.22f, 0.16f), rgb(0.12f, 0.55f, 0.38f), smoothstep(0.36f, 0.5f, h));
  else
    c = mix(rgb(0.42f, 0.22f, 0.52f), rgb(0.78f, 0.62f, 0.88f),
            smoothstep(0.55f, 0.8f, h + 0.15f * ridged(d, 6, 603, 3)));
  const float cl = clouds(d, 607, 0.55f);
  c = mix(c, rgb(0.75f, 1.0f, 0.92f), cl * 0.75f);
  const float glow = h < 0.5f ? smoothstep(0.8f, 0.9f, fbmAt(d, 18, 609, 2)) : 0.0f;
  return {c, glow * (1 - cl)};
}

Surface moon(Vec3 d) {
  const float base = fbmAt(d, 3.0f, 701, 6);
  Rgba c = mix(rgb(0.36f, 0.36f, 0.38f), rgb(0.72f, 0.71f, 0.69f), base);
  c = mix(c, rgb(0.24f, 0.24f, 0.27f), smoothstep(0.55f, 0.62f, fbmAt(d, 1.3f, 703, 3)) * 0.8f);
  for (int s = 0; s < 2; ++s) {
    // Two sizes of crater: frequency 4 for the large ones, then 10.4 for the small.
    const float f = 4.0f * std::pow(2.6f, static_cast<float>(s));
    const float cd = cellDistance3(d.x * f, d.y * f, d.z * f, 711 + s);
    const float rim = smoothstep(0.18f, 0.26f, cd) * (1 - smoothstep(0.26f, 0.36f, cd));
    const float floor = 1 - smoothstep(0.14f, 0.22f, cd);
    // At cd = 0.26 the rim factor is 1 and the ground brightens to 1.35; within 0.14 only the
    // floor counts and it darkens to 0.75.
    c = scaled(c, 1 + 0.35f * rim - 0.25f * floor);
  }
  return {c, 0};
}

Surface desert(Vec3 d) {
  const float h = fbmAt(d, 2.0f, 801, 6);
  const float canyon = ridged(d, 4.0f, 803, 4);
  Rgba c = mix(rgb(0.45f, 0.16f, 0.07f), rgb(0.82f, 0.45f, 0.22f), h);
  c = mix(c, rgb(0.25f, 0.08f, 0.05f), smoothstep(0.86f, 0.96f, canyon) * 0.8f);
  c = mix(c, rgb(0.95f, 0.75f, 0.55f), smoothstep(0.62f, 0.8f, fbmAt(d, 5, 805, 3)) * 0.35f);
  c = mix(c, rgb(0.95f, 0.92f, 0.9f), smoothstep(0.88f, 0.93f, std::fabs(d.z)));
  const float dust = clouds(d, 807, 0.62f);
  c = mix(c, rgb(0.85f, 0.55f, 0.35f), dust * 0.5f);
  return {c, 0};
}

Surface station(Vec3 d, bool second) {
  const float lon = std::atan2(d.y, d.x), lat = std::asin(std::clamp(d.z, -1.0f, 1.0f));
  const float cols = second ? 48.0f : 64.0f, rows = second ? 24.0f : 32.0f;
  const float u = (lon / (2 * kPi) + 0.5f) * cols, v = (lat / kPi + 0.5f) * rows;
  const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
  const float fu = u - iu, fv = v - iv;
  // One random tone per panel decides its brightness and also, by thresholds further down, whether
  // it has windows or a beacon, so lit panels are among the brighter ones.
  const float tone = hashUnit(iu, iv, 0, second ? 903 : 901);
  const Rgba steel = second ? rgb(0.62f, 0.55f, 0.48f) : rgb(0.55f, 0.6f, 0.66f);
  Rgba c = scaled(steel, 0.7f + 0.45f * tone);
  const float seam = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
  c = scaled(c, 0.55f + 0.45f * smoothstep(0.02f, 0.08f, seam));
  // Trenches along latitude bands and an equatorial canal.
  const float trench = std::fabs(std::sin(lat * (second ? 5.0f : 7.0f)));
  c = mix(c, rgb(0.08f, 0.09f, 0.11f), (1 - smoothstep(0.03f, 0.07f, trench)) * 0.9f);
  if (second) c = mix(c, rgb(0.05f, 0.05f, 0.07f), 1 - smoothstep(0.05f, 0.08f, std::fabs(lat)));
  const float windows =
      (tone > 0.55f ? 1.0f : 0.0f) * (std::fabs(fu - 0.5f) < 0.3f && std::fabs(fv - 0.5f) < 0.08f ? 1.0f : 0.0f);
  // The comparison counts as 0 or 1: a panel with tone above 0.9 gets a full spot of radius 0.03,
  // fading out at 0.07.
  const float beacon = 1 - smoothstep(0.0f, 0.04f, std::hypot(fu - 0.5f, fv - 0.5f) - 0.03f * (tone > 0.9f));
  const Rgba lightCol = second ? rgb(1.0f, 0.78f, 0.4f) : rgb(0.6f, 0.85f, 1.0f);
  c = mix(c, lightCol, windows * 0.8f);
  c = mix(c, rgb(1, 0.3f, 0.2f), tone > 0.93f ? beacon : 0.0f);
  return {c, windows + (tone > 0.9f ? beacon : 0.0f)};
}

}  // namespace

Surface worldSurface(World w, Vec3 d) {
  switch (w) {
    case World::Earth: return earth(d);
    case World::Vudariia: return vudariia(d);
    case World::Moon: return moon(d);
    case World::Desert: return desert(d);
    case World::Spaceport: return station(d, false);
    case World::Spaceport2: return station(d, true);
  }
  return {};
}

Rgba atmosphereColour(World w) {
  switch (w) {
    case World::Earth: return rgb(0.35f, 0.6f, 1.0f);
    case World::Vudariia: return rgb(0.4f, 1.0f, 0.7f);
    case World::Moon: return rgb(0, 0, 0);
    case World::Desert: return rgb(1.0f, 0.55f, 0.3f);
    case World::Spaceport: return rgb(0.3f, 0.5f, 0.8f);
    case World::Spaceport2: return rgb(0.9f, 0.6f, 0.3f);
  }
  return {};
}

namespace {

// Pixels between surface samples along a map row. A row spans a circle of cos(lat) times the
// equator's, so towards the poles the noise worlds are sampled every 2, 4 or 8 pixels (never
// closer than at the equator) and filled in between. The stations' panels follow the map's
// own grid and are sampled at every pixel.
int surfaceStep(World w, float lat, int width) {
  if (w == World::Spaceport || w == World::Spaceport2) return 1;
  // With cos(lat) = 0.4 the step becomes 2 (0.8 of an equator pixel) and not 4 (1.6). The width
  // must be divisible by it, or the last gap in the row would differ from the others.
  int step = 1;
  while (step < 8 && (step * 2) * std::cos(lat) <= 1.0f && width % (step * 2) == 0) step *= 2;
  return step;
}

// One row of surface samples every `step` pixels, wrapping round at the row's end.
std::vector<Surface> surfaceRow(World w, float lat, int width, int step) {
  std::vector<Surface> samples(width / step);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Samples sit at the centre of pixel i * step, so worldMap can use them unblended at those
    // pixels.
    const float lon = 2 * kPi * (i * step + 0.5f) / width;
    samples[i] = worldSurface(w, {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)});
  }
  return samples;
}

}  // namespace

Image worldMap(World w, int width, int height) {
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    const float lat = kPi * (0.5f - (y + 0.5f) / height);
    const int step = surfaceStep(w, lat, width);
    const std::vector<Surface> samples = surfaceRow(w, lat, width, step);
    for (int x = 0; x < width; ++x) {
      const float lon = 2 * kPi * (x + 0.5f) / width;
      const Surface& a = samples[x / step];
      // The last gap blends towards the first sample, closing the seam at the map's edge: with
      // width 768 and step 8, x = 767 lies between samples 95 and 0 with t = 7/8.
      const Surface& b = samples[(x / step + 1) % samples.size()];
      const float t = static_cast<float>(x % step) / step;
      const Surface s = t == 0 ? a : Surface{mix(a.day, b.day, t), a.nightLight + (b.nightLight - a.nightLight) * t};
      // Day side over most longitudes, a dusk band, then night with its lights.
      const float day = 0.12f + 0.88f * smoothstep(-0.75f, -0.35f, std::cos(lon - 0.6f));
      const Rgba lit = scaled(s.day, day);
      // Lights grow as the day factor falls; at night day is 0.12, so they keep 0.79 of their
      // strength.
      img.at(x, y) = added(lit, scaled(rgb(1.0f, 0.8f, 0.45f), s.nightLight * (1 - day) * 0.9f));
    }
  }
  return img;
}

void drawWorldDisc(Image& img, World w, float cx, float cy, float radius, Vec3 light, float spinDegrees) {
  light = normalized(light);
  const float spin = spinDegrees * kPi / 180;
  const Rgba air = atmosphereColour(w);
  // The box reaches 15 percent past the limb, where the halo has fallen to about 1.5 percent and
  // its cut is hardly noticeable.
  const int x0 = std::max(0, static_cast<int>(cx - radius * 1.15f)),
            x1 = std::min(img.width - 1, static_cast<int>(cx + radius * 1.15f));
  const int y0 = std::max(0, static_cast<int>(cy - radius * 1.15f)),
            y1 = std::min(img.height - 1, static_cast<int>(cy + radius * 1.15f));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!img.inside(x, y)) continue;
      const float px = (x + 0.5f - cx) / radius, py = (cy - (y + 0.5f)) / radius;
      const float r2 = px * px + py * py;
      if (r2 >= 1.0f) {
        // Atmosphere halo beyond the limb, lit on the sunward side.
        const float r = std::sqrt(r2);
        const float sun = clamp01(0.3f + 0.9f * (px * light.x + py * light.y) / r);
        const float halo = std::exp(-(r - 1) * 28.0f) * sun;
        addLight(img, x, y, {air.r, air.g, air.b, halo * 0.9f});
        continue;
      }
      const Vec3 n{px, py, std::sqrt(1 - r2)};
      // Sphere frame: tilt a little, then turn by the spin about the world's axis.
      const Vec3 t{n.x, n.y * 0.92f + n.z * 0.39f, -n.y * 0.39f + n.z * 0.92f};
      // North is z for the surface functions but up is y in the picture, so t.y goes last.
      const Vec3 d{t.x * std::cos(spin) - t.z * std::sin(spin), t.x * std::sin(spin) + t.z * std::cos(spin), t.y};
      const Surface s = worldSurface(w, d);
      // Uses n, not d: the light is fixed in the picture and does not turn with the spin.
      const float lambert = dot(n, light);
      const float lit = smoothstep(-0.08f, 0.35f, lambert) * (0.35f + 0.65f * clamp01(lambert + 0.2f));
      Rgba c = scaled(s.day, 0.03f + lit);
      c = added(c, scaled(rgb(1.0f, 0.8f, 0.45f), s.nightLight * (1 - smoothstep(-0.1f, 0.1f, lambert))));
      const float rim = std::pow(1 - n.z, 3.0f) * clamp01(lambert + 0.35f);
      c = added(c, scaled(air, rim * 0.9f));
      // The outermost pixel inside the limb fades out to smooth the edge: with radius 100, r =
      // 0.995 gives 0.5.
      const float edge = clamp01((1 - std::sqrt(r2)) * radius);
      blendOver(img, x, y, {c.r, c.g, c.b, edge});
    }
}

Image stoneTexture(int size) {
  Image img(size, size);
  const int period = 8;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = static_cast<float>(x) / size * period, v = static_cast<float>(y) / size * period;
      const float base = fbm2(u, v, 1201, 6, period);
      // u * 16 runs to 128 across the picture, so the period is scaled by 16 as well to wrap at
      // the edge.
      const float grit = valueNoise2(u * 16, v * 16, 1203, period * 16);
      const float crack = std::fabs(fbm2(u * 0.7f + 3, v * 0.7f, 1205, 4, period) - 0.5f);
      Rgba c = mix(rgb(0.30f, 0.27f, 0.24f), rgb(0.62f, 0.58f, 0.52f), base);
      c = mix(c, rgb(0.45f, 0.36f, 0.28f),
              smoothstep(0.55f, 0.75f, fbm2(u * 0.5f, v * 0.5f, 1207, 3, period / 2)) * 0.5f);
      c = scaled(c, 0.85f + 0.3f * grit);
      c = mix(rgb(0.12f, 0.1f, 0.09f), c, smoothstep(0.0f, 0.025f, crack));
      img.at(x, y) = c;
    }
  return img;
}

Image shieldTexture(int size) {
  Image img(size, size);
  // A hexagonal lattice with bright edges, fading cells and a few hot cells.
  const float cell = size / 8.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float qx = x / cell, qy = y / (cell * 0.8660254f);
      const int row = static_cast<int>(std::floor(qy));
      const float sx = qx - (row % 2 ? 0.5f : 0.0f);
      float best = 9, second = 9;
      int bi = 0, bj = 0;
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) {
          const int j = row + dj, i = static_cast<int>(std::floor(sx)) + di;
          const float cxp = i + 0.5f + ((j % 2 + 2) % 2 ? 0.5f : 0.0f), cyp = (j + 0.5f);
          // Rows lie 0.866 of a cell apart, so the row difference is scaled back before measuring;
          // otherwise the hexagons would be stretched.
          const float dd = std::hypot(qx - cxp, (qy - cyp) * 0.8660254f);
          if (dd < best) {
            second = best;
            best = dd;
            bi = i;
            bj = j;
          } else if (dd < second) {
            second = dd;
          }
        }
      // On the border between two cells both centres are equally far, so the difference is 0 and
      // the edge is brightest; it is gone from 0.09.
      const float edge = 1 - smoothstep(0.0f, 0.09f, second - best);
      // Wraps the cell indices to 8 columns and 9 rows, negatives included: column -1 shares the
      // value of column 7.
      const float hot = hashUnit(((bi % 8) + 8) % 8, ((bj % 9) + 9) % 9, 0, 1301);
      const float fill = 0.12f + 0.25f * hot * hot;
      img.at(x, y) = added(scaled(rgb(0.25f, 0.55f, 1.0f), fill + edge * 0.9f), scaled(rgb(1, 1, 1), edge * 0.35f));
    }
  return img;
}

}  // namespace contentgen::art
