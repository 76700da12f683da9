// The stress scene's 400 ships drawn two ways in one run on a 1024 x 768 headless context: the
// game's ship pass (display lists per ship, status bars), and the same ship meshes transformed
// once into one vertex array per skin texture (the floor that grouping can reach). Needs the
// data directory in VS_DATA_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "app/timedemo_scenes.h"
#include "app/window.h"
#include "combat/draw_list.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/world.h"
#include "core/degree_tables.h"
#include "core/gameplay_state.h"
#include "core/render_state.h"
#include "platform/data_files.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/frustum.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

// The three vectors grow together, one corner at a time: three floats, three floats and two.
// Drawing takes its vertex count from the positions alone, so the others must never fall behind.
struct TextureArray {
  std::vector<float> vertices, normals, texCoords;
};

// Set only once everything has succeeded, so after a failure the next benchmark tries again, and
// after success the arrays are not filled twice.
bool gReady = false;
std::map<GLuint, TextureArray> gArrays;

void lookAtPlayer() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // gluLookAt multiplies onto the current matrix, so without the reset the camera would move
  // further with each frame. The frustum is rebuilt last, once the new view is in place.
  glLoadIdentity();
  gluLookAt(-1, 0, 80, -1, 0, 0, 0, 1, 0);
  rebuildFrustum(gFrustum);
}

// Every live ship's mesh in world space, grouped by its skin.
void buildArrays() {
  for (const Ship& ship : gShips.ships) {
    if (freeSlot(ship)) continue;
    glPushMatrix();
    // Starting from identity leaves the camera out of the matrix, so the vertices come out in
    // world space. The push and pop keep the caller's view intact.
    glLoadIdentity();
    translate(ship.position.x, ship.position.y, 0);
    rotate(ship.heading, 0, 0, 1);
    applyClassPose(ship.shipClass);
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    glPopMatrix();
    const Md2Mesh& mesh = classModel(ship.shipClass).mesh;
    TextureArray& out = gArrays[gShipClassSkins[ship.shipClass]];
    for (const Md2Face& face : mesh.faces)
      for (int corner = 0; corner < 3; ++corner) {
        const Vec3& p = mesh.vertices[size_t(face.vertices[size_t(corner)])];
        const Vec3& n = mesh.normals[size_t(face.vertices[size_t(corner)])];
        for (int row = 0; row < 3; ++row) {
          // GL matrices are stored by column, so a row's terms lie four apart and the translation
          // is in 12 to 14.
          out.vertices.push_back(m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row]);
          // Normals take the rotation part without the translation, and their sign is flipped.
          out.normals.push_back(-(m[row] * n.x + m[4 + row] * n.y + m[8 + row] * n.z));
        }
        // A mesh without texture coordinates gets zeros, which keeps this array in step with the
        // other two.
        const Vec2 uv = mesh.texCoords.empty() ? Vec2() : mesh.texCoords[size_t(face.texCoords[size_t(corner)])];
        out.texCoords.push_back(uv.x);
        out.texCoords.push_back(uv.y);
      }
  }
}

bool prepare() {
  if (gReady) return true;
  const char* data = std::getenv("VS_DATA_DIR");
  if (!data) return false;
  platform::setDataDirectory(data);
  platform::DisplayConfig config;
  config.headless = true;
  config.width = 1024;
  config.height = 768;
  // The context has to exist before any of the GL set-up below. The arrays come last because they
  // need the loaded meshes, the skin table and the ships placed by setupStress.
  if (platform::openDisplay(config).failure != platform::DisplayFailure::None) return false;
  resize(1024, 768);
  initRenderState(kStartUpState);
  loadSharedArt();
  createSharedQuadric();
  buildDegreeTables();
  fillClassSkins();
  compileDisplayLists();
  setupStress();
  lookAtPlayer();
  buildArrays();
  gReady = true;
  return true;
}

void BM_StressShipPass(benchmark::State& state) {
  if (!prepare()) return state.SkipWithError("no data directory or display");
  for (auto _ : state) {
    // Clearing and setting the camera are timed in both benchmarks, so they add the same cost to
    // each.
    lookAtPlayer();
    showStillWorld(gDrawList);
    drawShownShips(gDrawList);
    glFinish();
  }
}
BENCHMARK(BM_StressShipPass)->Unit(benchmark::kMillisecond);

void BM_StressShipsOneArrayPerTexture(benchmark::State& state) {
  if (!prepare()) return state.SkipWithError("no data directory or display");
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  for (auto _ : state) {
    lookAtPlayer();
    beginShipPass();
    for (const auto& [texture, array] : gArrays) {
      bindTexture(texture);
      // The pointers refer straight to the vectors' memory, which GL reads during glDrawArrays, so
      // gArrays must not change in between.
      glVertexPointer(3, GL_FLOAT, 0, array.vertices.data());
      glNormalPointer(GL_FLOAT, 0, array.normals.data());
      glTexCoordPointer(2, GL_FLOAT, 0, array.texCoords.data());
      glDrawArrays(GL_TRIANGLES, 0, GLsizei(array.vertices.size() / 3));
    }
    glFinish();
  }
  // Both benchmarks share one context, so array state left on would carry over into whatever runs
  // next.
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
BENCHMARK(BM_StressShipsOneArrayPerTexture)->Unit(benchmark::kMillisecond);

}  // namespace
