// Models placed on the CPU must land where the matrix stack puts them and light as it lights
// them: the transforms agree with GL's own, and a batch draws the picture that one draw per
// model under pushed matrices draws.
#include "render/model_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "assets/md2_model.h"
#include "core/render_state.h"
#include "render/materials.h"
#include "support/gl_environment.h"

namespace {

// One step applied both to the GL matrix and to a ModelTransform.
struct Step {
  char kind;  // 't'ranslate, 'r'otate, 's'cale
  float a, b, c, d;
};

void applyToGl(const Step& step) {
  if (step.kind == 't') glTranslatef(step.a, step.b, step.c);
  if (step.kind == 'r') glRotatef(step.a, step.b, step.c, step.d);
  if (step.kind == 's') glScalef(step.a, step.b, step.c);
}

void applyToTransform(ModelTransform& t, const Step& step) {
  if (step.kind == 't') translateBy(t, step.a, step.b, step.c);
  if (step.kind == 'r') rotateBy(t, step.a, step.b, step.c, step.d);
  if (step.kind == 's') scaleBy(t, step.a, step.b, step.c);
}

// The placements the game uses: a ship turned and posed, a missile spun about an odd axis and
// squashed, a pose with three rotations.
const std::vector<std::vector<Step>> kPlacements = {
    {{'t', 3.5f, -2.25f, 0, 0}, {'r', 137.5f, 0, 0, 1}, {'r', 90, 1, 0, 0}, {'s', 0.09f, 0.09f, 0.09f, 0}},
    {{'t', -4, 1, 0.5f, 0},
     {'r', 200, 0, 0, 1},
     {'r', 33, 1, 1, 0},
     {'s', 1.5f, 1.5f, 1.5f, 0},
     {'s', 0.08f, 0.05f, 0.08f, 0}},
    {{'t', 0, 0, 0, 0}, {'r', 90, 0, 0, 1}, {'r', 90, 1, 0, 0}, {'r', 90, 0, 1, 0}, {'s', 0.15f, 0.15f, 0.15f, 0}},
    {{'r', -45, 0, 1, 1}, {'t', 1, 2, 3, 0}, {'s', 2, 0.5f, 1, 0}},
};

class ModelBatchTest : public GlTest {};

TEST_F(ModelBatchTest, TransformsAgreeWithTheMatrixStack) {
  for (const auto& placement : kPlacements) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ModelTransform transform;
    for (const Step& step : placement) {
      applyToGl(step);
      applyToTransform(transform, step);
    }
    float gl[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, gl);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(transform.m[i], gl[i], 1e-5f) << "element " << i;
  }
}

// A small closed mesh: a tetrahedron with a normal per corner and texture coordinates.
Md2Mesh tetrahedron() {
  Md2Mesh mesh;
  mesh.vertices = {Vec3(0, 0, 3), Vec3(3, 0, -1), Vec3(-1.5f, 2.6f, -1), Vec3(-1.5f, -2.6f, -1)};
  for (const Vec3& v : mesh.vertices) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    mesh.normals.emplace_back(-v.x / length, -v.y / length, -v.z / length);  // drawn negated
  }
  mesh.texCoords = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
  mesh.faces = {
      {{{0, 1, 2}}, {{0, 1, 2}}}, {{{0, 2, 3}}, {{0, 2, 3}}}, {{{0, 3, 1}}, {{0, 3, 1}}}, {{{1, 3, 2}}, {{1, 3, 2}}}};
  return mesh;
}

TEST_F(ModelBatchTest, TheOutwardWindingIsTheOneThatEnclosesAPositiveVolume) {
  Md2Mesh mesh = tetrahedron();
  // Seen from outside, face {0, 1, 2} of the tetrahedron runs counter-clockwise.
  EXPECT_EQ(outwardWinding(mesh), GLenum(GL_CCW));
  for (Md2Face& face : mesh.faces) std::swap(face.vertices[1], face.vertices[2]);
  EXPECT_EQ(outwardWinding(mesh), GLenum(GL_CW));
}

TEST_F(ModelBatchTest, PlacesCornersAndCarriesUnitNormals) {
  const Md2Mesh mesh = tetrahedron();
  ModelTransform transform;
  for (const Step& step : kPlacements[1]) applyToTransform(transform, step);
  ModelBatch batch;
  addMesh(batch, mesh, transform);
  ASSERT_EQ(batch.size(), 12u);
  const float* m = transform.m;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const Md2Face& face = mesh.faces[i / 3];
    const Vec3& p = mesh.vertices[std::size_t(face.vertices[i % 3])];
    EXPECT_NEAR(batch[i].x, m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], 1e-5f);
    EXPECT_NEAR(batch[i].y, m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13], 1e-5f);
    EXPECT_NEAR(batch[i].z, m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14], 1e-5f);
    const ModelVertex& v = batch[i];
    EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-5f);
  }
  // Under the squashing scale a normal stays perpendicular to its face.
  for (std::size_t f = 0; f < 4; ++f) {
    const ModelVertex& a = batch[f * 3];
    const ModelVertex& b = batch[f * 3 + 1];
    const ModelVertex& c = batch[f * 3 + 2];
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= length, ny /= length, nz /= length;
    // The mesh's own normals point through the corners, not the faces; the face normal carried
    // by the same matrix is what must stay perpendicular.
    ModelBatch flat;
    Md2Mesh face = mesh;
    const Md2Face& original = mesh.faces[f];
    const Vec3 p0 = mesh.vertices[std::size_t(original.vertices[0])];
    const Vec3 p1 = mesh.vertices[std::size_t(original.vertices[1])];
    const Vec3 p2 = mesh.vertices[std::size_t(original.vertices[2])];
    const Vec3 e1(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z), e2(p2.x - p0.x, p2.y - p0.y, p2.z - p0.z);
    const Vec3 n(e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x);
    for (auto& normal : face.normals) normal = Vec3(-n.x, -n.y, -n.z);
    addMesh(flat, face, transform);
    const ModelVertex& carried = flat[f * 3];
    EXPECT_NEAR(std::abs(carried.nx * nx + carried.ny * ny + carried.nz * nz), 1.0f, 1e-4f) << "face " << f;
  }
}

// The picture of three lit tetrahedra, drawn by `draw` over a cleared depth-tested view.
std::vector<unsigned char> picture(const std::function<void()>& draw) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw();
  glFinish();
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  EXPECT_TRUE(platform::readBackBuffer(rgb, width, height));
  return rgb;
}

TEST_F(ModelBatchTest, ABatchDrawsWhatOneDrawPerModelDraws) {
  constexpr RenderState kLit{.lighting = true, .depthTest = true, .depthWrite = true};
  initRenderState(kLit);
  glEnable(GL_LIGHT0);
  setMaterial(4, GL_FRONT);
  Md2Model model;
  model.meshCount = 1;
  model.mesh = tetrahedron();
  const std::vector<std::vector<Step>> placements = {
      {{'t', -5, 2, 0, 0}, {'r', 30, 0, 0, 1}, {'r', 90, 1, 0, 0}, {'s', 1.2f, 1.2f, 1.2f, 0}},
      {{'t', 4, -3, 0, 0}, {'r', 200, 0, 0, 1}, {'r', 33, 1, 1, 0}, {'s', 1.5f, 0.8f, 1.2f, 0}},
      {{'t', 1, 4, 0, 0}, {'r', 290, 0, 0, 1}, {'s', 0.9f, 0.9f, 0.9f, 0}},
  };
  viewSquare();
  const std::vector<unsigned char> oneByOne = picture([&] {
    for (const auto& placement : placements) {
      glPushMatrix();
      for (const Step& step : placement) applyToGl(step);
      drawMd2(model);
      glPopMatrix();
    }
  });
  const std::vector<unsigned char> batched = picture([&] {
    ModelBatch batch;
    for (const auto& placement : placements) {
      ModelTransform transform;
      for (const Step& step : placement) applyToTransform(transform, step);
      addMesh(batch, model.mesh, transform);
    }
    drawModelBatch(batch);
  });
  ASSERT_EQ(oneByOne.size(), batched.size());
  int lit = 0, worst = 0;
  for (std::size_t i = 0; i < batched.size(); ++i) {
    if (oneByOne[i] > 20) ++lit;
    worst = std::max(worst, std::abs(int(oneByOne[i]) - int(batched[i])));
  }
  EXPECT_GT(lit, 100);  // the models are on the picture
  EXPECT_LE(worst, 2);
  glDisable(GL_LIGHT0);
}

// A crowded frame: thousands of models, added one by one and drawn whenever a part is full,
// paint exactly what one draw of all their triangles paints, and the batch never holds more
// than a part and a model.
TEST_F(ModelBatchTest, ACrowdedBatchDrawnInPartsDrawsWhatOneDrawDraws) {
  constexpr RenderState kLit{.lighting = true, .depthTest = true, .depthWrite = true};
  initRenderState(kLit);
  glEnable(GL_LIGHT0);
  setMaterial(4, GL_FRONT);
  const Md2Mesh mesh = tetrahedron();
  std::vector<ModelTransform> placements;
  for (int i = 0; i < 3000; ++i) {
    ModelTransform transform;
    translateBy(transform, float(i % 60) / 3 - 10, float(i / 60) * 0.4f - 10, float(i % 7) - 3);
    rotateBy(transform, float(i * 37 % 360), 0, 0, 1);
    rotateBy(transform, 90, 1, 0, 0);
    placements.push_back(transform);
  }
  ASSERT_GT(placements.size() * mesh.faces.size() * 3, 2 * kModelPartVertices);
  viewSquare();
  const std::vector<unsigned char> whole = picture([&] {
    ModelBatch all;
    for (const ModelTransform& transform : placements) addMesh(all, mesh, transform);
    glInterleavedArrays(GL_T2F_N3F_V3F, 0, all.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(all.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  });
  std::size_t largest = 0;
  const std::vector<unsigned char> inParts = picture([&] {
    ModelBatch batch;
    for (const ModelTransform& transform : placements) {
      addMesh(batch, mesh, transform);
      largest = std::max(largest, batch.size());
      drawModelBatchWhenFull(batch);
    }
    drawModelBatch(batch);
    EXPECT_TRUE(batch.empty());
  });
  EXPECT_LT(largest, kModelPartVertices + mesh.faces.size() * 3);
  EXPECT_EQ(whole, inParts);
  EXPECT_GT(std::count_if(whole.begin(), whole.end(), [](unsigned char c) { return c > 20; }), 1000);
  glDisable(GL_LIGHT0);
}

}  // namespace
