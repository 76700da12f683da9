#pragma once
// The parallax star field behind the arena: 100 glowing points in overlay space that drift
// against the camera's travel, faster the deeper they lie, and wrap around a 1084 x 828 window
// around the view so the field never runs out.
#include "core/vec.h"
#include "platform/gl.h"

constexpr int StarCount = 100;

struct Star {
  Vec3 position;  // x, y in overlay units, z the depth 1..3
  float size = 0.0f;
};

struct StarField {
  Star stars[StarCount];
  Vec3 previousEye;  // the camera eye at the previous update
};

extern StarField gStarField;

// New sizes and positions for every star; the current eye becomes the previous one.
void resetStarField(StarField& field, const Vec3& eye);

// Moves every star against the eye's travel since the previous call (times its depth), wraps the
// stars that fell behind the view in the direction of travel, and remembers the eye. A camera
// that stood still (every component of the travel within 0.0001) moves nothing.
void scrollStarField(StarField& field, const Vec3& eye);

// Scrolls the field and draws every star as an additive square in the overlay space.
void drawStarField(StarField& field, const Vec3& eye, GLuint sphereTexture);
