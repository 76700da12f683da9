#pragma once
// The sound device: a software mixer with one voice per sound object of the game. Each voice
// plays a shared sample (one per WAV file, however many voices use it) with its own volume and
// pan, both in hundredths of a decibel (0 = full level, negative = quieter; a negative pan is
// left and quietens the right side, a positive pan the reverse).
//
// Without a sound card, or in a headless run, the device opens SDL's silent "dummy" driver: the
// voices still play, pause and finish in real time, so the game behaves the same, only silently.
// A headless run given SDL_AUDIODRIVER=disk writes its mix to SDL_DISKAUDIOFILE instead.
//
// The mix goes through a master stage (master_stage.h) that keeps it from ever clipping.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

constexpr int kSoundVoices = 200;
constexpr int kSoundRate = 22050;

enum class SoundDeviceStatus {
  Open,    // the default (or environment-chosen) driver plays
  Silent,  // the default driver had no device; the dummy driver runs instead
  Failed,  // the mixer could not be set up even on the dummy driver
};

struct SoundDeviceResult {
  SoundDeviceStatus status = SoundDeviceStatus::Failed;
  std::string detail;  // the system's explanation, for stderr
};

// Opens 22050 Hz, 16-bit stereo with kSoundVoices voices. Headless goes straight to the dummy driver.
SoundDeviceResult openSoundDevice(bool headless);
// Halts every voice, frees every sample and closes the mixer.
void closeSoundDevice();
bool soundDeviceOpen();
// Stereo frames the mixer has produced since the device opened: how far the sound has played,
// in the sound's own time rather than the wall clock's.
std::uint64_t mixedFrames();
// Blocks until the mixer has mixed past `seen` frames (returns at once if it already has).
void waitForMix(std::uint64_t seen);
const char* soundDriverName();  // "" while closed

// Whether the file starts as a RIFF WAVE file; the cheap check made before any sample is created.
bool isWaveFile(const std::string& path);

// Bytes of converted audio held by all loaded samples (a file shared by several voices counts once).
std::size_t sampleMemory();

// Voices 0..kSoundVoices-1; out-of-range voices are ignored.
// Loading halts the voice, drops its old sample and binds the file's sample, decoded once and
// shared with every other voice holding the same file. False when the file cannot be decoded
// (the voice is then empty).
bool loadVoice(int voice, const std::string& path);
// Binds the voice to a file played from disk as it is mixed (music_stream.h) instead of a decoded
// sample: one voice at a time, so another streamed voice is emptied. False when the file cannot
// be opened (the voice is then empty).
bool loadStreamedVoice(int voice, const std::string& path);
void unloadVoice(int voice);
bool voiceLoaded(int voice);

// Plays the voice's sample: a paused voice continues where it stopped, a stopped or finished one
// starts from the beginning, a playing one goes on.
void playVoice(int voice, bool looping);
void pauseVoice(int voice);    // keeps the position
void rewindVoice(int voice);   // the next play starts from the beginning
bool voicePlaying(int voice);  // playing and not paused
void setVoiceVolume(int voice, int millibels);
void setVoicePan(int voice, int millibels);

// The mixer levels for a volume (0..128) and a pan (left and right, 0..255 each).
int mixerVolume(int millibels);
struct PanLevels {
  int left = 255;
  int right = 255;
};
PanLevels mixerPan(int millibels);

}  // namespace platform
