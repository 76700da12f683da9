/*
 * Builds each craft as a mesh of overlapping parts plus functions that score a surface point and
 * its normal for glass, accent and glow; the missile is a bare mesh. Parts on the centre line go
 * straight into the mesh, while side parts are collected in `half` and added together with their
 * mirror image. The feature functions know nothing of the parts and find them by position and
 * facing alone, so moving or resizing a part means checking the thresholds further down the same
 * function.
 */
#include "art/ships.h"

#include <algorithm>
#include <cmath>

#include "art/noise.h"
#include "art/shapes.h"

namespace contentgen::art {

namespace {

// Gives 1 for v from lo to hi and fades to 0 over `soft` outside each end, so a stripe is a little
// wider than its range: band(x, 1.75, 2.05) starts at 1.72 and ends at 2.08.
float band(float v, float lo, float hi, float soft = 0.03f) {
  return smoothstep(lo - soft, lo, v) * (1 - smoothstep(hi, hi + soft, v));
}

// Small round lights scattered on a surface: 1 inside a light, 0 elsewhere.
float lights(Vec3 p, float cell, float size, uint32_t seed, float density) {
  // Space is cut into cubes of side `cell`, each with one possible light at its centre. floor
  // rather than a plain cast keeps negative coordinates apart: -0.2 of a cell belongs to cell -1,
  // where a cast would give 0 and merge two cells.
  const float gx = std::floor(p.x / cell), gy = std::floor(p.y / cell), gz = std::floor(p.z / cell);
  const int ix = static_cast<int>(gx), iy = static_cast<int>(gy), iz = static_cast<int>(gz);
  if (hashUnit(ix, iy, iz, seed) > density) return 0;
  const Vec3 c{(gx + 0.5f) * cell, (gy + 0.5f) * cell, (gz + 0.5f) * cell};
  // Full brightness reaches 0.6 of size, then fades to 0 at size. Keep size under half of cell, or
  // the cell faces cut the light off: the pod uses 0.07 in cells of 0.35, well below 0.175.
  return 1 - smoothstep(size * 0.6f, size, length(p - c));
}

}  // namespace

// Body and canopy go into the mesh directly; the rest is built for +x and mirrored. Parts join by
// overlap, not by shared vertices: the rear of the wing root is at x = 0.5, inside the body's half
// width of 0.62 there.
Design earthFighter() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-3.0f, 0.50f, 0.32f, 0.28f},
           {-2.5f, 0.62f, 0.42f, 0.32f},
           {-0.6f, 0.70f, 0.48f, 0.34f},
           {1.0f, 0.55f, 0.40f, 0.28f},
           {2.2f, 0.30f, 0.22f, 0.15f},
           {3.0f, 0.04f, 0.04f, 0.03f}},
          8, 2.6f, false);
  // The fifth number of a station is cz, which lifts the canopy onto the body; a sixth, as in the
  // engines below, is cx.
  addHull(m,
          {{0.1f, 0.04f, 0.02f, 0.02f, 0.36f},
           {0.5f, 0.22f, 0.20f, 0.04f, 0.38f},
           {1.3f, 0.24f, 0.20f, 0.04f, 0.36f},
           {1.9f, 0.10f, 0.08f, 0.03f, 0.30f},
           {2.15f, 0.02f, 0.02f, 0.02f, 0.26f}},
          10, 2.0f, true);
  Mesh half;
  addPlate(half, {{0.5f, -2.5f}, {2.7f, -2.8f}, {2.8f, -2.2f}, {0.6f, 0.6f}}, -0.07f, 0.07f, 0.035f);
  addPlate(half, {{0.45f, 1.1f}, {1.05f, 0.9f}, {1.05f, 1.15f}, {0.45f, 1.7f}}, -0.035f, 0.035f, 0.015f);
  addHull(half,
          {{-3.0f, 0.25f, 0.25f, 0.25f, 0.02f, 0.95f},
           {-2.92f, 0.33f, 0.33f, 0.33f, 0.02f, 0.95f},
           {-1.2f, 0.33f, 0.33f, 0.33f, 0.02f, 0.95f},
           {-0.7f, 0.18f, 0.18f, 0.18f, 0.02f, 0.95f}},
          10, 2.0f, true);
  addHull(half,
          {{-2.6f, 0.06f, 0.06f, 0.06f, 0, 2.72f},
           {-0.7f, 0.06f, 0.06f, 0.06f, 0, 2.72f},
           {-0.5f, 0.03f, 0.03f, 0.03f, 0, 2.72f}},
          6, 2.0f, false);
  addFin(half, {{0.1f, -2.9f}, {0.8f, -3.1f}, {0.8f, -2.75f}, {0.1f, -1.9f}}, 0.95f, 0.035f, 0.015f);
  addMirrored(m, half);
  const Bounds b = boundsOf(m);
  d.features.glass = [](Vec3 p, Vec3) {
    return p.z > 0.42f && std::fabs(p.x) < 0.26f && p.y > 0.1f && p.y < 2.1f ? 1.0f : 0.0f;
  };
  d.features.accent = [](Vec3 p, Vec3 n) {
    const float wingStripe = band(std::fabs(p.x), 1.75f, 2.05f) * (n.z > 0.5f ? 1.0f : 0.0f);
    const float noseStripe = band(p.y, 1.55f, 1.75f, 0.02f) * (std::fabs(p.x) < 0.6f ? 1.0f : 0.0f);
    // 0.6 lies just above the canopy top at 0.38 + 0.20 = 0.58, so only the fins, which rise to
    // 0.8, pass.
    const float finTip = p.z > 0.6f ? 1.0f : 0.0f;
    return std::max({wingStripe, noseStripe, finTip});
  };
  d.features.glow = [tail = tailGlow(b, 0.05f)](Vec3 p, Vec3 n) {
    // The hypot term is the distance from the engine axis, at cx = 0.95 and cz = 0.02 in the
    // stations above. The mask is 1 within 0.18 and 0 from 0.26, just outside the rear rim of
    // 0.25.
    const float nozzle = tail(p, n) * (1 - smoothstep(0.18f, 0.26f, std::hypot(std::fabs(p.x) - 0.95f, p.z - 0.02f)));
    const float tipLight = std::fabs(p.x) > 2.6f && p.y > -0.75f ? 1.0f : 0.0f;
    return std::max(nozzle, tipLight);
  };
  return d;
}

// Starts from the finished fighter, whose mesh is already mirrored, so `half` may hold only the
// new parts. Glass and accent rules are inherited and apply to the additions too: the turret top
// at 0.45 + 0.26 = 0.71 passes the accent's z > 0.6 test.
Design earthGunship() {
  Design d = earthFighter();
  Mesh half;
  // Outer engine pods, armour blocks and a dorsal turret make the heavier sibling.
  addHull(half,
          {{-3.05f, 0.22f, 0.22f, 0.22f, -0.05f, 1.75f},
           {-2.95f, 0.3f, 0.3f, 0.3f, -0.05f, 1.75f},
           {-1.7f, 0.3f, 0.3f, 0.3f, -0.05f, 1.75f},
           {-1.3f, 0.15f, 0.15f, 0.15f, -0.05f, 1.75f}},
          10, 2.0f, true);
  addPlate(half, {{0.7f, -0.9f}, {1.4f, -1.2f}, {1.4f, 0.2f}, {0.7f, 0.6f}}, 0.05f, 0.22f, 0.05f);
  addHull(half,
          {{-0.4f, 0.05f, 0.05f, 0.05f, 0.3f, 0.35f},
           {1.6f, 0.05f, 0.05f, 0.05f, 0.3f, 0.35f},
           {1.75f, 0.03f, 0.03f, 0.03f, 0.3f, 0.35f}},
          6, 2.0f, false);
  addMirrored(d.mesh, half);
  addHull(d.mesh,
          {{-1.9f, 0.3f, 0.22f, 0.02f, 0.45f}, {-1.1f, 0.36f, 0.26f, 0.02f, 0.45f}, {-0.5f, 0.2f, 0.12f, 0.02f, 0.45f}},
          8, 3.0f, false);
  const Bounds b = boundsOf(d.mesh);
  // The old glow is copied first and the new function holds that copy. Reading d.features.glow
  // from inside the replacement would make it call itself.
  auto old = d.features.glow;
  d.features.glow = [old, tail = tailGlow(b, 0.05f)](Vec3 p, Vec3 n) {
    return std::max(old(p, n),
                    tail(p, n) * (1 - smoothstep(0.16f, 0.24f, std::hypot(std::fabs(p.x) - 1.75f, p.z + 0.05f))));
  };
  return d;
}

// The wing is one sweep rather than a plate, which lets it curve, taper and rise from z = 0 to
// 0.1. Its path, chord and thickness have six entries each; add or drop them together.
Design vudariianFighter() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-2.7f, 0.10f, 0.08f, 0.08f},
           {-2.4f, 0.42f, 0.30f, 0.26f},
           {-1.2f, 0.68f, 0.46f, 0.34f},
           {0.4f, 0.55f, 0.40f, 0.28f},
           {1.8f, 0.32f, 0.24f, 0.16f},
           {2.7f, 0.10f, 0.08f, 0.06f},
           {3.0f, 0.01f, 0.01f, 0.01f}},
          14, 2.0f, true);
  addHull(m,
          {{-0.6f, 0.02f, 0.02f, 0.02f, 0.38f},
           {-0.2f, 0.2f, 0.2f, 0.04f, 0.38f},
           {0.7f, 0.2f, 0.16f, 0.04f, 0.34f},
           {1.2f, 0.02f, 0.02f, 0.02f, 0.28f}},
          10, 2.0f, true);
  Mesh half;
  // Crescent wing: out, back, then curling forward to a point.
  addSweep(half,
           {{0.4f, -0.7f, 0},
            {1.2f, -1.3f, 0.02f},
            {2.0f, -1.2f, 0.05f},
            {2.55f, -0.4f, 0.08f},
            {2.7f, 0.5f, 0.1f},
            {2.6f, 1.3f, 0.1f}},
           {1.6f, 1.2f, 0.85f, 0.6f, 0.35f, 0.05f}, {0.28f, 0.22f, 0.16f, 0.12f, 0.08f, 0.02f}, {0, 0, 1}, 10, 2.0f,
           true);
  addHull(half,
          {{-2.2f, 0.05f, 0.05f, 0.05f, -0.02f, 0.62f},
           {-1.9f, 0.2f, 0.18f, 0.16f, -0.02f, 0.62f},
           {-1.0f, 0.24f, 0.2f, 0.18f, -0.02f, 0.62f},
           {-0.3f, 0.04f, 0.04f, 0.04f, -0.02f, 0.62f}},
          10, 2.0f, true);
  addMirrored(m, half);
  d.features.glass = [](Vec3 p, Vec3) { return p.z > 0.4f && p.y > -0.5f && p.y < 1.15f ? 1.0f : 0.0f; };
  d.features.accent = [](Vec3 p, Vec3 n) { return std::fabs(p.x) > 2.2f && n.z > 0 ? 0.6f : 0.0f; };
  d.features.glow = [](Vec3 p, Vec3 n) {
    const float pod = n.y < -0.4f && std::fabs(std::fabs(p.x) - 0.62f) < 0.2f && p.y < -1.85f ? 1.0f : 0.0f;
    const float wingTip = std::fabs(p.x) > 2.5f && p.y > 0.8f ? 1.0f : 0.0f;
    return std::max(pod, wingTip);
  };
  return d;
}

Design vudariianPod() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-2.5f, 0.10f, 0.1f, 0.1f},
           {-2.2f, 0.55f, 0.5f, 0.4f},
           {-1.0f, 0.95f, 0.82f, 0.62f},
           {0.5f, 0.85f, 0.72f, 0.55f},
           {1.7f, 0.55f, 0.45f, 0.36f},
           {2.6f, 0.2f, 0.16f, 0.14f},
           {3.0f, 0.02f, 0.02f, 0.02f}},
          16, 2.0f, true);
  Mesh half;
  addSweep(half, {{0.7f, -0.3f, 0}, {1.5f, -1.0f, -0.05f}, {2.3f, -2.0f, -0.1f}, {2.6f, -2.9f, -0.12f}},
           {1.4f, 1.0f, 0.55f, 0.05f}, {0.22f, 0.16f, 0.1f, 0.02f}, {0, 0, 1}, 10, 2.0f, true);
  addMirrored(m, half);
  // This path runs back and up with up = +z, so chord becomes the width across x and thick the
  // height: a blade 0.22 wide and about 1.2 tall at its root. It lies on the centre line and is
  // not mirrored.
  addSweep(m, {{0, -0.6f, 0.7f}, {0, -1.4f, 1.05f}, {0, -2.4f, 1.25f}, {0, -3.0f, 1.3f}}, {0.22f, 0.16f, 0.1f, 0.02f},
           {1.2f, 0.9f, 0.5f, 0.05f}, {0, 0, 1}, 10, 2.0f, true);
  d.features.glow = [](Vec3 p, Vec3 n) {
    const float eye = p.y > 1.9f && p.z > 0.05f && std::fabs(p.x) < 0.35f ? 1.0f : 0.0f;
    const float tail = n.y < -0.5f && p.y < -2.2f && std::fabs(p.x) < 0.4f ? 1.0f : 0.0f;
    // The scattered lights are added instead of taking the maximum, so a light inside the eye can
    // bring the result up to 1.8. They show on upward faces only.
    return std::max(eye, tail) + 0.8f * lights(p, 0.35f, 0.07f, 5, 0.18f) * (n.z > 0.3f ? 1.0f : 0.0f);
  };
  d.features.accent = [](Vec3 p, Vec3 n) { return std::fabs(p.x) > 1.4f && n.z > 0 ? 0.5f : 0.0f; };
  return d;
}

Design vudariianRay() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-3.6f, 0.04f, 0.04f, 0.04f},
           {-3.0f, 0.22f, 0.12f, 0.1f},
           {-2.3f, 1.3f, 0.3f, 0.2f},
           {-1.0f, 2.6f, 0.45f, 0.3f},
           {0.5f, 2.5f, 0.45f, 0.3f},
           {1.5f, 1.8f, 0.35f, 0.24f},
           {2.3f, 0.8f, 0.25f, 0.18f},
           {2.75f, 0.1f, 0.06f, 0.06f}},
          16, 2.0f, true);
  Mesh half;
  addSweep(half, {{0.9f, 1.7f, 0}, {1.0f, 2.4f, 0.02f}, {0.75f, 3.0f, 0.04f}}, {0.5f, 0.32f, 0.04f},
           {0.2f, 0.14f, 0.03f}, {0, 0, 1}, 8, 2.0f, true);
  addMirrored(m, half);
  addHull(m,
          {{-1.6f, 0.02f, 0.02f, 0.02f, 0.3f},
           {-1.0f, 0.35f, 0.35f, 0.04f, 0.3f},
           {0.9f, 0.3f, 0.3f, 0.04f, 0.3f},
           {1.6f, 0.02f, 0.02f, 0.02f, 0.25f}},
          12, 2.0f, true);
  d.features.glow = [](Vec3 p, Vec3 n) {
    const float spots = lights(p, 0.45f, 0.1f, 17, 0.3f) * (std::fabs(p.x) > 0.9f && n.z > 0.2f ? 1.0f : 0.0f);
    const float tail = p.y < -3.0f ? 1.0f : 0.0f;
    return std::max(spots, tail);
  };
  d.features.accent = [](Vec3 p, Vec3) { return band(std::fabs(p.x), 1.9f, 2.1f) * 0.7f; };
  // 0.55 clears the hull top at 0.45, leaving the dome, whose peak is 0.3 + 0.35 = 0.65.
  d.features.glass = [](Vec3 p, Vec3) { return p.z > 0.55f && p.y > -0.6f && p.y < 0.9f ? 0.8f : 0.0f; };
  return d;
}

Design blackFaithRaptor() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-2.8f, 0.45f, 0.25f, 0.18f},
           {-1.5f, 0.7f, 0.45f, 0.25f},
           {0.5f, 0.55f, 0.35f, 0.2f},
           {2.0f, 0.25f, 0.15f, 0.1f},
           {3.0f, 0.02f, 0.02f, 0.02f}},
          6, 1.0f, false);
  addHull(m, {{-0.3f, 0.02f, 0.02f, 0.02f, 0.3f}, {0.4f, 0.2f, 0.14f, 0.02f, 0.32f}, {1.5f, 0.02f, 0.02f, 0.02f, 0.2f}},
          6, 1.0f, false);
  Mesh half;
  addPlate(half, {{0.45f, -2.4f}, {1.4f, -2.3f}, {2.95f, 0.3f}, {2.85f, 0.95f}, {0.45f, -0.2f}}, -0.06f, 0.06f, 0.03f);
  addPlate(half, {{0.3f, 0.9f}, {1.05f, 0.65f}, {1.25f, 1.9f}}, -0.18f, -0.1f, 0.02f);
  addFin(half, {{0.05f, -2.7f}, {0.75f, -3.05f}, {0.9f, -2.75f}, {0.05f, -1.6f}}, 0.42f, 0.03f, 0.012f);
  addMirrored(m, half);
  d.features.glass = [](Vec3 p, Vec3) { return p.z > 0.33f && p.y > -0.25f && p.y < 1.45f ? 1.0f : 0.0f; };
  d.features.accent = [](Vec3 p, Vec3 n) {
    const float edge = band(std::fabs(p.x), 1.2f, 1.32f, 0.02f) * (n.z > 0.5f ? 1.0f : 0.0f);
    // The claw plates fill z from -0.18 to -0.1, so -0.09 takes in their whole thickness and
    // misses the wing, whose underside is at -0.06.
    const float claw = p.z < -0.09f && std::fabs(p.x) > 0.35f && p.y > 0.6f ? 1.0f : 0.0f;
    return std::max(edge, claw);
  };
  d.features.glow = [b = boundsOf(m)](Vec3 p, Vec3 n) {
    return n.y < -0.5f && p.y < b.min.y + 0.25f && std::fabs(p.x) < 0.55f && std::fabs(p.z) < 0.12f ? 1.0f : 0.0f;
  };
  return d;
}

Design lordsWasp() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-3.0f, 0.08f, 0.08f, 0.08f},
           {-2.6f, 0.45f, 0.42f, 0.35f},
           {-1.9f, 0.72f, 0.55f, 0.45f},
           {-1.2f, 0.6f, 0.5f, 0.4f},
           {-0.95f, 0.3f, 0.26f, 0.24f}},
          10, 2.4f, false);
  addHull(
      m,
      {{-1.05f, 0.3f, 0.26f, 0.24f}, {-0.7f, 0.62f, 0.5f, 0.4f}, {0.3f, 0.66f, 0.5f, 0.4f}, {0.9f, 0.35f, 0.3f, 0.26f}},
      10, 2.4f, false);
  addHull(m,
          {{0.8f, 0.3f, 0.26f, 0.24f},
           {1.2f, 0.55f, 0.42f, 0.34f},
           {1.9f, 0.5f, 0.36f, 0.3f},
           {2.4f, 0.2f, 0.16f, 0.14f},
           {2.5f, 0.02f, 0.02f, 0.02f}},
          10, 2.4f, false);
  Mesh half;
  addSweep(half, {{0.3f, 2.1f, -0.05f}, {0.55f, 2.7f, -0.05f}, {0.4f, 3.2f, -0.05f}, {0.15f, 3.45f, -0.05f}},
           {0.16f, 0.14f, 0.1f, 0.02f}, {0.14f, 0.12f, 0.08f, 0.02f}, {0, 0, 1}, 6, 2.0f, false);
  Mesh front, rear;
  addPlate(front, {{0.4f, -0.1f}, {2.9f, -1.0f}, {3.05f, -0.55f}, {0.4f, 0.5f}}, -0.03f, 0.03f, 0.015f);
  addPlate(rear, {{0.4f, -1.0f}, {2.3f, -2.3f}, {2.45f, -1.9f}, {0.4f, -0.55f}}, -0.03f, 0.03f, 0.015f);
  // A negative turn about y lifts the outer end: at x = 2.9 the front wing climbs 2.9 * sin 12 =
  // 0.60 above its root height of 0.25. The rear wing's +8 degrees lowers it instead, by 2.3 * sin
  // 8 = 0.32 near its tip, so the pairs spread apart. Both turns come before the mirror step,
  // which gives the other side the matching tilt.
  transform(front, axisRotation(1, -12), {0, 0, 0.25f});
  transform(rear, axisRotation(1, 8), {0, 0, 0.15f});
  half.append(front);
  half.append(rear);
  addMirrored(m, half);
  d.features.glow = [](Vec3 p, Vec3 n) {
    const float eyes = p.y > 1.75f && p.y < 2.2f && std::fabs(p.x) > 0.25f && n.y > 0 && p.z > 0.0f ? 1.0f : 0.0f;
    const float sting = p.y < -2.7f ? 1.0f : 0.0f;
    return std::max(eyes, sting);
  };
  d.features.accent = [](Vec3 p, Vec3 n) {
    const float wing = std::fabs(p.x) > 0.6f && std::fabs(p.z) > 0.05f && n.z > 0.5f
                           ? 0.35f + 0.4f * band(std::fabs(p.x), 2.0f, 2.3f)
                           : 0.0f;
    return wing;
  };
  return d;
}

Design lordsBeetle() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-3.0f, 1.1f, 0.45f, 0.35f},
           {-2.4f, 2.0f, 0.9f, 0.45f},
           {-0.6f, 2.45f, 1.1f, 0.5f},
           {1.0f, 2.2f, 1.0f, 0.45f},
           {2.1f, 1.4f, 0.75f, 0.38f},
           {2.8f, 0.6f, 0.35f, 0.25f},
           {3.0f, 0.2f, 0.1f, 0.1f}},
          12, 2.2f, false);
  // A spine ridge of armour plates down the back.
  addHull(m,
          {{-2.6f, 0.12f, 0.05f, 0.02f, 0.92f},
           {-1.8f, 0.35f, 0.25f, 0.02f, 1.05f},
           {0.4f, 0.35f, 0.3f, 0.02f, 1.12f},
           {1.8f, 0.2f, 0.18f, 0.02f, 0.95f},
           {2.3f, 0.05f, 0.04f, 0.02f, 0.8f}},
          6, 1.0f, false);
  Mesh half;
  addSweep(half, {{0.9f, 2.4f, 0.05f}, {1.15f, 3.1f, 0.05f}, {0.95f, 3.7f, 0.05f}, {0.45f, 4.0f, 0.05f}},
           {0.5f, 0.4f, 0.25f, 0.03f}, {0.3f, 0.26f, 0.18f, 0.03f}, {0, 0, 1}, 8, 2.0f, false);
  // The engine tubes stop at y = -1.8 at full width with no taper. That end is hidden, because the
  // shell there is wider and taller than the tubes.
  addHull(half,
          {{-3.15f, 0.3f, 0.3f, 0.3f, 0.1f, 0.85f},
           {-3.05f, 0.38f, 0.38f, 0.38f, 0.1f, 0.85f},
           {-1.8f, 0.38f, 0.38f, 0.38f, 0.1f, 0.85f}},
          10, 2.0f, false);
  addHull(half,
          {{-1.0f, 0.22f, 0.22f, 0.22f, -0.1f, 2.45f},
           {1.2f, 0.22f, 0.22f, 0.22f, -0.1f, 2.45f},
           {1.9f, 0.07f, 0.07f, 0.07f, -0.1f, 2.45f}},
          8, 2.0f, false);
  addMirrored(m, half);
  d.features.glow = [b = boundsOf(m)](Vec3 p, Vec3 n) {
    // 0.85 and 0.1 are the engine tubes' cx and cz; the 0.3 limit is less than their 0.38 radius,
    // so the rim stays dark.
    const float engines =
        n.y < -0.5f && p.y < -3.0f && std::hypot(std::fabs(p.x) - 0.85f, p.z - 0.1f) < 0.3f ? 1.0f : 0.0f;
    const float eyes = n.y > 0.3f && p.y > 2.7f && p.z > 0.1f && p.y < 3.05f ? 1.0f : 0.0f;
    return std::max(engines, eyes) +
           0.6f * lights(p, 0.5f, 0.06f, 77, 0.12f) * (n.z < -0.4f ? 1.0f : 0.0f) * (b.size().x > 0 ? 1.0f : 0.0f);
  };
  d.features.accent = [](Vec3 p, Vec3 n) { return (p.z > 0.9f && n.z > 0.3f) ? 0.3f : 0.0f; };
  return d;
}

Design motherShip() {
  Design d;
  Mesh& m = d.mesh;
  addHull(m,
          {{-3.0f, 0.6f, 0.25f, 0.2f},
           {-2.4f, 2.2f, 0.55f, 0.4f},
           {-1.2f, 3.0f, 0.75f, 0.5f},
           {0.4f, 2.9f, 0.75f, 0.5f},
           {1.7f, 2.2f, 0.6f, 0.42f},
           {2.6f, 1.0f, 0.4f, 0.3f},
           {3.0f, 0.15f, 0.1f, 0.1f}},
          20, 2.2f, true);
  addHull(m,
          {{-1.8f, 0.1f, 0.1f, 0.02f, 0.6f},
           {-1.2f, 0.9f, 0.55f, 0.04f, 0.6f},
           {0.4f, 1.0f, 0.6f, 0.04f, 0.6f},
           {1.3f, 0.6f, 0.35f, 0.04f, 0.55f},
           {1.7f, 0.05f, 0.05f, 0.02f, 0.5f}},
          16, 2.0f, true);
  Mesh half;
  addSweep(half, {{1.6f, -1.8f, 0}, {2.4f, -2.9f, 0}, {2.6f, -3.9f, 0}}, {1.4f, 0.9f, 0.08f}, {0.5f, 0.35f, 0.05f},
           {0, 0, 1}, 10, 2.0f, true);
  addMirrored(m, half);
  addSweep(m, {{0, -2.6f, 0}, {0, -3.6f, 0.05f}, {0, -4.3f, 0.1f}}, {1.2f, 0.7f, 0.05f}, {0.45f, 0.3f, 0.04f},
           {0, 0, 1}, 10, 2.0f, true);
  d.features.glow = [](Vec3 p, Vec3 n) {
    // Windows need a sloping face: the test drops flat tops, with n.z of 0.85 or more, as well as
    // upright sides and undersides, at 0.1 or less.
    const float windows = lights(p, 0.16f, 0.045f, 3, 0.35f) * (n.z > 0.1f && n.z < 0.85f ? 1.0f : 0.0f);
    // A circle seen from above, centred at (0, -0.4) because p.y + 0.4 is zero there. It is
    // painted on whatever upward face lies under it.
    const float ring = band(std::hypot(p.x, p.y + 0.4f), 2.2f, 2.28f, 0.01f) * (n.z > 0.5f ? 1.0f : 0.0f);
    const float core = p.z > 1.05f ? 1.0f : 0.0f;
    return std::max({windows, ring, core});
  };
  d.features.accent = [](Vec3 p, Vec3 n) { return n.z > 0.6f ? 0.25f * band(std::fabs(p.x), 1.3f, 1.5f) : 0.0f; };
  return d;
}

Design orbitalStation() {
  Design d;
  Mesh& m = d.mesh;
  addTorus(m, {0, 0, 0}, {0, 0, 1}, 2.6f, 0.34f, 40, 10);
  addTorus(m, {0, 0, 0.05f}, {0, 0, 1}, 1.55f, 0.12f, 28, 6);
  // Hub: a stack along z (rings counter-clockwise about +z).
  std::vector<Ring> hub;
  const float hz[] = {-0.9f, -0.6f, -0.3f, 0.3f, 0.55f, 0.9f, 1.2f};
  const float hr[] = {0.15f, 0.55f, 0.75f, 0.75f, 0.5f, 0.42f, 0.1f};
  // The hub is stacked by hand because addHull runs along y. With x and y as the ring axes, x
  // cross y is +z, which matches a stack that rises in z, so hz has to stay in increasing order.
  for (int i = 0; i < 7; ++i) hub.push_back(circleRing({0, 0, hz[i]}, {1, 0, 0}, {0, 1, 0}, hr[i], hr[i], 16));
  addLoft(m, hub, false);
  for (int k = 0; k < 4; ++k) {
    const float a = 3.14159265f * 0.5f * k + 0.785398f;
    const Vec3 dir{std::cos(a), std::sin(a), 0};
    // Spokes begin at 0.6, inside the hub's 0.75 radius, and end at 2.35, inside the ring tube
    // that starts at 2.6 - 0.34 = 2.26, so both ends are buried.
    addSweep(m, {dir * 0.6f, dir * 2.35f}, {0.22f, 0.22f}, {0.16f, 0.16f}, {0, 0, 1}, 6, 3.0f, false);
    addSweep(m, {dir * 2.9f, dir * 3.5f, dir * 3.55f}, {0.3f, 0.3f, 0.05f}, {0.12f, 0.12f, 0.05f}, {0, 0, 1}, 6, 3.0f,
             false);
  }
  d.features.glow = [](Vec3 p, Vec3 n) {
    const float r = std::hypot(p.x, p.y);
    // These limits bracket the big ring's tube, which spans 2.26 to 2.94 from the axis.
    const float ringLights = r > 2.2f && r < 3.0f ? lights(p, 0.14f, 0.045f, 8, 0.5f) : 0.0f;
    const float dock = r > 3.4f ? 1.0f : 0.0f;
    const float top = p.z > 1.1f ? 1.0f : 0.0f;
    return std::max({ringLights, dock, top}) * (n.z > -0.5f ? 1.0f : 0.6f);
  };
  d.features.accent = [](Vec3 p, Vec3) { return band(std::hypot(p.x, p.y), 1.4f, 1.7f) * 0.8f; };
  return d;
}

Design gravityEngine() {
  Design d;
  Mesh& m = d.mesh;
  // A spindle along y: the boss turns about this axis in play.
  addHull(m,
          {{-3.0f, 0.05f, 0.05f, 0.05f},
           {-2.4f, 0.35f, 0.35f, 0.35f},
           {-1.2f, 0.9f, 0.9f, 0.9f},
           {0.0f, 1.25f, 1.25f, 1.25f},
           {1.2f, 0.9f, 0.9f, 0.9f},
           {2.4f, 0.35f, 0.35f, 0.35f},
           {3.0f, 0.05f, 0.05f, 0.05f}},
          12, 2.0f, false);
  addTorus(m, {0, 0, 0}, {0, 1, 0}, 2.05f, 0.18f, 32, 8);
  addTorus(m, {0, -1.3f, 0}, {0, 1, 0}, 1.35f, 0.12f, 24, 6);
  addTorus(m, {0, 1.3f, 0}, {0, 1, 0}, 1.35f, 0.12f, 24, 6);
  // Six spikes at 60 degree steps in the x/z plane, starting inside the spindle's 1.25 radius.
  // Their up direction is y, which is at right angles to every spike.
  for (int k = 0; k < 6; ++k) {
    const float a = 3.14159265f / 3 * k;
    const Vec3 dir{std::cos(a), 0, std::sin(a)};
    addSweep(m, {dir * 1.1f, dir * 2.1f, dir * 2.7f}, {0.3f, 0.2f, 0.02f}, {0.3f, 0.2f, 0.02f}, {0, 1, 0}, 6, 2.0f,
             false);
  }
  d.features.glow = [](Vec3 p, Vec3) {
    const float r = std::hypot(p.x, p.z);
    const float seams = band(std::fabs(p.y), 0.55f, 0.62f, 0.02f) * (r < 1.3f ? 1.0f : 0.0f);
    const float ring = r > 1.9f && r < 2.2f && std::fabs(p.y) < 0.2f ? 0.8f : 0.0f;
    const float poles = std::fabs(p.y) > 2.6f ? 1.0f : 0.0f;
    return std::max({seams, ring, poles});
  };
  return d;
}

Design sunMachine() {
  Design d;
  Mesh& m = d.mesh;
  std::vector<Station> core;
  for (int i = 0; i <= 12; ++i) {
    // Thirteen stations in 15 degree steps from pole to pole make a ball of radius 1.4. At i = 3
    // the angle is -45 degrees, giving y = -0.99 and radius 0.99. y rises with i, as a hull needs.
    const float a = -1.5707963f + 3.14159265f * i / 12;
    // The cosine falls to about 0 at the poles; 0.03 stops the end rings from collapsing to a
    // point.
    const float r = std::max(std::cos(a) * 1.4f, 0.03f);
    core.push_back({std::sin(a) * 1.4f, r, r, r});
  }
  addHull(m, core, 18, 2.0f, true);
  addTorus(m, {0, 0, 0}, {0, 0, 1}, 2.15f, 0.2f, 40, 8);
  for (int k = 0; k < 12; ++k) {
    const float a = 3.14159265f / 6 * k;
    const Vec3 dir{std::cos(a), std::sin(a), 0};
    const float len = k % 2 ? 2.6f : 3.0f;
    addSweep(m, {dir * 1.3f, dir * 2.0f, dir * len}, {0.45f, 0.3f, 0.02f}, {0.2f, 0.14f, 0.02f}, {0, 0, 1}, 6, 1.0f,
             false);
  }
  d.features.glow = [](Vec3 p, Vec3) {
    const float r = length(p);
    const float heart = r < 1.45f ? 0.55f + 0.45f * fbm3(p.x * 3, p.y * 3, p.z * 3, 91, 4) : 0.0f;
    // 2.45 is outside the ring's edge of 2.35 and below the short rays' 2.6, so every ray gets a
    // bright tip.
    const float tips = std::hypot(p.x, p.y) > 2.45f ? 1.0f : 0.0f;
    return std::max(heart, tips);
  };
  d.features.accent = [](Vec3 p, Vec3) { return band(std::hypot(p.x, p.y), 1.95f, 2.4f) * 0.7f; };
  return d;
}

Mesh missileMesh() {
  Mesh m;
  addHull(m,
          {{-3.0f, 0.32f, 0.32f, 0.32f},
           {-2.6f, 0.42f, 0.42f, 0.42f},
           {1.6f, 0.42f, 0.42f, 0.42f},
           {2.5f, 0.3f, 0.3f, 0.3f},
           {3.0f, 0.03f, 0.03f, 0.03f}},
          8, 2.0f, false);
  Mesh half;
  addPlate(half, {{0.3f, -2.9f}, {1.3f, -3.1f}, {1.3f, -2.6f}, {0.3f, -1.6f}}, -0.05f, 0.05f, 0.02f);
  addMirrored(m, half);
  Mesh upright;
  addFin(upright, {{0.3f, -2.9f}, {1.3f, -3.1f}, {1.3f, -2.6f}, {0.3f, -1.6f}}, 0, 0.05f, 0.02f);
  Mesh down = upright;
  // A half turn about y sends +z to -z and gives the lower fin. A mirror in x would not do, as it
  // leaves an upright fin at x = 0 where it is.
  transform(down, axisRotation(1, 180));
  m.append(upright);
  m.append(down);
  return m;
}

}  // namespace contentgen::art
