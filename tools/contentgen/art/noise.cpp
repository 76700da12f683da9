/*
 * Builds repeatable noise by hashing integer lattice coordinates with a seed, so a value depends
 * on nothing but its arguments. The value noise blends the hashes at the corners of the cell
 * around a point, and the fractal sums add several layers of it at doubling frequency and halving
 * weight. The cell distance uses the same hash to place one point in each cell and looks for the
 * nearest.
 */
#include "art/noise.h"

#include <cmath>

namespace contentgen::art {

uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

uint32_t hash3(int x, int y, int z, uint32_t seed) {
  uint32_t h = hash32(static_cast<uint32_t>(x) * 0x9E3779B1U ^ seed);
  h = hash32(h ^ static_cast<uint32_t>(y) * 0x85EBCA77U);
  return hash32(h ^ static_cast<uint32_t>(z) * 0xC2B2AE3DU);
}

// Only the top 24 bits are kept because a float holds them exactly; the largest result is
// 16777215/16777216, so 1 is never reached.
float hashUnit(int x, int y, int z, uint32_t seed) { return (hash3(x, y, z, seed) >> 8) * (1.0f / 16777216.0f); }

// The slope is zero at t = 0 and t = 1, so neighbouring cells join without a visible crease;
// fade(0.5) is 0.5.
static float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

static int wrapCell(int i, int period) {
  if (period <= 0) return i;
  // The skies and textures tile with power-of-two periods: a mask spares the division.
  if ((period & (period - 1)) == 0) return i & (period - 1);
  const int m = i % period;
  return m < 0 ? m + period : m;
}

float valueNoise2(float x, float y, uint32_t seed, int period) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float tx = fade(x - fx), ty = fade(y - fy);
  const int x0 = wrapCell(ix, period), x1 = wrapCell(ix + 1, period);
  const int y0 = wrapCell(iy, period), y1 = wrapCell(iy + 1, period);
  const float v00 = hashUnit(x0, y0, 0, seed), v10 = hashUnit(x1, y0, 0, seed);
  const float v01 = hashUnit(x0, y1, 0, seed), v11 = hashUnit(x1, y1, 0, seed);
  const float a = v00 + (v10 - v00) * tx;
  const float b = v01 + (v11 - v01) * tx;
  return a + (b - a) * ty;
}

float valueNoise3(float x, float y, float z, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  const float tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
  auto v = [&](int dx, int dy, int dz) { return hashUnit(ix + dx, iy + dy, iz + dz, seed); };
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  const float x00 = lerp(v(0, 0, 0), v(1, 0, 0), tx), x10 = lerp(v(0, 1, 0), v(1, 1, 0), tx);
  const float x01 = lerp(v(0, 0, 1), v(1, 0, 1), tx), x11 = lerp(v(0, 1, 1), v(1, 1, 1), tx);
  return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

float fbm2(float x, float y, uint32_t seed, int octaves, int period) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise2(x, y, seed + o * 1013u, period);
    norm += amp;
    x *= 2;
    y *= 2;
    // The lattice gets twice as fine, so the wrap must double too for each octave to repeat over
    // the same distance; a period of 0 stays 0.
    period *= 2;
    amp *= 0.5f;
  }
  // Dividing by the summed weights (0.875 for three octaves) restores the range of a single
  // octave; at least one octave is needed, or this is 0 / 0.
  return sum / norm;
}

float fbm3(float x, float y, float z, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise3(x, y, z, seed + o * 1013u);
    norm += amp;
    // A small rotation between octaves hides the lattice.
    const float nx = x * 1.6f + z * 1.2f, nz = -x * 1.2f + z * 1.6f;
    // The pair (1.6, 1.2) has length 2, so this turn also doubles the frequency in x and z,
    // matching the factor on y.
    x = nx + 17.3f;
    y = y * 2.0f + 3.1f;
    z = nz;
    amp *= 0.5f;
  }
  return sum / norm;
}

// Squared distance from v to the unit interval [cell, cell + 1].
static float gapSquared(float v, int cell) {
  const float gap = v < cell ? cell - v : (v > cell + 1 ? v - (cell + 1) : 0.0f);
  return gap * gap;
}

float cellDistance3(float x, float y, float z, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
            iz = static_cast<int>(std::floor(z));
  // The own cell first: its point bounds the search, and a neighbour cell that lies wholly
  // farther away than the best point so far cannot hold a nearer one, so it is not hashed.
  static constexpr int kOrder[3] = {0, -1, 1};
  // Squared, like the distances in the loop; a point in the own cell is at most 3 away in this
  // measure, so the first cell always replaces the 9.
  float best = 9;
  for (int dz : kOrder)
    for (int dy : kOrder)
      for (int dx : kOrder) {
        const int cx = ix + dx, cy = iy + dy, cz = iz + dz;
        if (gapSquared(x, cx) + gapSquared(y, cy) + gapSquared(z, cz) >= best) continue;
        const float px = cx + hashUnit(cx, cy, cz, seed), py = cy + hashUnit(cx, cy, cz, seed + 1),
                    pz = cz + hashUnit(cx, cy, cz, seed + 2);
        const float d = (px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z);
        if (d < best) best = d;
      }
  return std::sqrt(best);
}

}  // namespace contentgen::art
