#pragma once
// Sounds with several copies: effects that may overlap (explosions, hits, shots, missiles) and
// the engine sounds, five copies per motor.
#include <array>
#include <cstdint>

#include "audio/sound_rules.h"
#include "audio/sound_table.h"

namespace audio {

constexpr int kMaxCopies = 6;

// The copies of one sound that were created (a missing file leaves the pool empty).
struct SoundPool {
  std::array<SoundId, kMaxCopies> copies{};
  int count = 0;
};

void addCopy(SoundPool& pool, SoundId id);

// The copy to use for a source at (x, y): the first one not playing, else the first one whose
// last source was farther away; kNoSound when every copy is busy with a nearer source.
SoundId choosePooledCopy(const SoundPool& pool, float x, float y);

// Plays one copy placed at (x, y), or drops the sound when no copy is free.
void playPooled(const SoundPool& pool, float x, float y, SoundCurve curve);

constexpr std::int32_t kPlayerOwner = 400;
constexpr int kPlayerEngineRange = 50;

// Keeps an engine sound going for `owner` (a ship slot, or kPlayerOwner with range 50): the
// current handle while it still plays for this owner, otherwise a copy of the motor of ship class
// `motor` (0..8) resumed at (x, y). Returns the handle to pass in next frame; the current one when
// no copy is free, engine effects are off or the class has no motor.
SoundId playEngine(int motor, float x, float y, SoundId current, std::int32_t owner, int range);

}  // namespace audio
