#pragma once
// The master stage of the mix. Every sample is stored kVoiceHeadroom below its level, so that
// many loud voices add up without the sum clipping; the master stage restores the level of the
// sum and bends whatever passes the limiter's knee softly towards a ceiling below full scale, so
// the output never clips. Pure functions on 16-bit samples, safe on the mixer thread.
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr float kVoiceHeadroom = 0.25f;   // -12 dB on every stored sample
constexpr float kLimiterKnee = 0.6f;      // of full scale: quieter output passes unchanged
constexpr float kLimiterCeiling = 0.97f;  // of full scale: the limited output never passes it

// A sample as it is stored for mixing, kVoiceHeadroom below its level.
std::int16_t withHeadroom(std::int16_t sample);
void storeWithHeadroom(std::int16_t* samples, std::size_t count);

// One sample of the sum (mixed at headroom) as it leaves the mixer.
std::int16_t masterSample(std::int16_t mixed);
// The same over a buffer of interleaved samples, in place, allocating nothing.
void applyMasterStage(std::int16_t* samples, std::size_t count);

}  // namespace platform
