// The collision passes of the stress scene (400 ships of four teams, 400 rocks, 450 missiles and a
// full particle pool), each measured from the same state every iteration, with the broadphases
// and with the walks over every slot they must match:
// - the particle pass with its hit tests, on the scene as set up (3000 shots strewn over a fleet
//   that covers the view: nearly every shot hits at once, so the effects dominate) and with the
//   same shots strewn round the fleet instead (nearly every shot misses: the search dominates);
// - the rock update on the scene as set up;
// - the whole simulation share of the gameplay frame (particles, rocks, bonus items, ships,
//   shield recharge, missiles) over ten frames, after a hundred frames of fighting.
// Nothing is in view, so the updates show nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/timedemo_scenes.h"
#include "combat/ai.h"
#include "combat/bonus_items.h"
#include "combat/hit_test.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/ship_drawing.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/mission.h"
#include "core/random.h"
#include "platform/display.h"
#include "render/frustum.h"
#include "render/particles.h"

namespace {

constexpr ParticleStep kStep{40, 40, false, false};  // a 10 ms frame
constexpr int kWarmUpFrames = 100;
constexpr int kMeasuredFrames = 10;

// The world with the frame values and the game it runs in.
struct Snapshot {
  World world;
  GameplayState play;
  CurrentGame game;
};

void take(Snapshot& s) {
  s.world = gWorld;
  s.play = gPlay;
  s.game = currentGame();
}

void restore(const Snapshot& s) {
  gWorld = s.world;
  gPlay = s.play;
  currentGame() = s.game;
  resetGameRand();
}

void simulationFrame() {
  updateParticlesWithHitTests(gParticles, kStep);
  updateRocks();
  updateBonusItems();
  updateShips();
  fadeOrRechargeShields(gShips);
  updateMissiles();
}

// Every shot moved into the band 45 to 100 units round the fleet, keeping its flight.
void strewShotsRoundFleet() {
  for (int i = 0; i < gParticles.count; ++i) {
    Particle& p = gParticles.particles[i];
    if (p.damage <= 0) continue;
    const float across = randomStep(-100, 100, 0.1f);
    const float out = randomStep(45, 100, 0.1f) * (gameRand() % 2 == 0 ? -1.0f : 1.0f);
    p.position = gameRand() % 2 == 0 ? Vec3(out, across, 0) : Vec3(across, out, 0);
  }
}

struct Worlds {
  Snapshot asSetUp, shotsRoundFleet, afterFighting;
};

std::unique_ptr<Worlds> gWorlds;

bool prepare() {
  if (gWorlds) return true;
  platform::DisplayConfig config;
  config.headless = true;
  config.width = 64;
  config.height = 48;
  if (platform::openDisplay(config).failure != platform::DisplayFailure::None) return false;
  buildDegreeTables();
  gWorlds = std::make_unique<Worlds>();
  fillStressWorld();
  gFrustum = Frustum();
  gFrustum.planes[FrustumRight][3] = -1e30f;  // nothing in view
  gFrameClock.frameStep = kStep.frameStep;
  gPlay.unscaledStep = kStep.unscaledStep;
  take(gWorlds->asSetUp);
  strewShotsRoundFleet();
  take(gWorlds->shotsRoundFleet);
  restore(gWorlds->asSetUp);
  for (int frame = 0; frame < kWarmUpFrames; ++frame) simulationFrame();
  take(gWorlds->afterFighting);
  return true;
}

int liveShots() {
  return int(std::count_if(gParticles.particles, gParticles.particles + gParticles.count,
                           [](const Particle& p) { return p.damage > 0; }));
}

// How much the particle pass does from that world, from one untimed run: the shots it moves and
// hit-tests, and how many of them end in it (by a hit or by age).
void countShotWork(benchmark::State& state, const Snapshot& world) {
  restore(world);
  const int before = liveShots();
  updateParticlesWithHitTests(gParticles, kStep);
  state.counters["shots"] = before;
  state.counters["shotsEnded"] = before - liveShots();
}

template <class Run>
void measure(benchmark::State& state, const Snapshot& world, Run run) {
  for (auto _ : state) {
    state.PauseTiming();
    restore(world);
    state.ResumeTiming();
    run();
    benchmark::DoNotOptimize(gParticles.count);
  }
}

void broadphasePass() { updateParticlesWithHitTests(gParticles, kStep); }

// Without a broadphase built for the pass, every shot's hit test walks every slot.
void everySlotPass() { updateParticles(gParticles, kStep); }

template <void (*Pass)(), Snapshot Worlds::*Which>
void BM_ShotPass(benchmark::State& state) {
  if (!prepare()) return state.SkipWithError("no headless display");
  measure(state, (*gWorlds).*Which, Pass);
  countShotWork(state, (*gWorlds).*Which);
}
BENCHMARK(BM_ShotPass<broadphasePass, &Worlds::asSetUp>)
    ->Name("ShotPass/Broadphase/AsSetUp")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotPass<everySlotPass, &Worlds::asSetUp>)
    ->Name("ShotPass/EverySlot/AsSetUp")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotPass<broadphasePass, &Worlds::shotsRoundFleet>)
    ->Name("ShotPass/Broadphase/ShotsRoundFleet")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotPass<everySlotPass, &Worlds::shotsRoundFleet>)
    ->Name("ShotPass/EverySlot/ShotsRoundFleet")
    ->Unit(benchmark::kMicrosecond);

template <void (*Update)()>
void BM_Rocks(benchmark::State& state) {
  if (!prepare()) return state.SkipWithError("no headless display");
  measure(state, gWorlds->asSetUp, Update);
}
BENCHMARK(BM_Rocks<updateRocks>)->Name("Rocks/Broadphase/AsSetUp")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rocks<updateRocksEverySlot>)->Name("Rocks/EverySlot/AsSetUp")->Unit(benchmark::kMicrosecond);

void BM_SimulationFrames(benchmark::State& state) {
  if (!prepare()) return state.SkipWithError("no headless display");
  measure(state, gWorlds->afterFighting, [] {
    for (int frame = 0; frame < kMeasuredFrames; ++frame) simulationFrame();
  });
  state.counters["perFrame"] =
      benchmark::Counter(kMeasuredFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  countShotWork(state, gWorlds->afterFighting);
}
BENCHMARK(BM_SimulationFrames)->Name("SimulationFrames/AfterFighting")->Unit(benchmark::kMicrosecond);

}  // namespace
