// The painters' noise and the world maps built from it: the Worley distance finds the nearest
// feature point whatever it skips, tiling noise repeats with its period, and the world maps,
// sampled more sparsely towards the poles, still close round without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "art/noise.h"
#include "art/planets.h"

namespace {

using namespace contentgen::art;

// Every feature point of the 27 cells around the point, none skipped.
float nearestFeatureByBruteForce(float x, float y, float z, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)),
            iz = static_cast<int>(std::floor(z));
  float best = 9;
  for (int cz = iz - 1; cz <= iz + 1; ++cz)
    for (int cy = iy - 1; cy <= iy + 1; ++cy)
      for (int cx = ix - 1; cx <= ix + 1; ++cx) {
        const float px = cx + hashUnit(cx, cy, cz, seed), py = cy + hashUnit(cx, cy, cz, seed + 1),
                    pz = cz + hashUnit(cx, cy, cz, seed + 2);
        best = std::fmin(best, (px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z));
      }
  return std::sqrt(best);
}

TEST(Noise, CellDistanceIsTheDistanceToTheNearestFeaturePoint) {
  // Points inside cells, on cell faces and corners, on both sides of zero.
  for (float x = -2.0f; x <= 2.0f; x += 0.25f)
    for (float y = -1.5f; y <= 1.5f; y += 0.375f)
      for (float z : {-1.0f, -0.1f, 0.0f, 0.5f, 0.99f, 3.3f}) {
        EXPECT_EQ(cellDistance3(x, y, z, 711), nearestFeatureByBruteForce(x, y, z, 711)) << x << " " << y << " " << z;
      }
}

TEST(Noise, TilingNoiseRepeatsWithItsPeriod) {
  for (int period : {4, 8, 6, 5})
    for (float x = -7.3f; x < 7.0f; x += 0.9f)
      for (float y = -3.1f; y < 3.0f; y += 0.7f) {
        // Shifting by the period moves the point by a rounding error at most.
        const float here = valueNoise2(x, y, 1201, period);
        EXPECT_NEAR(here, valueNoise2(x + period, y, 1201, period), 1e-5f) << period;
        EXPECT_NEAR(here, valueNoise2(x, y - period, 1201, period), 1e-5f) << period;
      }
}

TEST(WorldMaps, CloseRoundWithoutASeamAtEveryLatitude) {
  for (World w : {World::Moon, World::Desert}) {
    const Image map = worldMap(w, 256, 128);
    auto step = [&](int x0, int x1, int y) {
      const Rgba &a = map.at(x0, y), &b = map.at(x1, y);
      return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    };
    // The wrap from the last column to the first against a typical step between neighbours,
    // in the polar rows (sampled every few pixels) and over the whole map.
    for (int rows : {16, 128}) {
      double seam = 0, neighbours = 0;
      for (int y = 0; y < rows; ++y) {
        seam += step(map.width - 1, 0, y);
        for (int x = 0; x + 1 < map.width; ++x) neighbours += step(x, x + 1, y) / (map.width - 1);
      }
      EXPECT_LT(seam, 2 * neighbours) << static_cast<int>(w) << " over " << rows << " rows";
    }
  }
}

}  // namespace
