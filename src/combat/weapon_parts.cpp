#include "combat/weapon_parts.h"

#include "core/degree_tables.h"

int wholeDegrees(float heading, float offset) {
  int angle = int(heading + offset);
  if (angle < 0) angle += 360;
  if (angle >= 360) angle -= 360;
  return angle;
}

Vec3 degreeDirection(int angle) {
  const int index = degreeIndex(float(angle));
  return Vec3(-gSinTable[index] / 100.0f, gCosTable[index] / 100.0f, 0.0f);
}

Vec3 perpendicularUnit(const Vec3& direction) { return normalize(Vec3(-direction.y, direction.x, 0.0f)); }

void countDown(float& timer, double step) {
  if (timer > 0) timer -= float(0.01 * step);
}

void emitShotRecipe(const ShotRecipe& shot, ParticleSystem& system) {
  const ShotColour& c = shot.colour;
  emit(system, shot.position, shot.velocity, c.red0, c.red1, c.green0, c.green1, c.blue0, c.blue1, shot.size0,
       shot.size1, shot.alpha, shot.life, shot.jitterPosition, shot.jitterVelocity, shot.jitterSize, shot.jitterColour,
       shot.fade, shot.deathEffect, shot.damage, shot.side, shot.type, shot.parameter);
}
