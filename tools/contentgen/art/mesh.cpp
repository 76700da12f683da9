/*
 * Builds triangle meshes by joining rings of points, maps their triangles onto a square skin,
 * paints that skin and stores the mesh as a one-frame MD2 file. The shape builders come down to
 * rings stitched into quads by addLoft or addLoop, and they only append to the Mesh, so indices
 * handed out earlier stay valid. Unwrapping then fills skinCoords and the triangles' uv indices,
 * which bakeSkin and writeMd2 both read, so it has to come before either. Baking hands the painter
 * positions as they stand in the mesh, so any resizing that the painter doesn't know about belongs
 * after it. readMd2 reverses the writer's axis swap and returns rest-frame positions.
 */
#include "art/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "art/image_io.h"

namespace contentgen::art {

int Mesh::addVertex(Vec3 p) {
  positions.push_back(p);
  return static_cast<int>(positions.size()) - 1;
}

// The uv indices are placeholders until an unwrap function or the caller replaces them; on a mesh
// without skinCoords even index 0 refers to nothing.
void Mesh::addTriangle(int a, int b, int c) { triangles.push_back({{a, b, c}, {0, 0, 0}}); }

void Mesh::append(const Mesh& other) {
  // Both bases are taken before the inserts, while the sizes still count only this mesh's own
  // entries. With 10 positions present, the other mesh's corner 2 becomes 12.
  const int vBase = static_cast<int>(positions.size()), tBase = static_cast<int>(skinCoords.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  skinCoords.insert(skinCoords.end(), other.skinCoords.begin(), other.skinCoords.end());
  for (Triangle t : other.triangles) {
    for (int k = 0; k < 3; ++k) {
      t.v[k] += vBase;
      t.uv[k] += tBase;
    }
    triangles.push_back(t);
  }
}

// The ring must not be empty, as the sum is divided by its size.
static Vec3 centroid(const Ring& ring) {
  Vec3 c;
  for (Vec3 p : ring) c = c + p;
  return c * (1.0f / static_cast<float>(ring.size()));
}

void addLoft(Mesh& mesh, const std::vector<Ring>& rings, bool smooth, bool capStart, bool capEnd) {
  // The first ring sets the point count for the whole loft, so rings must not be empty and every
  // ring needs at least n points.
  const size_t n = rings.front().size();
  std::vector<std::vector<int>> ids;
  if (smooth)
    for (const Ring& r : rings) {
      ids.emplace_back();
      for (Vec3 p : r) ids.back().push_back(mesh.addVertex(p));
    }
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (size_t j = 0; j < n; ++j) {
      // The last point of a ring connects back to its first, closing the tube.
      const size_t k = (j + 1) % n;
      int p0, p1, q0, q1;
      if (smooth) {
        p0 = ids[i][j], p1 = ids[i][k], q0 = ids[i + 1][j], q1 = ids[i + 1][k];
      } else {
        p0 = mesh.addVertex(rings[i][j]), p1 = mesh.addVertex(rings[i][k]);
        q0 = mesh.addVertex(rings[i + 1][j]), q1 = mesh.addVertex(rings[i + 1][k]);
      }
      // With p running counter-clockwise about the loft direction and q the next ring along it,
      // this corner order makes both triangles face outward. Rings listed the other way round
      // would turn the surface inside out.
      mesh.addTriangle(p0, p1, q1);
      mesh.addTriangle(p0, q1, q0);
    }
  // A cap adds its own copies of the rim points even in a smooth loft, so averaged normals don't
  // blend the flat end into the sides. The start cap faces against the loft direction and
  // therefore runs its fan backwards.
  auto cap = [&](const Ring& ring, bool facingBack) {
    const int c = mesh.addVertex(centroid(ring));
    std::vector<int> r;
    for (Vec3 p : ring) r.push_back(mesh.addVertex(p));
    for (size_t j = 0; j < n; ++j) {
      const size_t k = (j + 1) % n;
      if (facingBack) mesh.addTriangle(c, r[k], r[j]);
      else mesh.addTriangle(c, r[j], r[k]);
    }
  };
  if (capStart) cap(rings.front(), true);
  if (capEnd) cap(rings.back(), false);
}

void addLoop(Mesh& mesh, const std::vector<Ring>& rings) {
  const size_t n = rings.front().size(), m = rings.size();
  std::vector<std::vector<int>> ids;
  for (const Ring& r : rings) {
    ids.emplace_back();
    for (Vec3 p : r) ids.back().push_back(mesh.addVertex(p));
  }
  for (size_t i = 0; i < m; ++i)
    for (size_t j = 0; j < n; ++j) {
      // Both indices wrap: j closes each ring and i closes the path, so m rings of n points give 2
      // * m * n triangles and no open ends.
      const size_t k = (j + 1) % n, i2 = (i + 1) % m;
      mesh.addTriangle(ids[i][j], ids[i][k], ids[i2][k]);
      mesh.addTriangle(ids[i][j], ids[i2][k], ids[i2][j]);
    }
}

void addTorus(Mesh& mesh, Vec3 centre, Vec3 axis, float R, float r, int segments, int sides) {
  axis = normalized(axis);
  // The cross product with a helper nearly parallel to the axis would be close to zero and have no
  // usable direction, so y takes over from x once the axis leans strongly along x.
  const Vec3 helper = std::fabs(axis.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = normalized(cross(helper, axis)), v = cross(axis, u);
  std::vector<Ring> rings;
  for (int i = 0; i < segments; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * i / segments;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    // The tangent is the derivative of radial by the angle, the direction in which the rings
    // advance. Using radial and tangent x radial as the ring's axes makes it run counter-clockwise
    // about that direction, which addLoop needs for outward faces.
    const Vec3 radial = u * c + v * s, tangent = v * c - u * s;
    rings.push_back(circleRing(centre + radial * R, radial, cross(tangent, radial), r, r, sides));
  }
  addLoop(mesh, rings);
}

// The outline moved inward by d along each corner's mitred bisector.
static std::vector<std::array<float, 2>> insetOutline(const std::vector<std::array<float, 2>>& poly, float d) {
  const size_t n = poly.size();
  std::vector<std::array<float, 2>> out(n);
  for (size_t i = 0; i < n; ++i) {
    const auto& a = poly[(i + n - 1) % n];
    const auto& b = poly[i];
    const auto& c = poly[(i + 1) % n];
    // Dividing by the edge length means neighbouring outline points must differ.
    auto inward = [](const std::array<float, 2>& p, const std::array<float, 2>& q) {
      const float ex = q[0] - p[0], ey = q[1] - p[1], l = std::hypot(ex, ey);
      return std::array<float, 2>{-ey / l, ex / l};  // left of a counter-clockwise edge
    };
    const auto n1 = inward(a, b), n2 = inward(b, c);
    float mx = n1[0] + n2[0], my = n1[1] + n2[1];
    const float ml = std::hypot(mx, my);
    mx /= ml;
    my /= ml;
    // This is the cosine of half the turn between the two edges; dividing by it moves both edges
    // inward by exactly d. At a right angle it is 0.707, so the corner travels 1.41 * d. The floor
    // of 0.3 limits the travel at sharp corners to about 3.3 * d.
    const float cosHalf = std::max(mx * n1[0] + my * n1[1], 0.3f);
    out[i] = {b[0] + mx * d / cosHalf, b[1] + my * d / cosHalf};
  }
  return out;
}

void addPlate(Mesh& mesh, std::vector<std::array<float, 2>> outline, float zBottom, float zTop, float bevel) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& p = outline[i];
    const auto& q = outline[(i + 1) % outline.size()];
    area += p[0] * q[1] - q[0] * p[1];
  }
  // The sum is twice the signed area and is negative for a clockwise outline. insetOutline and the
  // loft both rely on counter-clockwise order: otherwise the bevel would grow outward and the
  // faces would point inward.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  // Limiting the bevel to 45% of the thickness keeps the two full-size rings in order. A plate 1
  // thick with a bevel of 0.8 gets 0.45, leaving a wall from 0.45 to 0.55.
  const float b = std::min(bevel, (zTop - zBottom) * 0.45f);
  const auto inner = insetOutline(outline, b);
  auto ring = [](const std::vector<std::array<float, 2>>& poly, float z) {
    Ring r;
    for (const auto& p : poly) r.push_back({p[0], p[1], z});
    return r;
  };
  std::vector<Ring> rings;
  // Without a bevel the inner rings would coincide with the outer ones and produce quads of no
  // area, so they are left out.
  if (b > 0) rings.push_back(ring(inner, zBottom));
  rings.push_back(ring(outline, zBottom + b));
  rings.push_back(ring(outline, zTop - b));
  if (b > 0) rings.push_back(ring(inner, zTop));
  // A hard loft keeps the chamfer edges crisp, and its default caps close the bottom and top.
  addLoft(mesh, rings, false);
}

Ring sectionRing(float y, float cx, float cz, float w, float up, float down, int n, float exponent) {
  Ring r;
  for (int i = 0; i < n; ++i) {
    // Counter-clockwise about +y: from +x towards -z (right-hand rule around y is z -> x).
    const double a = 2.0 * 3.14159265358979323846 * i / n;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    // Raising the magnitude to 2 / exponent and restoring the sign gives a superellipse. At 45
    // degrees exponent 2 leaves 0.707, while exponent 4 gives 0.841 and pushes the corner outward.
    auto shape = [&](float v) { return std::copysign(std::pow(std::fabs(v), 2.0f / exponent), v); };
    const float sx = shape(c), sz = shape(s);
    // Positive sz lies below the centre, because it is subtracted from cz, so that half uses down
    // and the other half up.
    r.push_back({cx + w * sx, y, cz - (sz > 0 ? down : up) * sz});
  }
  return r;
}

// Points run counter-clockwise about axisU x axisV, so that product has to point along the loft
// for the faces to come out right.
Ring circleRing(Vec3 centre, Vec3 axisU, Vec3 axisV, float ru, float rv, int n, float exponent) {
  Ring r;
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * i / n;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    auto shape = [&](float v) { return std::copysign(std::pow(std::fabs(v), 2.0f / exponent), v); };
    r.push_back(centre + axisU * (ru * shape(c)) + axisV * (rv * shape(s)));
  }
  return r;
}

Mesh mirroredX(const Mesh& mesh) {
  Mesh m = mesh;
  for (Vec3& p : m.positions) p.x = -p.x;
  for (Triangle& t : m.triangles) {
    // Negating x reverses every triangle's winding, and swapping two corners restores it. The uv
    // indices swap along with them so that each corner keeps its own skin coordinate.
    std::swap(t.v[1], t.v[2]);
    std::swap(t.uv[1], t.uv[2]);
  }
  return m;
}

// Winding is left alone, so a matrix that mirrors would turn the faces inward; mirroredX handles
// that case.
void transform(Mesh& mesh, const Mat3& m, Vec3 offset) {
  for (Vec3& p : mesh.positions) p = m * p + offset;
}

// The starting limits are inverted, so the first point sets both min and max. A mesh without
// positions keeps the inverted limits.
void Bounds::add(Vec3 p) {
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Bounds boundsOf(const Mesh& mesh) {
  Bounds b;
  for (Vec3 p : mesh.positions) b.add(p);
  return b;
}

namespace {

// Atlas regions in 0..1 skin units (u0, v0, u1, v1; v from the top row), with a margin.
enum Region { Top, Bottom, Side, Front, Back };
// Rows must stay in the order of Region, whose values index them. Together with kSwatch they fill
// the whole skin without overlapping.
constexpr float kRegions[5][4] = {
    {0.00f, 0.00f, 0.50f, 1.00f},  // top view: x across, nose up
    {0.50f, 0.00f, 0.75f, 0.75f},  // bottom view
    {0.75f, 0.00f, 1.00f, 0.75f},  // side view: z across, nose up (both sides share it)
    {0.50f, 0.75f, 0.70f, 1.00f},  // front view: x across, z up
    {0.70f, 0.75f, 0.90f, 1.00f},  // back view
};
constexpr std::array<float, 4> kSwatch{0.90f, 0.75f, 1.00f, 1.00f};

Vec3 faceNormal(const Mesh& m, const Triangle& t) {
  return normalized(cross(m.positions[t.v[1]] - m.positions[t.v[0]], m.positions[t.v[2]] - m.positions[t.v[0]]));
}

Region regionOf(Vec3 n) {
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  // The factor 0.8 favours the top and bottom views, which win until another component exceeds
  // 1.25 times z. A normal of (0.75, 0, 0.66) goes to Top although x is larger, since 0.66 is at
  // least 0.6.
  if (az >= ax * 0.8f && az >= ay * 0.8f) return n.z > 0 ? Top : Bottom;
  if (ax >= ay) return Side;
  return n.y > 0 ? Front : Back;
}

// Position within a region as 0..1 of its rectangle.
std::array<float, 2> regionPoint(Region r, Vec3 p, const Bounds& b) {
  const Vec3 s = b.size();
  // A box with no extent along an axis maps to the middle instead of dividing by zero. Values
  // aren't clamped, so points outside the bounds land outside 0..1.
  auto f = [](float v, float lo, float len) { return len > 0 ? (v - lo) / len : 0.5f; };
  switch (r) {
    // The flip of y puts the nose at the top row, as v counts downward. Bottom and Back also flip
    // x, as they are seen from the opposite side.
    case Top: return {f(p.x, b.min.x, s.x), 1 - f(p.y, b.min.y, s.y)};
    case Bottom: return {1 - f(p.x, b.min.x, s.x), 1 - f(p.y, b.min.y, s.y)};
    case Side: return {f(p.z, b.min.z, s.z), 1 - f(p.y, b.min.y, s.y)};
    case Front: return {f(p.x, b.min.x, s.x), 1 - f(p.z, b.min.z, s.z)};
    case Back: return {1 - f(p.x, b.min.x, s.x), 1 - f(p.z, b.min.z, s.z)};
  }
  return {0, 0};
}

// Hands out skinCoords indices so that corners falling on the same pixel share one entry. It
// starts from the entries already in the mesh, and keeps a reference to the mesh, which must
// outlive it.
class CoordTable {
 public:
  explicit CoordTable(Mesh& m) : mesh_(m) {
    for (size_t i = 0; i < m.skinCoords.size(); ++i) ids_[{m.skinCoords[i].s, m.skinCoords[i].t}] = static_cast<int>(i);
  }
  int id(float u, float v, int size) {
    const int s = static_cast<int>(std::lround(u * size)), t = static_cast<int>(std::lround(v * size));
    // The index offered is the size before the push, which is exactly where a new entry will land;
    // an existing pair keeps its old index.
    auto [it, added] = ids_.try_emplace({s, t}, static_cast<int>(mesh_.skinCoords.size()));
    if (added) mesh_.skinCoords.push_back({s, t});
    return it->second;
  }

 private:
  Mesh& mesh_;
  std::map<std::pair<int, int>, int> ids_;
};

}  // namespace

std::array<float, 4> atlasSwatch() { return kSwatch; }

void unwrapAtlas(Mesh& mesh, const AtlasFrame& frame) {
  CoordTable table(mesh);
  // Three texels, in skin units, stay free inside each region's border, because bakeSkin paints
  // about a texel past a triangle's edge. On a 256 skin, Top spans texels 3 to 125 of its 128
  // columns.
  const float margin = 3.0f / frame.size;
  for (Triangle& t : mesh.triangles) {
    // The region is chosen per face, so a vertex shared by faces in different regions gets a
    // separate coordinate in each; this is why uv indices are kept apart from vertex indices.
    const Region r = regionOf(faceNormal(mesh, t));
    const float* box = kRegions[r];
    for (int k = 0; k < 3; ++k) {
      const auto q = regionPoint(r, mesh.positions[t.v[k]], frame.bounds);
      const float u = box[0] + margin + q[0] * (box[2] - box[0] - 2 * margin);
      const float v = box[1] + margin + q[1] * (box[3] - box[1] - 2 * margin);
      t.uv[k] = table.id(u, v, frame.size);
    }
  }
}

void unwrapPlanar(Mesh& mesh, const AtlasFrame& frame, float u0, float v0, float u1, float v1) {
  CoordTable table(mesh);
  for (Triangle& t : mesh.triangles)
    for (int k = 0; k < 3; ++k) {
      // Every face uses the Top projection whatever its normal, so upper and lower faces overlap
      // in the rectangle. No margin is applied here.
      const auto q = regionPoint(Top, mesh.positions[t.v[k]], frame.bounds);
      t.uv[k] = table.id(u0 + q[0] * (u1 - u0), v0 + q[1] * (v1 - v0), frame.size);
    }
}

Image bakeSkin(const Mesh& mesh, int size, const SurfacePainter& painter) {
  // Zero alpha marks a texel as unpainted, both while triangles are drawn and while colours spread
  // afterwards.
  Image img(size, size, {0, 0, 0, 0});
  // Where the texels of triangles overlap, the later triangle's paint is the one kept; going
  // through them backwards and painting only empty texels keeps the same paint, and paints
  // each texel once.
  for (auto it = mesh.triangles.rbegin(); it != mesh.triangles.rend(); ++it) {
    const Triangle& t = *it;
    const Vec3 n = faceNormal(mesh, t);
    float sx[3], sy[3];
    for (int k = 0; k < 3; ++k) {
      sx[k] = static_cast<float>(mesh.skinCoords[t.uv[k]].s);
      sy[k] = static_cast<float>(mesh.skinCoords[t.uv[k]].t);
    }
    // Twice the signed area in texels. Its sign cancels out in the weights below, so triangles
    // whose projection is flipped still work; those collapsed to a line are skipped before the
    // division.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))) - 1);
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))) - 1);
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))) + 1);
    // A texel belongs to the triangle when its centre lies within about one texel of it.
    const float tolerance = 1.0f / std::sqrt(std::fabs(area));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        if (img.at(x, y).a > 0) continue;
        const float px = x + 0.5f, py = y + 0.5f;
        const float w1 = ((px - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (py - sy[0])) / area;
        const float w2 = ((sx[1] - sx[0]) * (py - sy[0]) - (px - sx[0]) * (sy[1] - sy[0])) / area;
        const float w0 = 1 - w1 - w2;
        if (w0 < -tolerance || w1 < -tolerance || w2 < -tolerance) continue;
        // Clamping and dividing by the sum pulls texels just outside back onto the triangle, so
        // the painter is not asked about points beyond the surface. The unclamped weights add up
        // to 1, so the clamped sum can't be zero.
        const float c0 = std::clamp(w0, 0.0f, 1.0f), c1 = std::clamp(w1, 0.0f, 1.0f), c2 = std::clamp(w2, 0.0f, 1.0f);
        const float sum = c0 + c1 + c2;
        const Vec3 p =
            (mesh.positions[t.v[0]] * c0 + mesh.positions[t.v[1]] * c1 + mesh.positions[t.v[2]] * c2) * (1 / sum);
        Rgba c = painter(p, n);
        // Full alpha is forced because a texel left at zero would count as empty and be painted
        // again.
        c.a = 1;
        img.at(x, y) = c;
      }
  }
  // Grow painted texels into the empty ones so filtering never reaches black.
  for (int pass = 0; pass < size; ++pass) {
    bool changed = false;
    // Colours are read from img and written to a copy, so each pass grows by one texel in all
    // directions regardless of scan order.
    Image next = img;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        if (img.at(x, y).a > 0) continue;
        Rgba sum{0, 0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (img.inside(x + dx, y + dy) && img.at(x + dx, y + dy).a > 0) {
              sum = added(sum, img.at(x + dx, y + dy));
              ++count;
            }
        if (count) {
          next.at(x, y) = {sum.r / count, sum.g / count, sum.b / count, 1};
          changed = true;
        }
      }
    img = std::move(next);
    // Growth stops when nothing changes or after ten passes; what is still empty then becomes dark
    // grey below.
    if (!changed || pass > 8) break;
  }
  for (Rgba& p : img.pixels)
    if (p.a <= 0) p = {0.2f, 0.2f, 0.2f, 1};
  return img;
}

namespace {

// Bytes go out lowest first whatever the host's order; the unsigned cast keeps the shifts well
// defined for negative values.
void putInt(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
}
// Only the low 16 bits are kept, and readMd2 takes them as signed, so indices have to stay below
// 32768 to survive.
void putShort(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void putFloat(std::vector<uint8_t>& out, float f) {
  int32_t v;
  std::memcpy(&v, &f, 4);
  putInt(out, v);
}

}  // namespace

bool writeMd2(const std::string& path, const Mesh& mesh, const Mat3& toRest, int skinWidth, int skinHeight,
              const std::string& skinName) {
  // Rest-frame point (x, y, z) is stored as file (x, -z, y): the loader's (X, Z, -Y) undoes it.
  std::vector<Vec3> file;
  Bounds b;
  for (Vec3 p : mesh.positions) {
    const Vec3 r = toRest * p;
    file.push_back({r.x, -r.z, r.y});
    b.add(file.back());
  }
  // Each axis is stored in 255 steps across its own span. A span of 51 gives steps of 0.2, so a
  // position is off by at most about 0.1.
  const Vec3 scale = b.size() * (1.0f / 255.0f);
  const int vertexCount = static_cast<int>(file.size());
  // The 40 bytes are six floats of scale and origin plus a 16-byte name; each vertex then takes 4
  // bytes.
  const int frameSize = 40 + 4 * vertexCount;
  const int headerSize = 68, skinsOffset = headerSize, stOffset = skinsOffset + 64;
  const int trisOffset = stOffset + 4 * static_cast<int>(mesh.skinCoords.size());
  const int framesOffset = trisOffset + 12 * static_cast<int>(mesh.triangles.size());
  const int endOffset = framesOffset + frameSize;
  std::vector<uint8_t> out;
  // These 17 integers make up the 68-byte header. The offsets only hold if the sections below are
  // written in the same order and sizes: skin name, coordinates, triangles, frame. There are no GL
  // commands, so their offset is simply the end of the file.
  for (int v : {0x32504449 /* "IDP2" */, 8, skinWidth, skinHeight, frameSize, 1, vertexCount,
                static_cast<int>(mesh.skinCoords.size()), static_cast<int>(mesh.triangles.size()), 0, 1, skinsOffset,
                stOffset, trisOffset, framesOffset, endOffset, endOffset})
    putInt(out, v);
  char skin[64] = {};
  // Names longer than 63 characters are cut, and the field stays zero-terminated.
  std::snprintf(skin, sizeof skin, "%s", skinName.c_str());
  out.insert(out.end(), skin, skin + 64);
  // The loader takes v = 1 - t / height and texture row v * height is the picture's row
  // from the top, so t counts picture rows from the bottom.
  for (const SkinCoord& c : mesh.skinCoords) {
    putShort(out, c.s);
    // On a 256-high skin, t = 64 is stored as 192, and the loader's 1 - 192 / 256 gives back 0.25
    // from the top.
    putShort(out, skinHeight - c.t);
  }
  // The loader's face normal is (P0 - P2) x (P2 - P1), the reverse of the usual
  // counter-clockwise one, so corners 1 and 2 change places.
  for (const Triangle& t : mesh.triangles) {
    for (int k : {0, 2, 1}) putShort(out, t.v[k]);
    for (int k : {0, 2, 1}) putShort(out, t.uv[k]);
  }
  for (float f : {scale.x, scale.y, scale.z, b.min.x, b.min.y, b.min.z}) putFloat(out, f);
  char name[16] = "frame1";
  out.insert(out.end(), name, name + 16);
  auto quantise = [](float v, float lo, float s) {
    // A model flat along an axis has zero scale there; storing 0 decodes to the minimum, which is
    // its exact position.
    return static_cast<uint8_t>(s > 0 ? std::clamp(std::lround((v - lo) / s), 0L, 255L) : 0);
  };
  for (Vec3 p : file) {
    out.push_back(quantise(p.x, b.min.x, scale.x));
    out.push_back(quantise(p.y, b.min.y, scale.y));
    out.push_back(quantise(p.z, b.min.z, scale.z));
    out.push_back(0);
  }
  if (!makeParentDirs(path)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  // The file is closed even after a short write, and closing is checked as well because buffered
  // data may fail to reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

Md2Data readMd2(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {};
  std::vector<uint8_t> data;
  uint8_t buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  // Copying the bytes avoids misaligned reads, but takes the host's byte order, so it matches the
  // file on little-endian machines.
  auto i32 = [&](size_t at) {
    int32_t v;
    std::memcpy(&v, &data[at], 4);
    return v;
  };
  auto i16 = [&](size_t at) { return static_cast<int16_t>(data[at] | data[at + 1] << 8); };
  auto f32 = [&](size_t at) {
    float v;
    std::memcpy(&v, &data[at], 4);
    return v;
  };
  // The size test comes first so that the header fields can be read at all.
  if (data.size() < 68 || i32(4) != 8) return {};
  Md2Data m;
  m.skinWidth = i32(8);
  m.skinHeight = i32(12);
  m.frameSize = i32(16);
  const int nv = i32(24), nst = i32(28), ntri = i32(32);
  const size_t stOff = i32(48), triOff = i32(52), frameOff = i32(56);
  if (nv <= 0 || stOff + 4ull * nst > data.size() || triOff + 12ull * ntri > data.size() ||
      frameOff + 40ull + 4ull * nv > data.size() || m.skinWidth <= 0 || m.skinHeight <= 0)
    return {};
  for (int i = 0; i < nst; ++i)
    m.texCoords.push_back({static_cast<float>(i16(stOff + 4 * i)) / m.skinWidth,
                           1.0f - static_cast<float>(i16(stOff + 4 * i + 2)) / m.skinHeight});
  for (int i = 0; i < ntri; ++i) {
    std::array<int, 6> face{};
    for (int k = 0; k < 6; ++k) face[k] = i16(triOff + 12 * i + 2 * k);
    for (int k = 0; k < 3; ++k)
      if (face[k] < 0 || face[k] >= nv || face[3 + k] < 0 || face[3 + k] >= nst) return {};
    m.faces.push_back(face);
  }
  const float sx = f32(frameOff), sy = f32(frameOff + 4), sz = f32(frameOff + 8);
  const float tx = f32(frameOff + 12), ty = f32(frameOff + 16), tz = f32(frameOff + 20);
  for (int i = 0; i < nv; ++i) {
    const size_t at = frameOff + 40 + 4 * static_cast<size_t>(i);
    // Undoes both the quantising and the axis swap: file (x, -z, y) becomes (x, y, z) by taking
    // the third byte as y and the negated second as z.
    m.positions.push_back({data[at] * sx + tx, data[at + 2] * sz + tz, -(data[at + 1] * sy + ty)});
  }
  return m;
}

}  // namespace contentgen::art
