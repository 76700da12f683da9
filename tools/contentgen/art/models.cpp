#include "art/models.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/image_io.h"
#include "art/jobs.h"
#include "art/noise.h"
#include "art/shapes.h"
#include "art/ships.h"
#include "generators.h"

namespace contentgen::art {

namespace {

constexpr int kSkinSize = 256;      // ships cover about a hundred pixels on screen
constexpr int kBossSkinSize = 512;  // bosses fill much of it
constexpr int kStoneSize = 512;

struct Placement {
  std::vector<Rotation> rotations;
  float scale;
  float extent;  // the larger of the x and y spans in the play frame
};

Placement classPlacement(int id, float extentFactor = 2.0f) {
  const ShipClass& c = shipClasses()[id];
  return {c.rotations, c.scale, c.radius * extentFactor};
}

// Scales and centres a mesh so its larger in-plane span equals extent.
void fitToExtent(Mesh& mesh, float extent) {
  const Bounds b = boundsOf(mesh);
  const float span = std::max(b.size().x, b.size().y);
  const Vec3 c = b.centre();
  for (Vec3& p : mesh.positions) p = (p - c) * (extent / span);
}

Mat3 playToRest(const Placement& p) {
  Mat3 r;
  for (const Rotation& rot : p.rotations) r = r * axisRotation(rot.axis, rot.degrees);
  return transposed(r) * scaling(1.0f / p.scale);
}

bool writeModel(const std::string& out, const std::string& name, Mesh mesh, const Placement& place, int skinSize,
                const std::string& skin) {
  fitToExtent(mesh, place.extent);
  return writeMd2(out + "/Pics/" + name + ".md2", mesh, playToRest(place), skinSize, skinSize,
                  skin.empty() ? "" : "Pics/" + skin);
}

// A ship or boss: unwrap into its own atlas, bake the skin, write both.
bool writeSkinnedModel(const std::string& out, const std::string& name, Design design, const Livery& livery,
                       const Placement& place, bool bakeLight, int skinSize = kSkinSize) {
  const AtlasFrame frame{boundsOf(design.mesh), skinSize};
  unwrapAtlas(design.mesh, frame);
  SurfacePainter paint = hullPainter(livery, frame.bounds, design.features);
  if (bakeLight) {
    // Drawn unlit in play: the skin carries its own light from above and the front.
    paint = [paint](Vec3 p, Vec3 n) {
      const float light =
          0.42f + 0.5f * std::max(0.0f, dot(n, normalized({0.25f, 0.35f, 1.0f}))) + 0.12f * std::max(0.0f, n.y);
      return scaled(paint(p, n), light);
    };
  }
  const Image skin = bakeSkin(design.mesh, skinSize, paint);
  return writeJpeg(out + "/Pics/" + name + ".jpg", skin, RowOrder::TopDown, 90, true) &&
         writeModel(out, name, std::move(design.mesh), place, skinSize, name + ".jpg");
}

// earth2 shares the Earth fighter's skin: its parts are unwrapped in the fighter's atlas
// frame, so hull panels land on hull paint.
bool writeEarthGunship(const std::string& out) {
  Design d = earthGunship();
  unwrapAtlas(d.mesh, {boundsOf(earthFighter().mesh), kSkinSize});
  return writeModel(out, "earth2", std::move(d.mesh), classPlacement(5), kSkinSize, "earth_main.jpg");
}

// The missile uses a corner swatch of the Earth skin (see the atlas), painted as its livery.
bool writeMissile(const std::string& out) {
  Mesh m = missileMesh();
  const auto sw = atlasSwatch();
  unwrapPlanar(m, {boundsOf(m), kSkinSize}, sw[0], sw[1], sw[2], sw[3]);
  // Drawn with scale (0.08, 0.05, 0.08): 1.2 units long and 0.4 wide in play.
  const Bounds b = boundsOf(m);
  const Vec3 c = b.centre(), s = b.size();
  for (Vec3& p : m.positions) {
    const Vec3 q = p - c;
    p = {q.x * (0.4f / 0.08f) / s.x, q.y * (1.2f / 0.05f) / s.y, q.z * (0.4f / 0.08f) / s.x};
  }
  return writeMd2(out + "/Pics/missile.md2", m, Mat3{}, kSkinSize, kSkinSize, "Pics/earth_main.jpg");
}

// Rocks: 320 faces, lumpy enough for a rock a few dozen pixels across and cheap with hundreds of
// rocks in a field. Radius = the variant constant (10 for the first, 8.2 for the others) so that
// the game's rock radius (constant x size) matches what is drawn at scale `size`.
bool writeRock(const std::string& out, int variant) {
  const float radius = variant == 0 ? 10.0f : 8.2f;
  Mesh m = lumpySphere(1.0f, 2, 0.22f + 0.05f * variant, 101 + variant * 17);
  // Spherical texture coordinates, the stone tiling twice around.
  std::vector<std::array<float, 2>> uv;
  for (Vec3 p : m.positions) {
    const Vec3 n = normalized(p);
    uv.push_back({std::atan2(n.y, n.x) / 6.2831853f + 0.5f, std::acos(std::clamp(n.z, -1.0f, 1.0f)) / 3.14159265f});
  }
  for (Triangle& t : m.triangles) {
    float u[3] = {uv[t.v[0]][0], uv[t.v[1]][0], uv[t.v[2]][0]};
    const float hi = std::max({u[0], u[1], u[2]});
    for (int k = 0; k < 3; ++k) {
      if (hi - u[k] > 0.5f) u[k] += 1;  // keep a triangle on one side of the seam
      m.skinCoords.push_back({static_cast<int>(std::lround(u[k] * 2 * kStoneSize)),
                              static_cast<int>(std::lround(uv[t.v[k]][1] * kStoneSize))});
      t.uv[k] = static_cast<int>(m.skinCoords.size()) - 1;
    }
  }
  fitToExtent(m, 2 * radius);
  return writeMd2(out + "/Pics/asteroid" + std::to_string(variant + 1) + ".md2", m, Mat3{}, kStoneSize, kStoneSize,
                  variant == 0 ? "Pics/Stone-Cement.jpg" : "");
}

const Livery& motherLivery() {
  static const Livery l{HullStyle::Organic,
                        rgb(0.46f, 0.62f, 0.50f),
                        rgb(0.22f, 0.18f, 0.30f),
                        rgb(0.65f, 0.35f, 0.95f),
                        rgb(0.12f, 0.10f, 0.18f),
                        rgb(0.55f, 1.0f, 0.85f),
                        rgb(0.3f, 0.6f, 0.55f),
                        0.5f,
                        61};
  return l;
}
const Livery& stationLivery() {
  static const Livery l{HullStyle::Plated,
                        rgb(0.66f, 0.72f, 0.66f),
                        rgb(0.36f, 0.42f, 0.38f),
                        rgb(0.30f, 0.85f, 0.55f),
                        rgb(0.18f, 0.22f, 0.20f),
                        rgb(0.6f, 1.0f, 0.75f),
                        rgb(0.2f, 0.4f, 0.3f),
                        0.4f,
                        67};
  return l;
}
const Livery& gravityLivery() {
  static const Livery l{HullStyle::Armoured,
                        rgb(0.30f, 0.24f, 0.26f),
                        rgb(0.12f, 0.08f, 0.09f),
                        rgb(0.85f, 0.20f, 0.12f),
                        rgb(0.05f, 0.03f, 0.03f),
                        rgb(1.0f, 0.35f, 0.15f),
                        rgb(0.6f, 0.1f, 0.1f),
                        0.45f,
                        71};
  return l;
}
const Livery& sunLivery() {
  static const Livery l{HullStyle::Plated,
                        rgb(0.85f, 0.72f, 0.45f),
                        rgb(0.45f, 0.32f, 0.2f),
                        rgb(0.95f, 0.55f, 0.15f),
                        rgb(0.3f, 0.2f, 0.12f),
                        rgb(1.0f, 0.85f, 0.45f),
                        rgb(0.5f, 0.3f, 0.1f),
                        0.35f,
                        73};
  return l;
}

}  // namespace

const std::vector<ShipClass>& shipClasses() {
  static const std::vector<ShipClass> classes = {
      {0, "earth_main", {{2, 180}, {0, 90}}, 0.08f, 3.0f}, {1, "temp1", {{2, 180}, {1, 180}, {0, -90}}, 0.01f, 3.0f},
      {2, "eagle", {{2, -90}, {0, 90}}, 0.09f, 3.0f},      {3, "wasp", {{2, 90}, {0, 90}, {1, 90}}, 0.15f, 3.3f},
      {4, "avenger", {{2, 180}, {0, 90}}, 0.35f, 5.0f},    {5, "earth2", {{2, 180}, {0, 90}}, 0.09f, 3.3f},
      {6, "merg", {{2, 180}, {0, 90}}, 0.14f, 3.0f},       {7, "flipper", {{2, 90}, {0, 90}}, 0.08f, 3.0f},
      {8, "flipper", {{2, 90}, {0, 90}}, 0.35f, 12.0f},
  };
  return classes;
}

Mat3 restToPlay(const std::vector<Rotation>& rotations, float scale) {
  Mat3 r;
  for (const Rotation& rot : rotations) r = r * axisRotation(rot.axis, rot.degrees);
  return r * scaling(scale);
}

const std::vector<ModelFile>& modelFiles() {
  static const std::vector<ModelFile> files = {
      {"earth_main", "earth_main.jpg"},
      {"temp1", "temp1.jpg"},
      {"eagle", "eagle.jpg"},
      {"wasp", "wasp.jpg"},
      {"avenger", "avenger.jpg"},
      {"earth2", ""},
      {"merg", "merg.jpg"},
      {"flipper", "flipper.jpg"},
      {"arch_boss1", "arch_boss1.jpg"},
      {"arch_boss2", "arch_boss2.jpg"},
      {"lords_boss1", "lords_boss1.jpg"},
      {"earth_boss2", "earth_boss2.jpg"},
      {"asteroid1", ""},
      {"asteroid2", ""},
      {"asteroid3", ""},
      {"asteroid4", ""},
      {"missile", ""},
  };
  return files;
}

}  // namespace contentgen::art

namespace contentgen {

bool generateModels(const std::string& outDir) {
  using namespace art;
  const std::string& o = outDir;
  std::vector<Job> jobs = {
      {"earth_main",
       [&] { return writeSkinnedModel(o, "earth_main", earthFighter(), earthLivery(), classPlacement(0), false); }},
      {"temp1",
       [&] { return writeSkinnedModel(o, "temp1", vudariianFighter(), vudariianLivery(), classPlacement(1), false); }},
      {"eagle",
       [&] { return writeSkinnedModel(o, "eagle", blackFaithRaptor(), blackFaithLivery(), classPlacement(2), false); }},
      {"wasp", [&] { return writeSkinnedModel(o, "wasp", lordsWasp(), lordsLivery(), classPlacement(3), false); }},
      {"avenger",
       [&] { return writeSkinnedModel(o, "avenger", lordsBeetle(), lordsLivery(), classPlacement(4), false); }},
      {"earth2", [&] { return writeEarthGunship(o); }},
      {"merg",
       [&] { return writeSkinnedModel(o, "merg", vudariianPod(), vudariianLivery(), classPlacement(6), false); }},
      // One model serves classes 7 and 8; 5.6 units at class 7 gives 24.5 at class 8.
      {"flipper",
       [&] {
         return writeSkinnedModel(o, "flipper", vudariianRay(), vudariianLivery(),
                                  {shipClasses()[7].rotations, 0.08f, 5.6f}, false);
       }},
      // Bosses, sized for their fighting radii: the mothership hangs 200 units below the
      // play plane, the station rises to radius 36, the gravity engine 18, the sun machine 24.
      {"arch_boss1",
       [&] {
         return writeSkinnedModel(o, "arch_boss1", motherShip(), motherLivery(), {{{0, -90}}, 0.62f, 120.0f}, true,
                                  kBossSkinSize);
       }},
      {"arch_boss2",
       [&] {
         return writeSkinnedModel(o, "arch_boss2", orbitalStation(), stationLivery(), {{{0, 90}}, 3.0f, 72.0f}, false,
                                  kBossSkinSize);
       }},
      {"lords_boss1",
       [&] {
         return writeSkinnedModel(o, "lords_boss1", gravityEngine(), gravityLivery(), {{}, 7.62f, 36.0f}, false,
                                  kBossSkinSize);
       }},
      {"earth_boss2",
       [&] {
         return writeSkinnedModel(o, "earth_boss2", sunMachine(), sunLivery(), {{{0, 90}}, 12.62f, 48.0f}, false,
                                  kBossSkinSize);
       }},
      {"missile", [&] { return writeMissile(o); }},
  };
  for (int v = 0; v < 4; ++v) jobs.push_back({"asteroid" + std::to_string(v + 1), [&o, v] { return writeRock(o, v); }});
  return runJobs(jobs);
}

}  // namespace contentgen
