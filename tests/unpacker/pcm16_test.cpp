// Float samples to 16-bit PCM as libvorbisfile's ov_read writes them: scaled by 32768, halves
// rounded to even, limited to the 16-bit range, values beyond 32 bits (and NaN) at -32768; in
// the right interleaved order for any channel count and any number of frames.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "unpacker/pcm16.h"

namespace {

struct Case {
  float sample;
  std::int16_t pcm;
};

constexpr float kStep = 1.0f / 32768.0f;

const std::vector<Case> kCases = {
    {0.0f, 0},
    {0.5f * kStep, 0},
    {1.5f * kStep, 2},
    {2.5f * kStep, 2},
    {-0.5f * kStep, 0},
    {-1.5f * kStep, -2},
    {0.4f * kStep, 0},
    {1234.6f * kStep, 1235},
    {-1234.6f * kStep, -1235},
    {32766.5f * kStep, 32766},
    {1.0f, 32767},
    {-1.0f, -32768},
    {1.7f, 32767},
    {-1.7f, -32768},
    {1.0e6f, -32768},  // beyond 32 bits: the processor's "indefinite" integer
    {-1.0e6f, -32768},
    {std::numeric_limits<float>::quiet_NaN(), -32768},
};

std::int16_t pcmAt(const std::vector<unsigned char>& bytes, std::size_t index) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[index * 2] | (bytes[index * 2 + 1] << 8)));
}

TEST(unpackPcm16, RoundsLimitsAndInterleavesLikeOvRead) {
  for (int channels : {1, 2, 3}) {
    for (std::size_t frames : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{7},
                               std::size_t{8}, std::size_t{9}, std::size_t{13}, kCases.size() * 2}) {
      // Sample i of channel c is case (i * channels + c), round the table.
      std::vector<std::vector<float>> planes(static_cast<std::size_t>(channels), std::vector<float>(frames));
      std::vector<const float*> pointers;
      for (int c = 0; c < channels; ++c) {
        for (std::size_t i = 0; i < frames; ++i)
          planes[std::size_t(c)][i] = kCases[(i * std::size_t(channels) + std::size_t(c)) % kCases.size()].sample;
        pointers.push_back(planes[std::size_t(c)].data());
      }
      std::vector<unsigned char> out(frames * std::size_t(channels) * 2 + 2, 0xAB);
      unpacker::interleavePcm16(pointers.data(), channels, frames, out.data());
      for (std::size_t n = 0; n < frames * std::size_t(channels); ++n) {
        EXPECT_EQ(pcmAt(out, n), kCases[n % kCases.size()].pcm)
            << channels << " channels, " << frames << " frames, sample " << n;
      }
      EXPECT_EQ(out[out.size() - 2], 0xAB) << "wrote past the frames";
      EXPECT_EQ(out[out.size() - 1], 0xAB);
    }
  }
}

}  // namespace
