/*
 * Turns headings into whole degrees and short direction vectors, and runs timers down.
 */
#include "combat/weapon_parts.h"

#include "core/degree_tables.h"

int wholeDegrees(float heading, float offset) {
  int angle = int(heading + offset);
  // One turn is added or removed at most, so the truncated sum must lie in -360..719; 350 + 20
  // gives 10.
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
  // The last step may leave the timer slightly below 0, where it then stays.
  if (timer > 0) timer -= float(0.01 * step);
}
