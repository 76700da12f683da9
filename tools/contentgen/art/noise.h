#pragma once
// Deterministic noise for the painters: integer hashing only, so every run and every
// machine gives the same bytes.
#include <cstdint>

namespace contentgen::art {

uint32_t hash32(uint32_t x);
uint32_t hash3(int x, int y, int z, uint32_t seed);
float hashUnit(int x, int y, int z, uint32_t seed);  // 0..1

// Value noise in 0..1 with smooth interpolation. A period > 0 makes the 2D noise tile
// with that many lattice cells (used by skies that scroll and wrap).
float valueNoise2(float x, float y, uint32_t seed, int period = 0);
float valueNoise3(float x, float y, float z, uint32_t seed);
// Fractal sums normalised to about 0..1; the period doubles with every octave.
float fbm2(float x, float y, uint32_t seed, int octaves, int period = 0);
float fbm3(float x, float y, float z, uint32_t seed, int octaves);
// Distance to the nearest random feature point in 3D (cells of size 1), 0..~1.
float cellDistance3(float x, float y, float z, uint32_t seed);

// A small linear congruential generator for placement decisions.
struct Random {
  uint32_t state;
  explicit Random(uint32_t seed) : state(hash32(seed) | 1u) {}
  uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return hash32(state);
  }
  float unit() { return (next() >> 8) * (1.0f / 16777216.0f); }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
};

}  // namespace contentgen::art
