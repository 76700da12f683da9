/*
 * Turns the projection and modelview matrices into six inward-facing planes and tests spheres
 * against them. rebuildFrustum reads both matrices from GL and hands them to buildFrustum, which
 * multiplies them, extracts the planes and normalizes them. sphereVisible only reads the result,
 * so its answers are as current as the last rebuild.
 */
#include "render/frustum.h"

#include <cmath>

#include "platform/gl.h"

Frustum gFrustum;

namespace {

// Plane components from the combined clip matrix: each plane is the fourth column plus or
// minus one of the first three.
void extractPlanes(Frustum& frustum, const float clip[16]) {
  for (int r = 0; r < 4; ++r) {
    const float w = clip[4 * r + 3];
    frustum.planes[FrustumRight][r] = w - clip[4 * r];
    frustum.planes[FrustumLeft][r] = w + clip[4 * r];
    frustum.planes[FrustumBottom][r] = w + clip[4 * r + 1];
    frustum.planes[FrustumTop][r] = w - clip[4 * r + 1];
    frustum.planes[FrustumFar][r] = w - clip[4 * r + 2];
    frustum.planes[FrustumNear][r] = w + clip[4 * r + 2];
  }
}

void normalizePlane(float plane[4]) {
  const float norm = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
  if (norm == 0.0f) return;  // degenerate matrices (nothing set yet) must not produce NaN planes
  for (int i = 0; i < 4; ++i) plane[i] /= norm;
}

}  // namespace

void buildFrustum(Frustum& frustum, const float projection[16], const float modelview[16]) {
  float clip[16];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      clip[4 * r + c] = modelview[4 * r] * projection[c] + modelview[4 * r + 1] * projection[4 + c] +
                        modelview[4 * r + 2] * projection[8 + c] + modelview[4 * r + 3] * projection[12 + c];
    }
  }
  extractPlanes(frustum, clip);
  // Unit normals turn the sum in sphereVisible into a true distance, which is what makes it
  // comparable with a radius.
  for (float* plane : frustum.planes) normalizePlane(plane);
}

void rebuildFrustum(Frustum& frustum) {
  float projection[16];
  float modelview[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  buildFrustum(frustum, projection, modelview);
}

bool sphereVisible(const Frustum& frustum, float x, float y, float z, float radius) {
  for (const float* plane : frustum.planes) {
    // Inside is positive: with radius 3, a centre at distance -2.9 is kept and one at -3 is
    // rejected. All-zero planes give 0, so they reject no sphere of positive radius.
    if (plane[0] * x + plane[1] * y + plane[2] * z + plane[3] <= -radius) return false;
  }
  return true;
}
