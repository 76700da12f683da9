#pragma once
// The music stream: one track at a time, played from its file as the mixer needs it instead of
// being decoded whole into memory. Its controls mirror a voice's (sound_device.h), and its level
// matches a voice's: the track is mixed kVoiceHeadroom below its volume, as stored samples are.
#include <string>

namespace platform {

// Replaces the track with the file's, stopped at its start. False (and no track) when the file
// cannot be opened as music.
bool openMusicStream(const std::string& path);
void closeMusicStream();

// A paused track continues where it stopped, a stopped or finished one starts from the
// beginning, a playing one goes on.
void playMusicStream(bool looping);
void pauseMusicStream();    // keeps the position
void rewindMusicStream();   // the next play starts from the beginning
bool musicStreamPlaying();  // playing and not paused
void setMusicStreamVolume(int millibels);
// The length of the track in seconds, 0 without one.
double musicStreamSeconds();

}  // namespace platform
