// The particle pool's trails and its drawing: both cull against the view volume.
//
// Every particle but the texts is drawn additively with depth writes off, so the picture does
// not depend on the order in which those billboards reach the screen (saturated sums commute).
// They are therefore collected per texture and sent as one vertex array each; a text, drawn with
// normal blending, depends on what lies beneath it, so the collected billboards are flushed
// before each text and the texts keep their place in the slot order. A crowded pool is also
// flushed whenever a model part's worth of vertices has been collected, and paced as the models
// are, so that a software rasterizer never holds thousands of billboards binned at once.
#include <cmath>
#include <numbers>

#include "assets/font.h"
#include "assets/text.h"
#include "core/colour.h"
#include "core/render_state.h"
#include "platform/frame_fence.h"
#include "render/frustum.h"
#include "render/model_batch.h"
#include "render/particles.h"
#include "render/vertex_batch.h"

namespace {

constexpr RenderState AdditiveState{
    .blending = true, .texturing = true, .depthTest = true, .blendDst = GL_ONE, .frontFace = GL_CW};
constexpr float TextScale = 0.06f;

enum Sprite { ParticleSprite, EmissionSprite, WideShotSprite, SphereSprite, RingSprite, SpriteCount };

struct SpriteBatches {
  VertexBatch quads[SpriteCount];
  VertexBatch triangles[SpriteCount];
};

// Kept across frames so that their storage is reused.
SpriteBatches gBatches;

Sprite spriteOf(int type) {
  switch (type) {
    case EmissionGlow: return EmissionSprite;
    case RotatedShot:
    case WedgeShot: return WideShotSprite;
    case IonTrail:
    case SparkTrail:
    case HomingOnShip:
    case HomingOnPlayer:
    case BoltTrail:
    case FlameGlow: return SphereSprite;
    case RingGlow: return RingSprite;
    default: return ParticleSprite;
  }
}

GLuint textureOf(Sprite sprite, const ParticleArt& art) {
  const GLuint names[SpriteCount] = {art.particle, art.emission, art.wideShot, art.sphere, art.ring};
  return names[sprite];
}

// Vertices collected in all the batches since the last flush.
std::size_t gCollected = 0;

void flush(const ParticleArt& art) {
  for (int s = 0; s < SpriteCount; ++s) {
    VertexBatch& quads = gBatches.quads[s];
    VertexBatch& triangles = gBatches.triangles[s];
    if (quads.empty() && triangles.empty()) continue;
    bindTexture(textureOf(static_cast<Sprite>(s), art));
    drawBatch(quads, GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    drawBatch(triangles, GL_TRIANGLES);
    quads.clear();
    triangles.clear();
  }
  platform::paceDriverWork(gCollected, kModelPartVertices);
  gCollected = 0;
}

// Step units between two trail particles, 0 for types without a trail.
int trailInterval(int type) {
  switch (type) {
    case IonTrail: return 80;
    case SparkTrail: return 120;
    case HomingOnShip:
    case HomingOnPlayer: return 100;
    case BoltTrail:
    case FlameGlow: return 200;
    default: return 0;
  }
}

void emitTrailOf(ParticleSystem& system, const Particle& parent) {
  const Vec3 still;
  const float s = parent.size;
  switch (parent.type) {
    case IonTrail:
      emit(system, {.position = parent.position,
                    .velocity = still,
                    .colour = {0.8f, 1.0f, 0.8f, 0.5f, 0.8f, 0.0f},
                    .size0 = s,
                    .size1 = 0.2f,
                    .life = 25.0f,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true,
                    .hostile = parent.hostile});
      break;
    case SparkTrail:
      emit(system, {.position = parent.position,
                    .velocity = still,
                    .colour = {0.8f, 1.0f, 0.8f, 0.5f, 0.8f, 0.0f},
                    .size0 = s - 0.5f,
                    .size1 = 0.2f,
                    .life = 25.0f,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true,
                    .hostile = parent.hostile});
      break;
    case BoltTrail:
      emit(system, {.position = parent.position,
                    .velocity = still,
                    .colour = {0.8f, 0.3f, 1.0f, 0.8f, 1.0f, 0.3f},
                    .size0 = s - 0.5f,
                    .size1 = 0.2f,
                    .life = 25.0f,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true,
                    .hostile = parent.hostile});
      break;
    case HomingOnShip:
    case HomingOnPlayer:
      emit(system, {.position = parent.position,
                    .velocity = still,
                    .colour = {parent.red, 1.0f, parent.green, 1.0f, parent.blue, 1.0f},
                    .size0 = s,
                    .size1 = 0.2f,
                    .life = 25.0f,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .jitterColour = true,
                    .fade = true,
                    .hostile = parent.hostile});
      break;
    case FlameGlow:
      emit(system, {.position = {parent.position.x, parent.position.y, 0.0f},
                    .velocity = still,
                    .colour = {0.8f, 1.0f, 0.5f, 0.5f, 0.1f, 0.1f},
                    .size0 = 3.6f,
                    .size1 = 8.0f,
                    .alpha = 0.6f,
                    .life = 12.0f,
                    .jitterPosition = true,
                    .jitterVelocity = true,
                    .jitterSize = true,
                    .fade = true,
                    .type = EmissionGlow});
      break;
    default: break;
  }
}

// One trail particle once the age has passed the type's interval, however far it has passed.
void emitTrail(ParticleSystem& system, int index) {
  Particle& p = system.particles[index];
  const int interval = trailInterval(p.type);
  if (interval == 0 || p.age <= interval) return;
  p.age -= interval;
  const Particle parent = p;
  emitTrailOf(system, parent);
}

BatchColour fadedColour(const Particle& p, float alpha) { return ::fadedColour(p.red, p.green, p.blue, alpha); }

// The corners of a square of half-size h turned by angle degrees about z around the particle.
void addTurnedSquare(VertexBatch& batch, const Particle& p, float h, const BatchColour& colour) {
  const double radians = p.parameter * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const float local[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
  float corners[4][3];
  for (int k = 0; k < 4; ++k) {
    corners[k][0] = p.position.x + local[k][0] * c - local[k][1] * s;
    corners[k][1] = p.position.y + local[k][0] * s + local[k][1] * c;
    corners[k][2] = p.position.z;
  }
  addQuad(batch, corners, colour);
}

// A wedge turned by the parameter: a wide base at y = 4 fading to a transparent tip at y = -6.
// Its vertices carry the particle's z on top of the translation to its position.
void addWedge(VertexBatch& batch, const Particle& p, const BatchColour& colour) {
  const double radians = p.parameter * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians));
  const float s = static_cast<float>(std::sin(radians));
  const float quarter = p.size / 4.0f;
  const float local[3][2] = {{-quarter, 4.0f}, {quarter, 4.0f}, {0.0f, -6.0f}};
  const float texture[3][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}};
  const float z = p.position.z + p.position.z;
  for (int k = 0; k < 3; ++k) {
    const float alpha = k == 2 ? 0.0f : colour.a;
    batch.push_back({texture[k][0], texture[k][1], colour.r, colour.g, colour.b, alpha,
                     p.position.x + local[k][0] * c - local[k][1] * s, p.position.y + local[k][0] * s + local[k][1] * c,
                     z});
  }
}

void addCentredSquare(VertexBatch& batch, const Particle& p, float h, const BatchColour& colour) {
  addRect(batch, p.position.x - h, p.position.y - h, p.position.x + h, p.position.y + h, p.position.z, colour);
}

void collect(const Particle& p, const ParticleArt& art) {
  const Sprite sprite = spriteOf(p.type);
  VertexBatch& quads = gBatches.quads[sprite];
  const std::size_t before = quads.size() + gBatches.triangles[sprite].size();
  switch (p.type) {
    case RotatedShot: addTurnedSquare(quads, p, p.size / 2.0f, fadedColour(p, 1.0f)); break;
    case WedgeShot: addWedge(gBatches.triangles[sprite], p, fadedColour(p, 1.0f)); break;
    case FlameGlow:
      addCentredSquare(quads, p, p.size / 2.0f, fadedColour(p, p.alpha0));
      addCentredSquare(quads, p, p.size / 4.0f, fadedColour(p, p.alpha0));
      break;
    default: addCentredSquare(quads, p, p.size / 2.0f, fadedColour(p, p.fade != 0 ? p.alpha : p.alpha0)); break;
  }
  gCollected += quads.size() + gBatches.triangles[sprite].size() - before;
  if (gCollected >= kModelPartVertices) flush(art);
}

void drawText(const Particle& p, const ParticleArt& art) {
  if (art.fonts == nullptr || p.text == nullptr) return;
  flush(art);
  setRenderState(kFoggedTextState);
  setColor(p.red, p.green, p.blue, p.alpha + 0.2f);
  if (p.type == NumberText) {
    // The format is one of the program's own texts (see Particle::text).
    printCentredAt(*art.fonts, SmallFont, p.position.x, p.position.y, TextScale, p.text, static_cast<int>(p.parameter));
  } else {
    printCentredAt(*art.fonts, SmallFont, p.position.x, p.position.y, TextScale, "%s", p.text);
  }
  setRenderState(AdditiveState);
}

bool isText(int type) { return type == NumberText || type == PlainText; }

bool inView(const Particle& p) {
  return p.type == WedgeShot || sphereVisible(gFrustum, p.position.x, p.position.y, p.position.z, p.size);
}

}  // namespace

void emitParticleTrails(ParticleSystem& system) {
  // Trails append to the pool; being plain glows they emit none themselves.
  for (int i = 0; i < system.count; ++i)
    if (inView(system.particles[i])) emitTrail(system, i);
}

void drawParticles(const ParticleSystem& system, const ParticleArt& art, int upTo) {
  setRenderState(AdditiveState);
  const int count = upTo < system.count ? upTo : system.count;
  for (int i = 0; i < count; ++i) {
    const Particle& p = system.particles[i];
    if (!inView(p)) continue;
    if (isText(p.type)) {
      drawText(p, art);
    } else {
      collect(p, art);
    }
  }
  flush(art);
}
