#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/file_system.h"
#include "platform/master_stage.h"
#include "platform/music_stream.h"
#include "platform/sound_device.h"

// Threads: every call below runs on the game's main thread; SDL's audio thread runs the mix (and
// finishMix) holding the device lock. SDL_mixer 2.6 takes that lock in Mix_PlayChannel,
// Mix_HaltChannel, Mix_Resume, Mix_SetPanning, Mix_FreeChunk, Mix_SetPostMix and
// Mix_AllocateChannels, so none of them meets a mix half done; halting also drops the channel's
// panning effect under the lock. Mix_Pause, Mix_Volume, Mix_Playing and Mix_Paused take no lock:
// they read or store one int of a channel, never memory that is freed, and the mixer sees the
// store at its next buffer. A sample is freed only when no voice holds it, after each of its
// voices was halted, and is changed (headroom) only before any voice plays it.
namespace platform {
namespace {

constexpr int kMaxSamples = 64;
constexpr int kMixBufferFrames = 512;  // about 23 ms at 22050 Hz
constexpr int kMaxPan = 10000;
constexpr int kFrameBytes = 2 * sizeof(std::int16_t);  // one stereo frame

struct Sample {
  std::string path;
  Mix_Chunk* chunk = nullptr;
  int users = 0;  // voices bound to it; the sample is free at 0
};

struct Voice {
  int sample = -1;
  int pan = 0;  // hundredths of a decibel, re-applied at every fresh start
};

std::array<Sample, kMaxSamples> gSamples;
std::array<Voice, kSoundVoices> gVoices;
bool gOpen = false;
int gStreamedVoice = -1;                     // the voice playing the music stream, if any
std::atomic<std::uint64_t> gMixedFrames{0};  // written by the mixer thread only

bool validVoice(int voice) { return gOpen && voice >= 0 && voice < kSoundVoices; }

// Runs on the mixer thread after every mix: the master stage, then the count of frames mixed.
void SDLCALL finishMix(void*, Uint8* stream, int bytes) {
  applyMasterStage(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / sizeof(std::int16_t));
  gMixedFrames.fetch_add(std::uint64_t(bytes / kFrameBytes), std::memory_order_relaxed);
  gMixedFrames.notify_all();
}

// A headless run makes no sound, but may write its mix to a file through SDL's disk driver when
// the environment asks for that driver.
const char* headlessDriver() {
  const char* wanted = SDL_getenv("SDL_AUDIODRIVER");
  return wanted && std::strcmp(wanted, "disk") == 0 ? "disk" : "dummy";
}

// Starts SDL audio and the mixer on one driver (nullptr: SDL's own choice, which honours
// SDL_AUDIODRIVER). Leaves everything closed and the reason in `detail` on failure.
bool startMixer(const char* driver, std::string& detail) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  gMixedFrames = 0;  // no mixer thread runs while the device is closed
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (ok && Mix_OpenAudioDevice(kSoundRate, AUDIO_S16SYS, 2, kMixBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ok = false;
  }
  if (!ok) detail = SDL_GetError();
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (ok) Mix_SetPostMix(finishMix, nullptr);  // nothing plays before it is in place
  return ok;
}

void stopMixer() {
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Effects such as panning are dropped by the mixer whenever a channel stops, so the pan is set
// again before every fresh start.
void applyPan(int voice) {
  PanLevels levels = mixerPan(gVoices[voice].pan);
  Mix_SetPanning(voice, static_cast<Uint8>(levels.left), static_cast<Uint8>(levels.right));
}

// Stopped at the beginning and centred, as a new sound object.
void resetVoice(int voice) {
  Mix_HaltChannel(voice);
  gVoices[voice].pan = 0;
  applyPan(voice);
}

// SDL_mixer converts a file into a buffer sized for the conversion's widest step (a mono 16-bit
// file passes through 32-bit float stereo: four times the result); only the result is kept.
void fitToSamples(Mix_Chunk& chunk) {
  if (chunk.allocated == 0) return;
  if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(fitted);
}

int findSample(const std::string& path) {
  for (int i = 0; i < kMaxSamples; ++i) {
    if (gSamples[i].users > 0 && gSamples[i].path == path) return i;
  }
  return -1;
}

int acquireSample(const std::string& path) {
  int found = findSample(path);
  if (found >= 0) {
    ++gSamples[found].users;
    return found;
  }
  for (int i = 0; i < kMaxSamples; ++i) {
    if (gSamples[i].users > 0) continue;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return -1;
    fitToSamples(*chunk);
    // Converted to the mixer's 16-bit format on loading, so the buffer holds int16 samples.
    storeWithHeadroom(reinterpret_cast<std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    gSamples[i] = {path, chunk, 1};
    return i;
  }
  SDL_SetError("too many different sound files");
  return -1;
}

void releaseSample(int sample) {
  Sample& s = gSamples[sample];
  if (--s.users > 0) return;
  Mix_FreeChunk(s.chunk);
  s = Sample{};
}

}  // namespace

SoundDeviceResult openSoundDevice(bool headless) {
  closeSoundDevice();
  SoundDeviceResult result;
  bool ok = startMixer(headless ? headlessDriver() : nullptr, result.detail);
  // No usable device: the game runs silent on the dummy driver.
  if (!ok) ok = startMixer("dummy", result.detail);
  if (!ok) return result;
  if (Mix_AllocateChannels(kSoundVoices) < kSoundVoices) {
    result.detail = "the mixer refused " + std::to_string(kSoundVoices) + " channels";
    stopMixer();
    return result;
  }
  gOpen = true;
  result.status = std::strcmp(soundDriverName(), "dummy") == 0 ? SoundDeviceStatus::Silent : SoundDeviceStatus::Open;
  return result;
}

void closeSoundDevice() {
  if (!gOpen) return;
  for (int voice = 0; voice < kSoundVoices; ++voice) unloadVoice(voice);
  gOpen = false;
  stopMixer();
}

bool soundDeviceOpen() { return gOpen; }

std::uint64_t mixedFrames() { return gMixedFrames.load(std::memory_order_relaxed); }

void waitForMix(std::uint64_t seen) { gMixedFrames.wait(seen, std::memory_order_relaxed); }

const char* soundDriverName() {
  const char* name = gOpen ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

bool isWaveFile(const std::string& path) {
  std::string header;
  return readFileStart(path, 12, header) && header.size() == 12 && header.compare(0, 4, "RIFF") == 0 &&
         header.compare(8, 4, "WAVE") == 0;
}

std::size_t sampleMemory() {
  std::size_t bytes = 0;
  for (const Sample& s : gSamples) {
    if (s.users > 0) bytes += s.chunk->alen;
  }
  return bytes;
}

bool loadVoice(int voice, const std::string& path) {
  if (!validVoice(voice)) return false;
  Voice& v = gVoices[voice];
  if (v.sample >= 0 && gSamples[v.sample].path == path) {
    resetVoice(voice);
    return true;
  }
  unloadVoice(voice);
  v.sample = acquireSample(path);
  return v.sample >= 0;
}

bool loadStreamedVoice(int voice, const std::string& path) {
  if (!validVoice(voice)) return false;
  unloadVoice(voice);
  if (gStreamedVoice >= 0) unloadVoice(gStreamedVoice);
  if (!openMusicStream(path)) return false;
  gStreamedVoice = voice;
  return true;
}

void unloadVoice(int voice) {
  if (!validVoice(voice)) return;
  if (voice == gStreamedVoice) closeMusicStream();
  if (voice == gStreamedVoice) gStreamedVoice = -1;
  resetVoice(voice);
  Voice& v = gVoices[voice];
  if (v.sample >= 0) releaseSample(v.sample);
  v.sample = -1;
}

bool voiceLoaded(int voice) { return validVoice(voice) && (gVoices[voice].sample >= 0 || voice == gStreamedVoice); }

void playVoice(int voice, bool looping) {
  if (!voiceLoaded(voice)) return;
  if (voice == gStreamedVoice) {
    playMusicStream(looping);
    return;
  }
  if (Mix_Playing(voice)) {
    if (Mix_Paused(voice)) Mix_Resume(voice);
    return;
  }
  applyPan(voice);
  Mix_PlayChannel(voice, gSamples[gVoices[voice].sample].chunk, looping ? -1 : 0);
}

void pauseVoice(int voice) {
  if (validVoice(voice) && voice == gStreamedVoice) pauseMusicStream();
  if (validVoice(voice) && Mix_Playing(voice)) Mix_Pause(voice);
}

void rewindVoice(int voice) {
  if (validVoice(voice) && voice == gStreamedVoice) rewindMusicStream();
  if (validVoice(voice)) Mix_HaltChannel(voice);
}

bool voicePlaying(int voice) {
  if (validVoice(voice) && voice == gStreamedVoice) return musicStreamPlaying();
  return validVoice(voice) && Mix_Playing(voice) && !Mix_Paused(voice);
}

void setVoiceVolume(int voice, int millibels) {
  if (validVoice(voice) && voice == gStreamedVoice) setMusicStreamVolume(millibels);
  if (validVoice(voice)) Mix_Volume(voice, mixerVolume(millibels));
}

void setVoicePan(int voice, int millibels) {
  if (!validVoice(voice)) return;
  gVoices[voice].pan = std::clamp(millibels, -kMaxPan, kMaxPan);
  applyPan(voice);
}

int mixerVolume(int millibels) {
  double gain = std::pow(10.0, std::min(millibels, 0) / 2000.0);
  return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
}

PanLevels mixerPan(int millibels) {
  int pan = std::clamp(millibels, -kMaxPan, kMaxPan);
  int quieter = static_cast<int>(std::lround(255.0 * std::pow(10.0, -std::abs(pan) / 2000.0)));
  PanLevels levels;
  if (pan < 0) levels.right = quieter;
  if (pan > 0) levels.left = quieter;
  return levels;
}

}  // namespace platform
