#pragma once
// Models placed on the CPU and sent as client vertex arrays: many copies of small lit models
// (ships of a class, missiles) cost one draw call per few hundred models instead of one each. A
// software renderer keeps every draw's state until the frame is finished, so draws per model
// made crowded missions heavy in both time and memory.
#include <cstddef>
#include <vector>

#include "assets/md2_parser.h"
#include "platform/gl.h"

// A column-major 4x4 transform composed the way the fixed-function matrix stack composes one:
// each step multiplies on the right, so the last step applies to the model first.
struct ModelTransform {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

void translateBy(ModelTransform& t, float x, float y, float z);
// Degrees about the axis (ax, ay, az), which need not be of unit length.
void rotateBy(ModelTransform& t, float degrees, float ax, float ay, float az);
void scaleBy(ModelTransform& t, float x, float y, float z);

// The layout of GL_T2F_N3F_V3F.
struct ModelVertex {
  float u, v;
  float nx, ny, nz;
  float x, y, z;
};

using ModelBatch = std::vector<ModelVertex>;

// Model vertices handed to the driver at a time: a frame crowded with ships is drawn in parts
// of about this many, so that neither the game nor the driver holds all of its triangles.
inline constexpr std::size_t kModelPartVertices = 6'000;

// Appends the mesh's triangles placed by the transform, with the corners, negated normals and
// texture coordinates drawMd2 sends; normals are carried by the inverse transpose and kept of
// unit length, as lighting with GL_NORMALIZE sees them.
void addMesh(ModelBatch& batch, const Md2Mesh& mesh, const ModelTransform& transform);

// The winding (GL_CW or GL_CCW) of the mesh's triangles seen from outside, from the sign of the
// volume they enclose; a closed model drawn without its back faces must name it front.
GLenum outwardWinding(const Md2Mesh& mesh);

// The batch every model pass (ships, missiles, rocks) fills and draws empty in turn, so that
// one buffer of a part's size serves them all.
ModelBatch& sharedModelBatch();

// Draws the batch as triangles with the bound texture, material and render state and empties
// it; nothing for an empty batch. A frame that has drawn many models this way waits at times
// for the driver to catch up (paceDriverWork).
void drawModelBatch(ModelBatch& batch);
// Draws the batch once it holds a part's worth of vertices: called after each addMesh, it keeps
// a crowded frame's batch (and the driver's share of it) small.
void drawModelBatchWhenFull(ModelBatch& batch);
