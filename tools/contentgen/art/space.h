#pragma once
// Deep space: nebula skies that tile in both directions, star fields, and the briefing map.
#include <cstdint>

#include "art/image.h"

namespace contentgen::art {

struct NebulaPalette {
  Rgba deep, mid, bright, dust;
  uint32_t seed;
  float density;  // 0..1, how much of the sky the nebula covers
};
const NebulaPalette& skyPalette(int n);  // 1..7

// A sky of size x size pixels that wraps seamlessly when scrolled either way.
Image nebulaSky(int size, const NebulaPalette& palette);
// Stars over a picture; wrap keeps them tileable.
void scatterStars(Image& img, uint32_t seed, int count, bool wrap, float brightness = 1.0f);
// The briefing background: a dark tactical star chart.
Image briefingMap(int width, int height);

}  // namespace contentgen::art
