/*
 * Turns short lists of numbers into meshes. Hulls and sweeps both become a row of rings with the
 * same number of sides, which a loft then skins; fins are flat plates turned upright, and rocks
 * start as an icosahedron. The builders keep no state and append to the caller's mesh, so a half
 * has to be finished before it is mirrored.
 */
#include "art/shapes.h"

#include <cmath>
#include <map>

#include "art/noise.h"

namespace contentgen::art {

void addHull(Mesh& mesh, const std::vector<Station>& stations, int sides, float exponent, bool smooth) {
  std::vector<Ring> rings;
  // Station stores cz before cx while the ring call takes cx first, so keep the fields named here.
  for (const Station& s : stations) rings.push_back(sectionRing(s.y, s.cx, s.cz, s.w, s.up, s.down, sides, exponent));
  addLoft(mesh, rings, smooth);
}

void addSweep(Mesh& mesh, const std::vector<Vec3>& path, const std::vector<float>& chord,
              const std::vector<float>& thick, Vec3 up, int sides, float exponent, bool smooth) {
  std::vector<Ring> rings;
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction at an inner point runs from the neighbour before to the neighbour after, which
    // mitres the bend; the end points use their one segment. chord and thick are read at every
    // index of path, so both need as many entries.
    const Vec3 a = path[i == 0 ? 0 : i - 1], b = path[i + 1 < path.size() ? i + 1 : i];
    const Vec3 t = normalized(b - a);
    // Ring axes u (across, the chord) and v (thickness) with u x v = t, so the ring turns
    // counter-clockwise about the sweep direction.
    Vec3 v = normalized(up - t * dot(up, t));
    // For a path along +x with up +z, v is +z and u is +y, so the chord lies fore and aft. A path
    // parallel to up would leave v without a direction.
    const Vec3 u = cross(v, t);
    rings.push_back(circleRing(path[i], u, v, chord[i] * 0.5f, thick[i] * 0.5f, sides, exponent));
  }
  addLoft(mesh, rings, smooth);
}

void addFin(Mesh& mesh, const std::vector<std::array<float, 2>>& outline, float x0, float halfThickness, float bevel) {
  Mesh fin;
  addPlate(fin, outline, -halfThickness, halfThickness, bevel);
  // The plate lies in x/y; turning it a quarter about y stands its x (height) up along z.
  transform(fin, axisRotation(1, -90), {x0, 0, 0});
  mesh.append(fin);
}

void addMirrored(Mesh& mesh, const Mesh& half) {
  mesh.append(half);
  mesh.append(mirroredX(half));
}

Mesh lumpySphere(float radius, int subdivisions, float roughness, uint32_t seed) {
  // Icosahedron, subdivided, pushed out by noise.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                         {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                       {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                       {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                       {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (Vec3& p : v) p = normalized(p);
  for (int s = 0; s < subdivisions; ++s) {
    // Keyed by the sorted corner pair, so the two triangles on an edge share one midpoint. Each
    // level turns a triangle into four: three levels give 20 * 64 = 1280.
    std::map<std::pair<int, int>, int> mid;
    auto middle = [&](int a, int b) {
      const auto key = std::minmax(a, b);
      auto it = mid.find(key);
      if (it != mid.end()) return it->second;
      v.push_back(normalized(v[a] + v[b]));
      return mid[key] = static_cast<int>(v.size()) - 1;
    };
    std::vector<std::array<int, 3>> next;
    for (const auto& tri : f) {
      const int a = middle(tri[0], tri[1]), b = middle(tri[1], tri[2]), c = middle(tri[2], tri[0]);
      // Corners follow the parent's turning order, so the four children keep its facing.
      next.push_back({tri[0], a, c});
      next.push_back({tri[1], b, a});
      next.push_back({tri[2], c, b});
      next.push_back({a, b, c});
    }
    f = next;
  }
  Mesh m;
  for (Vec3 p : v) {
    // Noise is sampled on the unit sphere, so radius scales the rock without changing its pattern
    // of lumps.
    const float big = fbm3(p.x * 1.2f, p.y * 1.2f, p.z * 1.2f, seed, 3) - 0.5f;
    const float small = fbm3(p.x * 4.0f, p.y * 4.0f, p.z * 4.0f, seed + 9, 3) - 0.5f;
    const float r = radius * (1 + roughness * (1.4f * big + 0.5f * small));
    // Squash along one axis so rocks are not balls.
    m.addVertex({p.x * r * 1.1f, p.y * r, p.z * r * 0.82f});
  }
  for (const auto& tri : f) m.addTriangle(tri[0], tri[1], tri[2]);
  return m;
}

}  // namespace contentgen::art
