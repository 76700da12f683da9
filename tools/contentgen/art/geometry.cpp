/*
 * Products, transpose, axis rotation and uniform scaling for 3x3 matrices that act on column
 * vectors, so in a * b the right-hand factor b reaches the vector first.
 */
#include "art/geometry.h"

namespace contentgen::art {

Mat3 operator*(const Mat3& a, const Mat3& b) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}

Vec3 operator*(const Mat3& a, Vec3 v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z, a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

Mat3 transposed(const Mat3& a) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
  return r;
}

Mat3 axisRotation(int axis, float degrees) {
  // Exact quarter turns keep axis-aligned models exactly axis-aligned.
  const double rad = degrees * 3.14159265358979323846 / 180.0;
  float c = static_cast<float>(std::cos(rad)), s = static_cast<float>(std::sin(rad));
  // The cosine of 90 degrees comes out near 6e-17 because pi is rounded, so tiny values are
  // snapped to 0.
  if (std::fabs(c) < 1e-6f) c = 0;
  if (std::fabs(s) < 1e-6f) s = 0;
  Mat3 r;
  // The two turning axes in cyclic order: for axis 1 they are 2 and 0, so 90 degrees takes z to x.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  r.m[i][i] = c;
  r.m[i][j] = -s;
  r.m[j][i] = s;
  r.m[j][j] = c;
  return r;
}

Mat3 scaling(float s) {
  Mat3 r;
  r.m[0][0] = r.m[1][1] = r.m[2][2] = s;
  return r;
}

}  // namespace contentgen::art
