#pragma once
// Triangle meshes built from lofts and extrusions, unwrapped into a skin atlas, and the
// MD2 (version 8) format the game reads them from.
//
// Models are built in the play frame: x right, y the nose, z the top (towards the camera),
// triangles counter-clockwise seen from outside. The MD2 writer turns them into the
// model's rest frame and the loader's winding.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "art/geometry.h"
#include "art/image.h"

namespace contentgen::art {

struct Triangle {
  std::array<int, 3> v{};   // vertex indices
  std::array<int, 3> uv{};  // texture-coordinate indices
};

// Texture coordinates in skin pixels: s across, t down from the top row of the picture.
struct SkinCoord {
  int s = 0, t = 0;
};

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<SkinCoord> skinCoords;
  std::vector<Triangle> triangles;

  int addVertex(Vec3 p);
  void addTriangle(int a, int b, int c);
  void append(const Mesh& other);
};

using Ring = std::vector<Vec3>;

// Quads between consecutive rings (each ring counter-clockwise about the loft direction,
// all rings of the same size) and optional fan caps. Smooth lofts share vertices so the
// loader's averaged normals round them; hard lofts give every quad its own corners.
void addLoft(Mesh& mesh, const std::vector<Ring>& rings, bool smooth, bool capStart = true, bool capEnd = true);
// Rings around a closed path (a torus-like loop): the last ring joins the first, no caps.
void addLoop(Mesh& mesh, const std::vector<Ring>& rings);
// A ring tube of major radius R and tube radius r around axis through centre.
void addTorus(Mesh& mesh, Vec3 centre, Vec3 axis, float R, float r, int segments, int sides);

// A flat plate: the convex outline (in x/y, either winding) extruded from zBottom to zTop
// with chamfered edges of the given size.
void addPlate(Mesh& mesh, std::vector<std::array<float, 2>> outline, float zBottom, float zTop, float bevel);

// Ring helpers: an ellipse-like cross-section at height y around (cx, cz) with half width w
// and half heights up/down; exponent 2 is an ellipse, larger values square it off.
Ring sectionRing(float y, float cx, float cz, float w, float up, float down, int n, float exponent = 2.0f);
// The same ring for a loft along another direction: points are placed around the axis
// given by origin and the two in-plane unit vectors.
Ring circleRing(Vec3 centre, Vec3 axisU, Vec3 axisV, float ru, float rv, int n, float exponent = 2.0f);

Mesh mirroredX(const Mesh& mesh);  // mirror image across x = 0, winding kept outward
void transform(Mesh& mesh, const Mat3& m, Vec3 offset = {});

struct Bounds {
  Vec3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};
  void add(Vec3 p);
  Vec3 size() const { return max - min; }
  Vec3 centre() const { return (min + max) * 0.5f; }
};
Bounds boundsOf(const Mesh& mesh);

// Skin atlas: every triangle is projected along its dominant axis into one region of the
// skin (top view, bottom view, side view, front and back views), using the frame's bounds,
// so a painter can work from 3D positions. A reserved corner swatch serves small props.
struct AtlasFrame {
  Bounds bounds;
  int size = 512;  // skin width and height in pixels
};
void unwrapAtlas(Mesh& mesh, const AtlasFrame& frame);
// Projects every triangle into the rectangle [u0,u1] x [v0,v1] (0..1 of the skin) seen from
// above; for small props that use a swatch of another model's skin.
void unwrapPlanar(Mesh& mesh, const AtlasFrame& frame, float u0, float v0, float u1, float v1);
// The swatch rectangle of the atlas, in 0..1 skin units: u0, v0, u1, v1 from the top left.
std::array<float, 4> atlasSwatch();

// Paints the skin: for every texel covered by a triangle, the painter gets the 3D point and
// the face's outward normal. Uncovered texels take their neighbours' colours.
using SurfacePainter = std::function<Rgba(Vec3 position, Vec3 normal)>;
Image bakeSkin(const Mesh& mesh, int size, const SurfacePainter& painter);

// MD2 model frame: the loader maps file (X, Y, Z) to (X, Z, -Y); toRest turns play-frame
// points into the rest frame that the game's display list then rotates and scales.
bool writeMd2(const std::string& path, const Mesh& mesh, const Mat3& toRest, int skinWidth, int skinHeight,
              const std::string& skinName);

// A model as the game's loader reads it: rest-frame positions, u/v as the loader computes
// them (u = s / width, v = 1 - t / height), faces, or empty on failure.
struct Md2Data {
  int skinWidth = 0, skinHeight = 0, frameSize = 0;
  std::vector<Vec3> positions;
  std::vector<std::array<float, 2>> texCoords;
  std::vector<std::array<int, 6>> faces;
  bool valid() const { return !positions.empty(); }
};
Md2Data readMd2(const std::string& path);

}  // namespace contentgen::art
