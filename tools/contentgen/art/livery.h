#pragma once
// Hull painting shared by the ship and boss skins: each side's livery (colours and panel
// style) plus the features a model marks on itself (canopies, accents, engine glow).
#include <functional>

#include "art/geometry.h"
#include "art/image.h"
#include "art/mesh.h"

namespace contentgen::art {

enum class HullStyle {
  Plated,    // Earth: straight panel lines, grey-blue steel, blue trim
  Organic,   // Vudariian: veined, smooth, green with teal light
  Stealth,   // Black Faith: black facets with gold seams
  Armoured,  // Lords of Polis: heavy red plates with dark seams and orange heat
};

struct Livery {
  HullStyle style;
  Rgba hull, belly, accent, seam, glow, glass;
  float panel;  // panel size in model units
  uint32_t seed;
};

const Livery& earthLivery();
const Livery& vudariianLivery();
const Livery& blackFaithLivery();
const Livery& lordsLivery();

// Where a model wants more than plain hull; each returns a weight 0..1 for a point.
struct HullFeatures {
  std::function<float(Vec3, Vec3)> glass;   // canopies and windows
  std::function<float(Vec3, Vec3)> accent;  // side-colour markings
  std::function<float(Vec3, Vec3)> glow;    // engines and lights (drawn bright)
};

// The painter of a model: livery + features; bounds give the engine end and scale.
SurfacePainter hullPainter(const Livery& livery, const Bounds& bounds, HullFeatures features);

// Rear-facing faces near the tail: the usual engine exhaust glow.
std::function<float(Vec3, Vec3)> tailGlow(const Bounds& bounds, float depth);

}  // namespace contentgen::art
