#pragma once
// Textured, coloured geometry collected on the CPU and sent as one client vertex array, so that
// many small billboards that share a texture cost one draw call instead of one each.
#include <vector>

#include "platform/gl.h"

struct BatchVertex {
  float u, v;
  float r, g, b, a;
  float x, y, z;
};

struct BatchColour {
  float r, g, b, a;
};

// The colour as setColor sends it: red, green and blue scaled by the screen fade, alpha as given.
BatchColour fadedColour(float r, float g, float b, float a);

using VertexBatch = std::vector<BatchVertex>;

// A quad of four corners in the order bottom-left, top-left, top-right, bottom-right with the
// texture coordinates (0,0), (0,1), (1,1), (1,0), the order the immediate-mode rectangles use.
void addQuad(VertexBatch& batch, const float corners[4][3], const BatchColour& colour);
// The axis-aligned quad from (x0, y0) to (x1, y1) at depth z.
void addRect(VertexBatch& batch, float x0, float y0, float x1, float y1, float z, const BatchColour& colour);

// Draws the batch (GL_QUADS or GL_TRIANGLES) with the bound texture and current render state,
// then leaves the client arrays disabled again. Nothing happens for an empty batch.
void drawBatch(const VertexBatch& batch, GLenum mode);
