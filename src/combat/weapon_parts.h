#pragma once
// Pieces the weapon files share: whole-degree directions and a shot described field by field.
#include "combat/world.h"
#include "core/vec.h"
#include "render/particles.h"

// A whole-degree angle (truncated first, then brought into 0..359) of heading + offset.
int wholeDegrees(float heading, float offset);
// The direction of length 0.01 along a whole-degree angle, from the degree tables.
Vec3 degreeDirection(int angle);
// The unit vector at right angles to a direction in the play plane (to its left).
Vec3 perpendicularUnit(const Vec3& direction);

// A cooldown or delay falls by 0.01 per step unit while it is positive.
void countDown(float& timer, double step);

// The colour a shot starts with and fades to.
struct ShotColour {
  float red0, red1, green0, green1, blue0, blue1;
};

// Every argument of the particle emitter, with the defaults most shots use.
struct ShotRecipe {
  Vec3 position;
  Vec3 velocity;
  ShotColour colour{1, 1, 1, 1, 1, 1};
  float size0 = 1;
  float size1 = 1;
  float alpha = 1;
  float life = 1;  // the shot's duration, in dt units
  bool jitterPosition = false;
  bool jitterVelocity = false;
  bool jitterSize = false;
  bool jitterColour = false;
  bool fade = false;
  int deathEffect = 0;
  int damage = 0;
  int side = 0;  // the shooter's team
  int type = PlainGlow;
  float parameter = 0;

  ShotRecipe& at(const Vec3& where, const Vec3& moving) {
    position = where;
    velocity = moving;
    return *this;
  }
  ShotRecipe& sized(float from, float to) {
    size0 = from;
    size1 = to;
    return *this;
  }
  ShotRecipe& allJitter() {
    jitterPosition = jitterVelocity = jitterSize = jitterColour = true;
    return *this;
  }
};

// Appends the shot to a particle pool (dropped when the pool is full).
void emitShotRecipe(const ShotRecipe& shot, ParticleSystem& system = gParticles);
