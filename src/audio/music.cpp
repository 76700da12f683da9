/*
 * Switches, starts and stops the one track in the music slot, keeping musicTrack in step so that a
 * level can tell whether its own track is already loaded.
 */
#include "audio/music.h"

#include <algorithm>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_settings.h"

namespace audio {

// Starts as Other, so the first ordinary level finds a mismatch and loads its own track.
MusicTrack musicTrack = MusicTrack::Other;

void changeMusic(const char* file, MusicTrack track) {
  replaceSound(file, sounds.musicSlot);
  musicTrack = track;
  playMusic(sounds.musicSlot);
}

void startLevelMusic(bool bossLevel) {
  if (bossLevel) {
    changeMusic(kBossMusicFile, MusicTrack::Other);
  } else if (musicTrack != MusicTrack::Level) {
    changeMusic(kLevelMusicFile, MusicTrack::Level);
  } else {
    playMusic(sounds.musicSlot);
  }
}

void setMusicOn(bool on) {
  soundSettings.musicOn = on;
  if (on) {
    playMusic(sounds.musicSlot);
  } else {
    stopSound(sounds.musicSlot);
  }
}

void setMusicVolume(int volume) {
  soundSettings.musicVolume = std::clamp(volume, 0, 100);
  stopSound(sounds.musicSlot);
  playMusic(sounds.musicSlot);
}

}  // namespace audio
