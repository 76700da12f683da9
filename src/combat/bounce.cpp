/*
 * Updates one body's velocity; for a two-way bounce, save its old velocity before the first call.
 */
#include "combat/bounce.h"

void bounceVelocity(Vec3& velocity, const Vec3& otherVelocity, const Vec3& position, const Vec3& otherPosition) {
  constexpr float Transfer = 1.5f;
  const Vec3 n = normalize(position - otherPosition);
  const Vec3 kept = velocity - n * dot(n, velocity);
  velocity = kept + n * (Transfer * dot(n, otherVelocity));
  velocity.z = 0.0f;
}
