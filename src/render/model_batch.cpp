/*
 * Places model triangles on the CPU and draws them in large batches. A caller composes a
 * ModelTransform with translateBy, rotateBy and scaleBy, addMesh appends the transformed corners
 * to a batch, and drawModelBatch submits and empties it. drawModelBatchWhenFull bounds the batch
 * between meshes, so a last drawModelBatch is still needed for the remainder.
 */
#include "render/model_batch.h"

#include <cmath>
#include <numbers>

#include "platform/frame_fence.h"
#include "platform/gl.h"

namespace {

// result = a * b, all column-major.
void multiply(ModelTransform& t, const float b[16]) {
  // The product is built aside because t.m is also an input: writing into it directly would spoil
  // elements that later columns still read.
  float result[16];
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      result[column * 4 + row] = t.m[0 * 4 + row] * b[column * 4 + 0] + t.m[1 * 4 + row] * b[column * 4 + 1] +
                                 t.m[2 * 4 + row] * b[column * 4 + 2] + t.m[3 * 4 + row] * b[column * 4 + 3];
    }
  }
  for (int i = 0; i < 16; ++i) t.m[i] = result[i];
}

struct Normal {
  float x, y, z;
};

// The cofactors of the upper 3x3: the inverse transpose scaled by the determinant, which is all
// a normal needs before it is made of unit length again.
void normalMatrix(const ModelTransform& t, float n[9]) {
  const float* m = t.m;
  // Element (row r, column c) of the upper 3x3 is m[c * 4 + r].
  auto e = [m](int r, int c) { return m[c * 4 + r]; };
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Taking the indices cyclically builds the cofactor's sign into the order of the factors.
      // For r = 0, c = 1 the columns become 2 and 0, which already gives the negated minor.
      const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      n[c * 3 + r] = e(r1, c1) * e(r2, c2) - e(r1, c2) * e(r2, c1);
    }
  }
}

Normal carryNormal(const float n[9], float x, float y, float z) {
  Normal out{n[0] * x + n[3] * y + n[6] * z, n[1] * x + n[4] * y + n[7] * z, n[2] * x + n[5] * y + n[8] * z};
  const float length = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
  // A zero normal, or one flattened by a zero scale, stays zero instead of becoming NaN.
  if (length > 0) out = {out.x / length, out.y / length, out.z / length};
  return out;
}

}  // namespace

void translateBy(ModelTransform& t, float x, float y, float z) {
  // Only the fourth column changes, and the offset runs through the axes already in place: after
  // scaleBy with 2, a translation of 3 along x moves the model by 6.
  for (int row = 0; row < 4; ++row) t.m[12 + row] += t.m[row] * x + t.m[4 + row] * y + t.m[8 + row] * z;
}

void rotateBy(ModelTransform& t, float degrees, float ax, float ay, float az) {
  const float length = std::sqrt(ax * ax + ay * ay + az * az);
  if (length == 0) return;
  ax /= length;
  ay /= length;
  az /= length;
  const double radians = double(degrees) * std::numbers::pi / 180.0;
  const float s = float(std::sin(radians));
  const float c = float(std::cos(radians));
  const float k = 1 - c;
  // Stored column by column: 90 degrees about z gives s = 1 and c = 0, so the first column is (0,
  // 1, 0) and x turns into y.
  const float r[16] = {ax * ax * k + c,
                       ay * ax * k + az * s,
                       ax * az * k - ay * s,
                       0,
                       ax * ay * k - az * s,
                       ay * ay * k + c,
                       ay * az * k + ax * s,
                       0,
                       ax * az * k + ay * s,
                       ay * az * k - ax * s,
                       az * az * k + c,
                       0,
                       0,
                       0,
                       0,
                       1};
  multiply(t, r);
}

void scaleBy(ModelTransform& t, float x, float y, float z) {
  for (int row = 0; row < 4; ++row) {
    t.m[row] *= x;
    t.m[4 + row] *= y;
    t.m[8 + row] *= z;
  }
}

void addMesh(ModelBatch& batch, const Md2Mesh& mesh, const ModelTransform& transform) {
  const float* m = transform.m;
  float n[9];
  normalMatrix(transform, n);
  const bool textured = !mesh.texCoords.empty();
  for (const Md2Face& face : mesh.faces) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      // One index serves both position and normal, so mesh.normals must run parallel to
      // mesh.vertices; texture coordinates have their own index.
      const std::size_t index = std::size_t(face.vertices[corner]);
      const Vec3& p = mesh.vertices[index];
      const Vec3& normal = mesh.normals[index];
      const Normal carried = carryNormal(n, -normal.x, -normal.y, -normal.z);
      ModelVertex vertex{};
      if (textured) {
        const Vec2& uv = mesh.texCoords[std::size_t(face.texCoords[corner])];
        vertex.u = uv.x;
        vertex.v = uv.y;
      }
      vertex.nx = carried.x;
      vertex.ny = carried.y;
      vertex.nz = carried.z;
      vertex.x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
      vertex.y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
      vertex.z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
      batch.push_back(vertex);
    }
  }
}

GLenum outwardWinding(const Md2Mesh& mesh) {
  double volume = 0;
  for (const Md2Face& face : mesh.faces) {
    const Vec3& a = mesh.vertices[std::size_t(face.vertices[0])];
    const Vec3& b = mesh.vertices[std::size_t(face.vertices[1])];
    const Vec3& c = mesh.vertices[std::size_t(face.vertices[2])];
    // Each term is a · (b × c), six times the signed volume of the tetrahedron from the origin to
    // the face. Only the sign of the sum matters, so the factor stays in; an empty mesh sums to 0
    // and yields GL_CCW.
    volume += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) +
              double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
              double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
  }
  return volume >= 0 ? GL_CCW : GL_CW;
}

ModelBatch& sharedModelBatch() {
  // Every caller gets this same batch, so vertices one pass leaves undrawn would go out with the
  // next pass's texture and material.
  static ModelBatch batch;
  return batch;
}

void drawModelBatch(ModelBatch& batch) {
  if (batch.empty()) return;
  glInterleavedArrays(GL_T2F_N3F_V3F, 0, batch.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
  // glInterleavedArrays enabled these arrays with pointers into the batch's storage; left on,
  // later array draws could read from it after it has been refilled or moved.
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  platform::paceDriverWork(batch.size(), kModelPartVertices);
  // Comes last because the draw and the pacing both need the vertices or their count. clear keeps
  // the vector's capacity for the next part.
  batch.clear();
}

void drawModelBatchWhenFull(ModelBatch& batch) {
  // Checked between whole meshes, so a part may overshoot: 5,900 vertices plus a mesh of 300 go
  // out as 6,200.
  if (batch.size() >= kModelPartVertices) drawModelBatch(batch);
}
