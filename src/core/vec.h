#pragma once
// Small by-value vectors: Vec3 for positions, velocities, directions and three-component
// colours, Vec2 for screen positions and sizes. Division by a scalar within 1e-8 of zero is
// defined instead of producing infinities (see operator/ and operator/=).

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

  Vec3& operator*=(float s);
  // A near-zero divisor leaves the vector as (0, 0, 0).
  Vec3& operator/=(float s);
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, float s);
// A near-zero divisor returns a unchanged.
Vec3 operator/(const Vec3& a, float s);

Vec3 cross(const Vec3& a, const Vec3& b);
float dot(const Vec3& a, const Vec3& b);
float length(const Vec3& v);
// Distance measure in the arena plane.
float length2d(float x, float y);
// The unit vector along v, or (0, 0, 0) when v has length 0.
Vec3 normalize(const Vec3& v);

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  void set(float xValue, float yValue) {
    x = xValue;
    y = yValue;
  }
};

Vec2 operator+(const Vec2& a, const Vec2& b);
