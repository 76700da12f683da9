#include "app/timedemo.h"

#include <cstdio>
#include <cstring>

#include "app/timedemo_scenes.h"
#include "core/frame_timing.h"
#include "core/screens.h"

namespace {

// The title screen as start-up leaves it: the floor every other scene is measured against.
void setupIdle() {}

// A cleared frame and nothing else: the title screen loses its frame, so only the clear, the
// swap and the wait for the driver remain. It measures the machine, not the game: other scenes'
// figures mean little when this one is slow.
void setupBlank() { registerScreen(MainMenu, ScreenModule{}); }

constexpr TimedemoScene kScenes[] = {
    {"blank", "a cleared frame: how busy the machine is", setupBlank, 600, 10},
    {"idle", "the first screen after start-up, untouched", setupIdle, 600, 10},
    {"arena", "the Earth ship among a dozen ships of every class, a few hundred particles", setupArenaEarth, 600, 10},
    {"arena-vudariian", "the arena flown by the Vudariian ship", setupArenaVudariian, 600, 10},
    {"arena-blackfaith", "the arena flown by the Black Faith ship", setupArenaBlackFaith, 600, 10},
    {"arena-lords", "the arena flown by the Lords of Polis ship", setupArenaLords, 600, 10},
    {"mission-earth10", "Earth level 10 at Hard, from its first frame after the briefing", setupMissionEarth10, 600,
     10},
    {"mission-blackfaith13", "Black Faith level 13 at Hard", setupMissionBlackFaith13, 600, 10},
    {"mission-lords12", "Lords of Polis level 12 at Hard", setupMissionLords12, 600, 10},
    {"stress", "all 400 ship slots live and 6000 particles", setupStress, 300, 10},
};

}  // namespace

const TimedemoScene* findTimedemoScene(const char* name) {
  for (const TimedemoScene& scene : kScenes)
    if (std::strcmp(scene.name, name) == 0) return &scene;
  return nullptr;
}

void listTimedemoScenes() {
  for (const TimedemoScene& scene : kScenes) std::fprintf(stderr, "  %-21s %s\n", scene.name, scene.description);
}

void printTimedemoResult(const TimedemoScene& scene, long frames, double wallSeconds) {
  TimingSummary frame = summarise(gFrameTiming.frameMs);
  TimingSummary sim = summarise(gFrameTiming.simMs);
  TimingSummary draw = summarise(gFrameTiming.drawMs);
  std::printf("timedemo %s: %ld frames, %.3f seconds, %.1f fps\n", scene.name, frames, wallSeconds,
              wallSeconds > 0 ? double(frames) / wallSeconds : 0.0);
  std::printf("start-up %.1f ms\n", gFrameTiming.startupMs);
  std::printf("frame ms: min %.3f avg %.3f max %.3f stddev %.3f (median %.3f)\n", frame.min, frame.mean, frame.max,
              frame.stddev, frame.median);
  std::printf("  sim ms: min %.3f avg %.3f max %.3f stddev %.3f (median %.3f)\n", sim.min, sim.mean, sim.max,
              sim.stddev, sim.median);
  std::printf(" draw ms: min %.3f avg %.3f max %.3f stddev %.3f (median %.3f)\n", draw.min, draw.mean, draw.max,
              draw.stddev, draw.median);
}
