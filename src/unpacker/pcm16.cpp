/*
 * Converts separate float channels to interleaved 16-bit samples. interleavePcm16 first gives one-
 * or two-channel data to an SSE2 loop, which handles whole groups of frames and returns how many
 * it did. The scalar loop carries on from that frame, or does the whole job for other channel
 * counts and builds without SSE2. Both paths must round and limit alike, or a sample's value would
 * depend on where the groups end.
 */
#include "unpacker/pcm16.h"

#include <climits>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace unpacker {
namespace {

constexpr float kFullScale = 32768.0f;

int roundToInt(float value) {
#if defined(__SSE2__)
  return _mm_cvtss_si32(_mm_set_ss(value));
#else
  // Written as a negated range test so that NaN, which fails both comparisons, takes this exit
  // too; storeSample then limits INT_MIN to -32768.
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return INT_MIN;
  return static_cast<int>(std::nearbyint(value));
#endif
}

void storeSample(unsigned char* out, float value) {
  // 0.5 gives 16384, while 1.0 gives 32768, one too many for 16 bits, and is limited to 32767.
  int sample = roundToInt(value * kFullScale);
  if (sample > 32767) sample = 32767;
  if (sample < -32768) sample = -32768;
  const auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(sample));
  out[0] = static_cast<unsigned char>(bits & 0xFF);
  out[1] = static_cast<unsigned char>(bits >> 8);
}

// Whatever the channel count: one sample at a time.
void interleaveAny(const float* const* channels, int channelCount, std::size_t from, std::size_t frames,
                   unsigned char* out) {
  for (std::size_t i = from; i < frames; ++i) {
    for (int c = 0; c < channelCount; ++c)
      storeSample(out + (i * std::size_t(channelCount) + std::size_t(c)) * 2, channels[c][i]);
  }
}

#if defined(__SSE2__)
// Four sample frames converted at once; the saturating pack is the 16-bit limit. (x86 stores
// little-endian, as the file wants.)
__m128i roundFour(const float* samples) {
  return _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(samples), _mm_set1_ps(kFullScale)));
}

std::size_t interleaveStereo(const float* left, const float* right, std::size_t frames, unsigned char* out) {
  std::size_t i = 0;
  for (; i + 4 <= frames; i += 4) {
    const __m128i packed = _mm_packs_epi32(roundFour(left + i), roundFour(right + i));  // l0..l3 r0..r3
    // The shift moves r0..r3 into the low half, so the unpack yields l0 r0 l1 r1 and so on. A
    // stereo frame takes 4 bytes, hence i * 4.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 4), _mm_unpacklo_epi16(packed, _mm_srli_si128(packed, 8)));
  }
  return i;
}

std::size_t interleaveMono(const float* samples, std::size_t frames, unsigned char* out) {
  std::size_t i = 0;
  for (; i + 8 <= frames; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 2),
                     _mm_packs_epi32(roundFour(samples + i), roundFour(samples + i + 4)));
  }
  return i;
}
#endif

}  // namespace

void interleavePcm16(const float* const* channels, int channelCount, std::size_t frames, unsigned char* out) {
  std::size_t done = 0;
#if defined(__SSE2__)
  if (channelCount == 2) done = interleaveStereo(channels[0], channels[1], frames, out);
  if (channelCount == 1) done = interleaveMono(channels[0], frames, out);
#endif
  interleaveAny(channels, channelCount, done, frames, out);
}

}  // namespace unpacker
