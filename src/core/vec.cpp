/*
 * Implements the vector arithmetic. Both scalar divisions test for a near-zero divisor first and
 * otherwise multiply by the reciprocal, so their results may differ in the last bit from dividing
 * each component.
 */
#include "core/vec.h"

#include <cmath>

namespace {

// Divisors this close to zero are treated as zero.
bool nearZero(float s) { return s > -1e-8 && s < 1e-8; }

}  // namespace

Vec3& Vec3::operator*=(float s) {
  x *= s;
  y *= s;
  z *= s;
  return *this;
}

Vec3& Vec3::operator/=(float s) {
  if (nearZero(s)) {
    *this = Vec3();
    return *this;
  }
  const float reciprocal = 1.0f / s;
  return *this *= reciprocal;
}

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }

Vec3 operator/(const Vec3& a, float s) {
  if (nearZero(s)) return a;
  const float reciprocal = 1.0f / s;
  return a * reciprocal;
}

// Right-handed order: (1, 0, 0) x (0, 1, 0) gives (0, 0, 1), and swapping the arguments flips the
// sign.
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float length2d(float x, float y) { return std::sqrt(x * x + y * y); }

Vec3 normalize(const Vec3& v) {
  const float len = length(v);
  // Only an exact zero is excluded, unlike the 1e-8 band of the divisions, so a vector of length
  // 1e-9 is still scaled to unit length.
  if (len == 0.0f) return Vec3();
  return v * (1.0f / len);
}

Vec2 operator+(const Vec2& a, const Vec2& b) { return {a.x + b.x, a.y + b.y}; }
