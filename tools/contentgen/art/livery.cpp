/*
 * Defines the liveries and turns one into a function that colours hull points. hullPainter returns
 * a closure holding its own copies of the livery and features; for a point and normal it takes the
 * colour from basePaint and lays accent, glass and glow over it in that order, so later features
 * cover earlier ones. basePaint blends belly into hull colour by how far the face looks up, then
 * adds the pattern of the hull style. Pattern sizes follow the model's scale, so small and large
 * models carry similar detail.
 */
#include "art/livery.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"

namespace contentgen::art {

// The values follow the field order of Livery (style, hull, belly, accent, seam, glow, glass,
// panel, seed), so reordering those fields would silently swap colours here. The static is built
// on the first call and the reference stays valid afterwards.
const Livery& earthLivery() {
  static const Livery l{HullStyle::Plated,
                        rgb(0.66f, 0.70f, 0.77f),
                        rgb(0.40f, 0.44f, 0.52f),
                        rgb(0.18f, 0.38f, 0.95f),
                        rgb(0.25f, 0.28f, 0.34f),
                        rgb(0.55f, 0.80f, 1.00f),
                        rgb(0.10f, 0.22f, 0.45f),
                        0.42f,
                        11};
  return l;
}
const Livery& vudariianLivery() {
  static const Livery l{HullStyle::Organic,
                        rgb(0.38f, 0.78f, 0.42f),
                        rgb(0.16f, 0.40f, 0.28f),
                        rgb(0.25f, 0.95f, 0.85f),
                        rgb(0.08f, 0.26f, 0.16f),
                        rgb(0.45f, 1.00f, 0.90f),
                        rgb(0.10f, 0.45f, 0.40f),
                        0.55f,
                        23};
  return l;
}
const Livery& blackFaithLivery() {
  static const Livery l{HullStyle::Stealth,
                        rgb(0.20f, 0.20f, 0.23f),
                        rgb(0.09f, 0.09f, 0.11f),
                        rgb(0.95f, 0.76f, 0.22f),
                        rgb(0.70f, 0.54f, 0.16f),
                        rgb(1.00f, 0.85f, 0.35f),
                        rgb(0.55f, 0.42f, 0.10f),
                        0.9f,
                        37};
  return l;
}
const Livery& lordsLivery() {
  static const Livery l{HullStyle::Armoured,
                        rgb(0.78f, 0.22f, 0.14f),
                        rgb(0.36f, 0.10f, 0.08f),
                        rgb(1.00f, 0.55f, 0.12f),
                        rgb(0.16f, 0.06f, 0.05f),
                        rgb(1.00f, 0.62f, 0.20f),
                        rgb(1.00f, 0.45f, 0.10f),
                        0.45f,
                        41};
  return l;
}

namespace {

// Floor keeps the pattern running on below zero: -0.25 gives 0.75.
float fract(float v) { return v - std::floor(v); }

// Distance (in cells) to the nearest panel seam, with rows staggered like hull plating.
float seamDistance(float a, float b, float cell, uint32_t seed, float* cellTone) {
  const float row = std::floor(b / cell);
  // Shifting each row by its own hash keeps the joints of neighbouring rows from lining up.
  const float shift = hashUnit(static_cast<int>(row), 0, 0, seed) * cell;
  const float along = (a + shift) / (cell * 1.6f);
  const float col = std::floor(along);
  *cellTone = hashUnit(static_cast<int>(col), static_cast<int>(row), 1, seed);
  // Plates are 1.6 cells long, so the distance along a row is scaled back to cells before it is
  // compared with the one across: a fraction of 0.25 is 0.4 cells.
  const float da = std::min(fract(along), 1 - fract(along)) * 1.6f;
  const float db = std::min(fract(b / cell), 1 - fract(b / cell));
  return std::min(da, db);
}

// Two in-surface coordinates chosen by the face direction.
void surfaceAxes(Vec3 p, Vec3 n, float* a, float* b) {
  // Drops the axis the face looks along most, so the pattern is not stretched over it. Ties go to
  // z first, then x.
  if (std::fabs(n.z) >= std::fabs(n.x) && std::fabs(n.z) >= std::fabs(n.y)) {
    *a = p.x;
    *b = p.y;
  } else if (std::fabs(n.x) >= std::fabs(n.y)) {
    *a = p.z;
    *b = p.y;
  } else {
    *a = p.x;
    *b = p.z;
  }
}

Rgba basePaint(const Livery& l, Vec3 p, Vec3 n, float scale) {
  // Maps n.z from -1..1 to 0..1. A vertical side face gets 0.5, which the smoothstep turns into
  // about 62 percent hull colour.
  const float lift = clamp01(n.z * 0.5f + 0.5f);
  Rgba c = mix(l.belly, l.hull, smoothstep(0.15f, 0.75f, lift));
  float a, b;
  surfaceAxes(p, n, &a, &b);
  const float grime = fbm3(p.x * 1.3f / scale, p.y * 1.3f / scale, p.z * 1.3f / scale, l.seed, 4);
  float tone = 0;
  const float cell = l.panel * scale;
  switch (l.style) {
    case HullStyle::Plated: {
      // This call also fills tone, the plate's own brightness, which the next line needs.
      const float d = seamDistance(a, b, cell, l.seed, &tone);
      c = scaled(c, 0.9f + 0.16f * tone + 0.12f * (grime - 0.5f));
      // Within 0.02 cells of a seam the colour is 75 percent seam; from 0.06 on the plate is
      // unchanged.
      c = mix(mix(c, l.seam, 0.75f), c, smoothstep(0.02f, 0.06f, d));
      // A faint highlight just inside each seam reads as a bevelled plate edge.
      c = added(c, scaled(rgb(1, 1, 1), 0.08f * (1 - smoothstep(0.06f, 0.12f, d)) * smoothstep(0.02f, 0.06f, d)));
      break;
    }
    case HullStyle::Organic: {
      // Noise passes through 0.5 along winding curves, so its distance from 0.5 is near zero there
      // and draws the veins.
      const float vein =
          std::fabs(fbm3(p.x * 2.2f / scale, p.y * 1.1f / scale, p.z * 2.2f / scale, l.seed + 5, 4) - 0.5f);
      const float cellD = cellDistance3(p.x * 2.5f / scale, p.y * 1.6f / scale, p.z * 2.5f / scale, l.seed);
      c = scaled(c, 0.8f + 0.35f * grime);
      c = mix(c, l.seam, 0.55f * (1 - smoothstep(0.0f, 0.05f, vein)));
      c = mix(c, mix(c, l.accent, 0.35f), smoothstep(0.55f, 0.9f, cellD));
      // The glow band is half as wide as the dark one, so light shows in the core of a vein.
      c = added(c, scaled(l.glow, 0.12f * (1 - smoothstep(0.0f, 0.025f, vein))));
      break;
    }
    case HullStyle::Stealth: {
      const float d = seamDistance(a, b, cell * 1.3f, l.seed, &tone);
      c = scaled(c, 0.85f + 0.3f * tone + 0.2f * (grime - 0.5f));
      // Gold seams on black facets; a cool sheen by facing.
      c = added(c, scaled(rgb(0.10f, 0.12f, 0.20f), 0.5f * clamp01(n.z)));
      // Mixed in after the sheen, so the seams keep mostly their own colour.
      c = mix(mix(c, l.seam, 0.8f), c, smoothstep(0.008f, 0.022f, d));
      break;
    }
    case HullStyle::Armoured: {
      const float band = fract(p.y / (cell * 1.2f));
      // The smaller of the distances to a band edge and to a plate seam; the nested call sets tone
      // for the next line.
      const float d = std::min(std::min(band, 1 - band) * 1.2f, seamDistance(a, b, cell * 1.5f, l.seed, &tone));
      c = scaled(c, 0.8f + 0.3f * tone + 0.35f * (grime - 0.5f));
      // The accent grows over the last 30 percent of a band to at most 30 percent strength, before
      // the seam covers the edge.
      c = mix(c, mix(c, l.accent, 0.5f), smoothstep(0.7f, 1.0f, band) * 0.6f);
      c = mix(l.seam, c, smoothstep(0.025f, 0.07f, d));
      break;
    }
  }
  return c;
}

}  // namespace

// Gives a hard 0 or 1. With y from -3 to 3 and depth 0.1, faces pointing backwards (n.y below
// -0.55) glow where y is below -2.4. The limits are copied, so bounds need not outlive the
// function.
std::function<float(Vec3, Vec3)> tailGlow(const Bounds& bounds, float depth) {
  const float tail = bounds.min.y, reach = bounds.size().y * depth;
  return [tail, reach](Vec3 p, Vec3 n) { return n.y < -0.55f && p.y < tail + reach ? 1.0f : 0.0f; };
}

SurfacePainter hullPainter(const Livery& livery, const Bounds& bounds, HullFeatures features) {
  // A model 6 units long or wide has scale 1. The extent must not be zero, because basePaint
  // divides by the scale.
  const float scale = std::max(bounds.size().x, bounds.size().y) / 6.0f;
  return [=](Vec3 p, Vec3 n) {
    Rgba c = basePaint(livery, p, n, scale);
    // An unset feature is an empty function and is skipped. The factor 0.9 lets a little of the
    // hull pattern show through full accents.
    if (features.accent) c = mix(c, livery.accent, clamp01(features.accent(p, n)) * 0.9f);
    if (features.glass) {
      const float g = clamp01(features.glass(p, n));
      if (g > 0) {
        // Glass: dark tint with a sky reflection towards the front.
        const float sheen = smoothstep(0.2f, 1.0f, n.z) * (0.35f + 0.4f * hashUnit(0, 0, 0, livery.seed));
        c = mix(c, added(livery.glass, scaled(rgb(0.7f, 0.85f, 1.0f), sheen * 0.5f)), g);
      }
    }
    if (features.glow) {
      const float g = clamp01(features.glow(p, n));
      // The added white can lift channels above 1: a glow blue of 1.00 becomes 1.35.
      if (g > 0) c = mix(c, added(livery.glow, scaled(rgb(1, 1, 1), 0.35f)), g);
    }
    c.a = 1;
    return c;
  };
}

}  // namespace contentgen::art
