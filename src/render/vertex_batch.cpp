/*
 * Builds quads as interleaved vertices in a vector and hands that memory to OpenGL in one call.
 * Colours are faded when the vertices are built, so a batch keeps the fade level of that moment.
 */
#include "render/vertex_batch.h"

#include "core/fade.h"

namespace {

constexpr float CornerU[4] = {0.0f, 0.0f, 1.0f, 1.0f};
constexpr float CornerV[4] = {0.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

BatchColour fadedColour(float r, float g, float b, float a) {
  // At level 0.5 opaque white becomes (0.5, 0.5, 0.5, 1).
  const float level = gFade.level;
  return {r * level, g * level, b * level, a};
}

void addQuad(VertexBatch& batch, const float corners[4][3], const BatchColour& colour) {
  for (int k = 0; k < 4; ++k) {
    batch.push_back(
        {CornerU[k], CornerV[k], colour.r, colour.g, colour.b, colour.a, corners[k][0], corners[k][1], corners[k][2]});
  }
}

void addRect(VertexBatch& batch, float x0, float y0, float x1, float y1, float z, const BatchColour& colour) {
  const float corners[4][3] = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
  addQuad(batch, corners, colour);
}

void drawBatch(const VertexBatch& batch, GLenum mode) {
  // Taking the address of element 0 below needs at least one vertex.
  if (batch.empty()) return;
  constexpr GLsizei Stride = sizeof(BatchVertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // The three pointers lead into the vector itself, so it must not change until glDrawArrays has
  // returned.
  glTexCoordPointer(2, GL_FLOAT, Stride, &batch[0].u);
  glColorPointer(4, GL_FLOAT, Stride, &batch[0].r);
  glVertexPointer(3, GL_FLOAT, Stride, &batch[0].x);
  glDrawArrays(mode, 0, static_cast<GLsizei>(batch.size()));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}
