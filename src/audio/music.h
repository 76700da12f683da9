#pragma once
// The music slot: one looped track that changes with the screen and the level, and the music
// options that act on it.
#include <cstdint>

namespace audio {

// The track loaded in the music slot.
enum class MusicTrack : std::int32_t { Level = 0, Other = 1, Menu = 2, Ending = 3 };

extern MusicTrack musicTrack;

inline constexpr const char* kMenuMusicFile = "Sounds/theclimb.wav";
inline constexpr const char* kLevelMusicFile = "Sounds/backmusic.wav";
inline constexpr const char* kBossMusicFile = "Sounds/xtronic.wav";
inline constexpr const char* kEndingMusicFile = "Sounds/End.wav";

// Loads a track into the music slot, records it and plays it (when music is on).
void changeMusic(const char* file, MusicTrack track);

// The music of a level on its first set-up: the boss track for a boss level; otherwise the level
// track, loaded only when another track is in the slot, so it runs on from level to level.
void startLevelMusic(bool bossLevel);

// Music on plays the slot where it stopped, off stops it; also used to apply a loaded setting.
void setMusicOn(bool on);
// Clamps to 0..100 and restarts the track where it was, so the new volume applies.
void setMusicVolume(int volume);

}  // namespace audio
