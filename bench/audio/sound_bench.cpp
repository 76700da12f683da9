// Start-up cost and memory of the sound catalogue, and the per-call cost of the sounds played
// every frame. Uses the built data directory ($VS_DATA_DIR) when it holds the sounds; otherwise
// writes stand-ins of typical length (effects 22050 Hz mono, a minute of stereo menu music).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../tests/audio/catalogue_files.h"
#include "../../tests/audio/wav_writer.h"
#include "audio/music.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_pools.h"
#include "audio/sound_settings.h"
#include "platform/data_files.h"
#include "platform/sound_device.h"

namespace {

double standInSeconds(const std::string& file) {
  if (file.find("explosion") != std::string::npos) return 1.5;
  if (file.find("motor") != std::string::npos) return 1.0;
  return 0.5;
}

std::string soundDataDirectory() {
  const char* built = std::getenv("VS_DATA_DIR");
  if (built && std::filesystem::exists(std::filesystem::path(built) / "Sounds/theclimb.wav")) {
    return built;
  }
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vs-bench-audio";
  for (const std::string& file : audiotest::catalogueFiles()) {
    if (std::filesystem::exists(dir / file)) continue;
    bool music = file == audio::kMenuMusicFile;
    audiotest::writeWav(dir / file, music ? 60.0 : standInSeconds(file), platform::kSoundRate, 0.5, music ? 2 : 1);
  }
  return dir.string();
}

void openCatalogue() {
  platform::setDataDirectory(soundDataDirectory());
  audio::initSound(true);
  audio::loadSoundCatalogue();
}

void BM_LoadSoundCatalogue(benchmark::State& state) {
  platform::setDataDirectory(soundDataDirectory());
  for (auto _ : state) {
    state.PauseTiming();
    audio::initSound(true);
    state.ResumeTiming();
    audio::loadSoundCatalogue();
    state.PauseTiming();
    state.counters["sampleMiB"] = static_cast<double>(platform::sampleMemory()) / (1 << 20);
    audio::releaseSounds();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadSoundCatalogue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

// Opening the (dummy) device alone; closing it waits for the mixer thread and is not counted.
void BM_OpenSoundDevice(benchmark::State& state) {
  for (auto _ : state) {
    audio::initSound(true);
    state.PauseTiming();
    audio::releaseSounds();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSoundDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Explosions all over the arena: every pool decision, placement and restart.
void BM_PlayPooled(benchmark::State& state) {
  openCatalogue();
  float x = 0.0f;
  for (auto _ : state) {
    audio::playPooled(audio::sounds.mainExplosion, x, 10.0f, audio::SoundCurve::Far);
    x = x > 300.0f ? 0.0f : x + 7.0f;
  }
  audio::releaseSounds();
}
BENCHMARK(BM_PlayPooled);

// A ship's engine kept going frame after frame: the common case of a handle that still plays.
void BM_PlayEngineKept(benchmark::State& state) {
  openCatalogue();
  audio::soundSettings.engineEffects = true;
  audio::SoundId handle = audio::kNoSound;
  for (auto _ : state) {
    handle = audio::playEngine(3, 40.0f, 0.0f, handle, 12, 100);
    benchmark::DoNotOptimize(handle);
  }
  audio::releaseSounds();
}
BENCHMARK(BM_PlayEngineKept);

}  // namespace
