#pragma once
// Decoded samples (floats per channel, full scale at 1.0) to the WAV file's 16-bit signed
// little-endian interleaved PCM, exactly as libvorbisfile's own ov_read writes them on this
// processor: scaled by 32768, rounded to the nearest integer (halves to even), limited to the
// 16-bit range; a value beyond the 32-bit range (or not a number) becomes -32768, as the
// processor's conversion makes it. Done here, a block of samples at a time, it costs a fraction
// of ov_read's sample-by-sample loop.
#include <cstddef>

namespace unpacker {

void interleavePcm16(const float* const* channels, int channelCount, std::size_t frames, unsigned char* out);

}  // namespace unpacker
