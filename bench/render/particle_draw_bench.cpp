// The 6000-particle stress load drawn two ways in one run on a 1024 x 768 headless context:
// the game's drawParticles, and the same geometry prepared once as one vertex array per texture
// (the floor that grouping draw calls can reach). Their ratio is the figure to watch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/fade.h"
#include "core/random.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "render/vertex_batch.h"

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;
// Must match the indices spriteOf returns, 0 to 4, and the length of the texture name lists in the
// benchmarks.
constexpr int SpriteCount = 5;

// A soft round glow, like the game's sprites.
GLuint makeGlowTexture(float r, float g, float b) {
  constexpr int Size = 32;
  std::vector<unsigned char> pixels(Size * Size * 4);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      // Texel centres are mapped to the range -1 to 1: for 32 texels the first lies at -0.96875
      // and the last at 0.96875.
      const float dx = (x + 0.5f) / Size * 2.0f - 1.0f;
      const float dy = (y + 0.5f) / Size * 2.0f - 1.0f;
      // Brightness falls in a straight line from the centre to zero at distance 1. In the corners
      // the distance is about 1.37, and the clamp keeps the result from going negative.
      const float glow = std::fmax(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
      unsigned char* p = &pixels[(y * Size + x) * 4];
      p[0] = static_cast<unsigned char>(255 * r * glow);
      p[1] = static_cast<unsigned char>(255 * g * glow);
      p[2] = static_cast<unsigned char>(255 * b * glow);
      p[3] = static_cast<unsigned char>(255 * glow);
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The minifying filter set below reads mipmap levels, so the whole chain is needed; with the
  // base level alone the texture would be incomplete.
  gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, Size, Size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

// The mix of a heavy battle: sparks and debris, puffs, every kind of shot, rings.
constexpr int StressTypes[] = {PlainGlow, PlainGlow, PlainGlow,  PlainGlow,    EmissionGlow, EmissionGlow, RotatedShot,
                               WedgeShot, IonTrail,  SparkTrail, HomingOnShip, BoltTrail,    FlameGlow,    RingGlow};

// load keeps the particles as first filled, and pool is the working copy that gets drawn. The
// batches are indexed by sprite, so each one can be drawn with a single texture bound.
struct Scene {
  ParticleArt art;
  std::unique_ptr<ParticleSystem> load = std::make_unique<ParticleSystem>();
  std::unique_ptr<ParticleSystem> pool = std::make_unique<ParticleSystem>();
  VertexBatch quads[SpriteCount];
  VertexBatch triangles[SpriteCount];
};

void fillStressLoad(ParticleSystem& load) {
  clearParticles(load);
  // Restarting the random sequence gives the same particles in every run. Braced initialisers are
  // evaluated left to right, so adding, removing or moving a random call below changes the whole
  // scene.
  resetGameRand();
  constexpr int TypeCount = sizeof(StressTypes) / sizeof(StressTypes[0]);
  for (int i = 0; i < ParticleCapacity; ++i) {
    // Types are drawn evenly from 14 entries, so a type listed more often turns up more often:
    // PlainGlow has 4 of the 14.
    const int type = StressTypes[gameRand() % TypeCount];
    // The spread roughly fills the view. From 80 units away with a 45 degree field, the visible
    // half height is about 33 and the half width about 44.
    const Vec3 at{randomStep(-45.0f, 45.0f, 0.1f), randomStep(-33.0f, 33.0f, 0.1f), 0.0f};
    const float size = randomStep(0.5f, 3.0f, 0.1f);
    emit(load, {.position = at,
                .colour = {0.8f, 1.0f, 0.8f, 0.5f, 0.8f, 0.0f},
                .size0 = size,
                .size1 = 1.5f,
                .alpha = randomStep(0.3f, 1.0f, 0.1f),
                .life = 35.0f,
                .fade = true,
                .type = type,
                .parameter = randomStep(0.0f, 359.0f, 1.0f)});
  }
}

int spriteOf(int type) {
  switch (type) {
    case PlainGlow: return 0;
    case EmissionGlow: return 1;
    case RotatedShot:
    case WedgeShot: return 2;
    case RingGlow: return 4;
    // The trails, the homing shot, the bolt and the flame glow all share sprite 3.
    default: return 3;
  }
}

// The reference geometry: every billboard as an axis-aligned quad of its size (a turn does not
// change the covered area), wedges as triangles, the flame glow twice.
void buildReference(Scene& scene) {
  for (int i = 0; i < scene.load->count; ++i) {
    const Particle& p = scene.load->particles[i];
    const int sprite = spriteOf(p.type);
    const BatchColour colour{p.red, p.green, p.blue, p.alpha};
    const float h = p.size / 2.0f;
    const float x = p.position.x;
    const float y = p.position.y;
    if (p.type == WedgeShot) {
      auto& t = scene.triangles[sprite];
      // The wedge is half its size wide at the top and narrows to a fully transparent point. At
      // size 2 it reaches 0.5 to either side, from 4 above the position to 6 below.
      t.push_back({0, 1, colour.r, colour.g, colour.b, colour.a, x - p.size / 4, y + 4, 0});
      t.push_back({1, 1, colour.r, colour.g, colour.b, colour.a, x + p.size / 4, y + 4, 0});
      t.push_back({0.5f, 0.5f, colour.r, colour.g, colour.b, 0, x, y - 6, 0});
      continue;
    }
    addRect(scene.quads[sprite], x - h, y - h, x + h, y + h, 0, colour);
    // The second flame quad has half the side length and the same centre, so it brightens the
    // middle.
    if (p.type == FlameGlow) addRect(scene.quads[sprite], x - h / 2, y - h / 2, x + h / 2, y + h / 2, 0, colour);
  }
}

Scene& scene() {
  // Built on the first call, ahead of any timing loop, and kept until the process ends. It is
  // never deleted, so no destructor runs at exit when the context may already be gone.
  static Scene* instance = [] {
    platform::DisplayConfig config;
    config.headless = true;
    config.width = Width;
    config.height = Height;
    const platform::DisplayResult result = platform::openDisplay(config);
    if (result.failure != platform::DisplayFailure::None) std::abort();
    auto* s = new Scene;
    s->art = {makeGlowTexture(1, 0.9f, 0.7f), makeGlowTexture(1, 0.6f, 0.2f), makeGlowTexture(0.5f, 0.8f, 1),
              makeGlowTexture(1, 1, 1),       makeGlowTexture(0.6f, 1, 0.6f), nullptr};
    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(Width) / Height, 1.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 80, 0, 0, 0, 0, 1, 0);
    // The projection and the camera must both be set before the frustum is rebuilt.
    rebuildFrustum(gFrustum);
    gFade.level = 1.0f;
    fillStressLoad(*s->load);
    // The reference geometry is read from the filled load, so the order of these two calls
    // matters.
    buildReference(*s);
    return s;
  }();
  return *instance;
}

void clearScreen() {
  // glClear obeys the depth mask, and the drawing below turns depth writes off. Without this line
  // the depth buffer would keep its old contents.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Waiting here finishes the clear while the timer is paused, so it is not charged to the
  // drawing.
  glFinish();
}

void BM_DrawParticlesGame(benchmark::State& state) {
  Scene& s = scene();
  for (auto _ : state) {
    state.PauseTiming();
    *s.pool = *s.load;  // trails and ages as they were
    clearScreen();
    state.ResumeTiming();
    drawParticles(*s.pool, s.art);
    glFinish();
  }
  state.counters["particles"] = s.load->count;
  // The label names the renderer, since figures from a software and a hardware renderer cannot be
  // compared.
  state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

void BM_DrawParticlesReferenceArrays(benchmark::State& state) {
  Scene& s = scene();
  glEnable(GL_BLEND);
  for (auto _ : state) {
    state.PauseTiming();
    clearScreen();
    state.ResumeTiming();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The order must follow spriteOf, because the batches were filled by its index.
    const GLuint names[SpriteCount] = {s.art.particle, s.art.emission, s.art.wideShot, s.art.sphere, s.art.ring};
    for (int k = 0; k < SpriteCount; ++k) {
      glBindTexture(GL_TEXTURE_2D, names[k]);
      drawBatch(s.quads[k], GL_QUADS);
      // Only sprite 2 has triangles, from the wedge shots; the other four triangle batches are
      // empty.
      drawBatch(s.triangles[k], GL_TRIANGLES);
    }
    glFinish();
  }
}

// What the grouping replaces: a bind and a begin/end pair per particle, in slot order.
void BM_DrawParticlesBindPerParticle(benchmark::State& state) {
  Scene& s = scene();
  const GLuint names[SpriteCount] = {s.art.particle, s.art.emission, s.art.wideShot, s.art.sphere, s.art.ring};
  for (auto _ : state) {
    state.PauseTiming();
    clearScreen();
    state.ResumeTiming();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    for (int i = 0; i < s.load->count; ++i) {
      const Particle& p = s.load->particles[i];
      const float h = p.size / 2.0f;
      // Binds even when the texture is the same as for the particle before, as that repeated cost
      // is what this measures.
      glBindTexture(GL_TEXTURE_2D, names[spriteOf(p.type)]);
      glColor4f(p.red, p.green, p.blue, p.alpha);
      // Every particle is a single square here, wedges and flame glows included, so the geometry
      // differs slightly from the reference arrays.
      glBegin(GL_TRIANGLE_FAN);
      glTexCoord2f(0, 0);
      glVertex3f(p.position.x - h, p.position.y - h, 0);
      glTexCoord2f(0, 1);
      glVertex3f(p.position.x - h, p.position.y + h, 0);
      glTexCoord2f(1, 1);
      glVertex3f(p.position.x + h, p.position.y + h, 0);
      glTexCoord2f(1, 0);
      glVertex3f(p.position.x + h, p.position.y - h, 0);
      glEnd();
    }
    glFinish();
  }
}

}  // namespace

// Wall-clock time is used because waiting in glFinish, or work done on driver threads, may not
// show up as CPU time of this thread. Each benchmark runs for at least two seconds to steady the
// figures.
BENCHMARK(BM_DrawParticlesGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DrawParticlesReferenceArrays)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_DrawParticlesBindPerParticle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
