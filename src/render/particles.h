#pragma once
// The particle pool: every short-lived visual of the game (exhaust, explosions, sparks, flashes,
// floating texts) and the shots, which are particles that carry damage. One fixed array of 6000
// slots; slots 0 .. count - 1 are live in no particular order, and a dying particle's slot is
// refilled with the last live one. Render fills and draws the pool; its update, which moves the
// shots into their targets, is combat's (combat/particle_update.h).
#include <cstdint>

#include "core/vec.h"
#include "platform/gl.h"

struct FontSet;

constexpr int ParticleCapacity = 6000;

// How a particle is drawn and what it does while alive.
enum ParticleType : int32_t {
  PlainGlow = 0,       // "Pics/particle.tga"
  EmissionGlow = 1,    // "Pics/emission.tga"
  RotatedShot = 2,     // "Pics/wide shot.tga", square turned by the parameter
  WedgeShot = 3,       // "Pics/wide shot.tga", wedge turned by the parameter, never culled
  IonTrail = 4,        // sphere, trail every 80 step units
  SparkTrail = 5,      // sphere, trail every 120
  HomingOnShip = 6,    // sphere, trail every 100; homes on the ship of the parameter (death effect 5)
  HomingOnPlayer = 7,  // sphere, trail every 100
  NumberText = 8,      // the text format printed with the parameter, small font
  PlainText = 9,       // the text printed as is, small font
  BoltTrail = 10,      // sphere, trail every 200
  FlameGlow = 11,      // sphere drawn twice (size/2 and size/4), emission trail every 200
  RingGlow = 12,       // "Pics/ring.tga"
};

// The death effect that marks a type-6 shot as homing on a ship.
constexpr int32_t HomingDeathEffect = 5;

struct Particle {
  int32_t damage = 0;   // > 0: a shot, hit-tested every update
  int32_t hostile = 0;  // the shooter's team; non-zero shots are slowed by Time Distortion
  int32_t type = PlainGlow;
  int32_t age = 0;  // step units since spawn or since the last trail
  float alpha = 0.0f;
  float alphaRate = 0.0f;  // per dt unit
  float alpha0 = 0.0f;
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float redRate = 0.0f;
  float greenRate = 0.0f;
  float blueRate = 0.0f;
  float size = 0.0f;  // diameter in world units
  float sizeRate = 0.0f;
  Vec3 position;
  Vec3 velocity;  // world units per dt unit
  // Text particles only: a string with static lifetime. For type 8 it is one of the program's own
  // formats taking one int (for example "+%d"); never text from files or players.
  const char* text = nullptr;
  float parameter = 0.0f;  // target ship slot (type 6), angle in degrees (types 2, 3), number (type 8)
  int32_t fade = 0;        // non-zero: drawn with the current alpha, else with alpha0
  int32_t deathEffect = 0;
};

// A particle whose damage is above 0.
using Shot = Particle;

struct ParticleSystem {
  int32_t count = 0;
  Particle particles[ParticleCapacity];
};

// ---- Emitters: each appends one particle at slot count; a full pool drops the emission. ----

// The colour a particle starts with and reaches at the end of its life.
struct ColourRamp {
  float red0 = 1, red1 = 1, green0 = 1, green1 = 1, blue0 = 1, blue1 = 1;
};

// What an emitter is asked for, field by field (white, size 1, alpha 1, life 1 unless named).
// Life is in dt units (100 step units each); the rates are derived so that alpha reaches 0 and
// colour and size their end values at the end of life. Jitter is drawn in the order size,
// position, velocity, colour.
struct ParticleSpec {
  Vec3 position;
  Vec3 velocity;
  ColourRamp colour;
  float size0 = 1;
  float size1 = 1;
  float alpha = 1;
  float life = 1;
  bool jitterPosition = false;
  bool jitterVelocity = false;
  bool jitterSize = false;
  bool jitterColour = false;
  bool fade = false;
  int deathEffect = 0;
  int damage = 0;   // > 0: a shot
  int hostile = 0;  // the shooter's team
  int type = PlainGlow;
  float parameter = 0;         // see Particle::parameter; the number of a NumberText
  const char* text = nullptr;  // NumberText and PlainText only: see Particle::text

  ParticleSpec& at(const Vec3& where, const Vec3& moving) {
    position = where;
    velocity = moving;
    return *this;
  }
  ParticleSpec& sized(float from, float to) {
    size0 = from;
    size1 = to;
    return *this;
  }
  ParticleSpec& allJitter() {
    jitterPosition = jitterVelocity = jitterSize = jitterColour = true;
    return *this;
  }
};

// The general form: every field as given.
void emit(ParticleSystem& system, const ParticleSpec& spec);

// A harmless type-0 particle whose life is first moved by -101 .. +99; a life that ends up at 0
// or below gives a spark that dies at its first update (still spawning its death effect). Damage,
// side, type and parameter are not taken.
void emitSpark(ParticleSystem& system, const ParticleSpec& spec);

// A type-1 cloud or flash, fading: x and y of position and velocity always jittered, z exact;
// only the size and colour jitter flags are taken.
void emitPuff(ParticleSystem& system, const ParticleSpec& spec);

// A floating text of the ParticleSpec's type, NumberText (text a format taking the parameter as an int)
// or PlainText, fading and never jittered.
void emitText(ParticleSystem& system, const ParticleSpec& spec);

// Alpha of every slot 0 and no live particle.
void clearParticles(ParticleSystem& system);

// The texture names of the particle sprites (loaded at start-up) and the fonts for texts.
struct ParticleArt {
  GLuint particle = 0;             // "Pics/particle.tga"
  GLuint emission = 0;             // "Pics/emission.tga"
  GLuint wideShot = 0;             // "Pics/wide shot.tga"
  GLuint sphere = 0;               // "Pics/sphere.tga"
  GLuint ring = 0;                 // "Pics/ring.tga"
  const FontSet* fonts = nullptr;  // texts are skipped without fonts
};

// Every trail-emitting particle visible in gFrustum whose age has passed its type's interval
// leaves one trail particle (appended to the pool) and restarts its interval. Runs once per
// frame before the pool is drawn.
void emitParticleTrails(ParticleSystem& system);
// Draws the live particles of slots 0 .. upTo - 1 visible in gFrustum as additive billboards
// (texts with normal blending). Consecutive particles are grouped by texture so that a pass costs
// few draw calls; texts keep their place in the order.
void drawParticles(const ParticleSystem& system, const ParticleArt& art, int upTo = ParticleCapacity);
