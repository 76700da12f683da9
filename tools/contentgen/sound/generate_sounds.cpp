// Writes Sounds/ and Oggdata.z: every catalogue file rendered on a few worker threads, the
// longest (the music) first so the threads finish together.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "generators.h"
#include "sound/audio_files.h"
#include "sound/catalogue.h"

namespace contentgen {

namespace {

using sound::SoundFile;

constexpr unsigned kMaxWorkers = 2;
constexpr float kMusicQuality = 0.3f;  // Vorbis quality: about 80 kbit/s stereo at 22 kHz
// Effects are short: a high quality costs little and keeps their transients from overshooting.
constexpr float kEffectQuality = 0.7f;

bool writeSoundFile(const std::string& outDir, const SoundFile& file) {
  const sound::Channels channels = sound::renderSoundFile(file);
  const std::string path = outDir + "/" + sound::soundPath(file);
  if (file.storage == sound::Storage::Wav) return sound::writeWav(path, channels);
  const float quality = channels.size() > 1 ? kMusicQuality : kEffectQuality;
  const std::vector<uint8_t> ogg = sound::encodeVorbis(channels, quality);
  if (ogg.empty()) {
    std::fprintf(stderr, "contentgen: cannot encode %s\n", path.c_str());
    return false;
  }
  return sound::writeBytes(path, ogg.data(), ogg.size());
}

// Music first, then the other Ogg files, then the short effects.
std::vector<const SoundFile*> jobsLongestFirst() {
  std::vector<const SoundFile*> jobs;
  for (const SoundFile& file : sound::soundCatalogue()) jobs.push_back(&file);
  auto weight = [](const SoundFile* f) { return (f->storage == sound::Storage::Ogg ? 1 : 0) + (f->loops ? 1 : 0); };
  std::stable_sort(jobs.begin(), jobs.end(),
                   [&](const SoundFile* a, const SoundFile* b) { return weight(a) > weight(b); });
  return jobs;
}

}  // namespace

bool generateSounds(const std::string& outDir) {
  std::error_code error;
  std::filesystem::create_directories(outDir + "/Sounds", error);
  if (error) {
    std::fprintf(stderr, "contentgen: cannot create %s/Sounds\n", outDir.c_str());
    return false;
  }
  const std::vector<const SoundFile*> jobs = jobsLongestFirst();
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      if (!writeSoundFile(outDir, *jobs[i])) ok = false;
    }
  };
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  std::vector<std::thread> threads;
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  const std::string list = sound::oggListText();
  return sound::writeBytes(outDir + "/Oggdata.z", list.data(), list.size()) && ok;
}

}  // namespace contentgen
