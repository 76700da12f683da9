#pragma once
// The view volume as six planes (a, b, c, d), rebuilt from the current OpenGL matrices once per
// 3D frame right after the camera is set, and used to skip drawing what cannot be seen.

enum FrustumPlane { FrustumRight, FrustumLeft, FrustumBottom, FrustumTop, FrustumFar, FrustumNear, FrustumPlaneCount };

struct Frustum {
  float planes[FrustumPlaneCount][4] = {};
};

extern Frustum gFrustum;

// Builds the planes from OpenGL's column-major projection and modelview matrices.
void buildFrustum(Frustum& frustum, const float projection[16], const float modelview[16]);
// Reads both matrices from the current GL context and builds the planes from them.
void rebuildFrustum(Frustum& frustum);

// False as soon as the sphere lies wholly behind one plane (a centre exactly radius behind
// counts as outside).
bool sphereVisible(const Frustum& frustum, float x, float y, float z, float radius);
