#pragma once
// Building blocks of the models, all in the play frame (x right, y nose, z top).
#include <array>
#include <vector>

#include "art/mesh.h"

namespace contentgen::art {

// One cross-section of a hull along y: half width w, heights above/below the centre line.
struct Station {
  float y, w, up, down;
  float cz = 0;  // centre height
  float cx = 0;  // centre offset across
};

// A hull lofted through stations ordered from tail to nose (increasing y).
void addHull(Mesh& mesh, const std::vector<Station>& stations, int sides, float exponent, bool smooth);
// A tube or fin swept along a path of points (at least two); width across the path is
// `chord` (along the given `across` direction), thickness `thick`, both tapering per point.
void addSweep(Mesh& mesh, const std::vector<Vec3>& path, const std::vector<float>& chord,
              const std::vector<float>& thick, Vec3 up, int sides, float exponent, bool smooth);
// A plate standing upright: outline given as (height, y) points, extruded across x around x0.
void addFin(Mesh& mesh, const std::vector<std::array<float, 2>>& outline, float x0, float halfThickness, float bevel);
// The same mesh again, mirrored to the other side.
void addMirrored(Mesh& mesh, const Mesh& half);
// A displaced sphere (rocks) of about the given radius.
Mesh lumpySphere(float radius, int subdivisions, float roughness, uint32_t seed);

}  // namespace contentgen::art
