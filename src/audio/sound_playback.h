#pragma once
// Playing the sounds of the table: effects placed on the play plane around a listener, plain
// effects and the looped music. Nothing here touches files or allocates memory.
#include <cstdint>

#include "audio/sound_rules.h"
#include "audio/sound_table.h"

namespace audio {

// The listener's position on the play plane (the player's ship, (0, 0) on the ending screen).
void setListener(float x, float y);

// Sets the sound's gain for a source at (x, y); while effects are on and the source is audible, a
// positional sound also keeps the distances and takes the pan (plain sounds have no pan).
void placeSound(SoundId id, float x, float y, SoundCurve curve);

void playPlaced(SoundId id);  // from the start, when audible and effects are on
// Places the sound at (x, y) on the Near curve, then plays it from the start.
void playNear(SoundId id, float x, float y);
void resumePlaced(SoundId id);  // without rewinding, when effects are on
void playPlain(SoundId id);     // from the start at the effects volume, when effects are on
void playMusic(SoundId id);     // looped, where it stopped, when music is on

void stopSound(SoundId id);  // keeps the position
void rewindSound(SoundId id);
bool isSoundPlaying(SoundId id);

// Whether (x, y) is farther from the listener than the sound's last audible placement.
bool isFartherThanLast(SoundId id, float x, float y);
// The reverse question: whether the sound's last audible source was farther away than (x, y), so
// that a copy busy with it may be taken for the nearer (louder) source.
bool lastSourceFarther(SoundId id, float x, float y);

std::int32_t soundOwner(SoundId id);
void setSoundOwner(SoundId id, std::int32_t owner);

}  // namespace audio
