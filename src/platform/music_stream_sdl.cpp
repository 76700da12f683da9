/*
 * Plays one music track through SDL_mixer's single music channel. gTrack owns the loaded file, and
 * without one the transport calls do nothing and the queries give false or 0.
 */
#include <SDL_mixer.h>

#include <cmath>

#include "platform/master_stage.h"
#include "platform/music_stream.h"
#include "platform/sound_device.h"

namespace platform {
namespace {

Mix_Music* gTrack = nullptr;

}  // namespace

bool openMusicStream(const std::string& path) {
  closeMusicStream();
  gTrack = Mix_LoadMUS(path.c_str());
  return gTrack != nullptr;
}

void closeMusicStream() {
  if (!gTrack) return;
  Mix_HaltMusic();
  Mix_FreeMusic(gTrack);
  gTrack = nullptr;
}

void playMusicStream(bool looping) {
  if (!gTrack) return;
  // Mix_PlayingMusic is also true for a paused track, so pausing is checked inside.
  if (Mix_PlayingMusic()) {
    if (Mix_PausedMusic()) Mix_ResumeMusic();
    return;
  }
  Mix_PlayMusic(gTrack, looping ? -1 : 0);
}

void pauseMusicStream() {
  if (gTrack && Mix_PlayingMusic()) Mix_PauseMusic();
}

void rewindMusicStream() {
  if (gTrack) Mix_HaltMusic();
}

bool musicStreamPlaying() { return gTrack && Mix_PlayingMusic() && !Mix_PausedMusic(); }

// Scales the volume as stored samples are scaled: a mixerVolume of 128 is set as 32.
void setMusicStreamVolume(int millibels) { Mix_VolumeMusic(int(std::lround(mixerVolume(millibels) * kVoiceHeadroom))); }

double musicStreamSeconds() { return gTrack ? Mix_MusicDuration(gTrack) : 0.0; }

}  // namespace platform
