#include "sound/space.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace contentgen::sound {

namespace {

// Delays in samples at the game's rate (the classic hall tunings, halved for 22050 Hz).
constexpr std::array<int, 8> kCombs = {558, 594, 638, 678, 711, 745, 778, 808};
constexpr std::array<int, 4> kAllpasses = {278, 220, 170, 112};
constexpr int kStereoSpread = 12;
constexpr float kDamping = 0.25f;
constexpr float kWetGain = 0.06f;

// One delay line of a hall, stepped a sample at a time.
struct Line {
  std::vector<float> buffer;
  std::size_t pos = 0;
  float damped = 0.0f;
};

void hall(const Signal& send, Signal& out, int spread, float roomSize) {
  std::array<Line, kCombs.size()> combs;
  std::array<Line, kAllpasses.size()> allpasses;
  for (std::size_t i = 0; i < combs.size(); ++i) combs[i].buffer.assign(kCombs[i] + spread, 0.0f);
  for (std::size_t i = 0; i < allpasses.size(); ++i) {
    allpasses[i].buffer.assign(kAllpasses[i] + spread, 0.0f);
  }
  const std::size_t length = std::min(send.size(), out.size());
  for (std::size_t i = 0; i < length; ++i) {
    float wet = 0.0f;
    for (Line& comb : combs) {
      const float delayed = comb.buffer[comb.pos];
      comb.damped = delayed * (1.0f - kDamping) + comb.damped * kDamping;
      comb.buffer[comb.pos] = send[i] + comb.damped * roomSize;
      wet += delayed;
      if (++comb.pos == comb.buffer.size()) comb.pos = 0;
    }
    for (Line& allpass : allpasses) {
      const float delayed = allpass.buffer[allpass.pos];
      allpass.buffer[allpass.pos] = wet + delayed * 0.5f;
      wet = delayed - wet;
      if (++allpass.pos == allpass.buffer.size()) allpass.pos = 0;
    }
    out[i] += wet * kWetGain;
  }
}

}  // namespace

void addReverb(const Signal& send, Signal& left, Signal& right, float roomSize) {
  hall(send, left, 0, roomSize);
  hall(send, right, kStereoSpread, roomSize);
}

void addEcho(const Signal& send, Signal& left, Signal& right, int delaySamples, float feedback) {
  std::vector<float> lineLeft(delaySamples, 0.0f), lineRight(delaySamples, 0.0f);
  float toneLeft = 0.0f, toneRight = 0.0f;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < send.size(); ++i) {
    const float outLeft = lineLeft[pos];
    const float outRight = lineRight[pos];
    // The left line feeds the right one and back, each through a gentle lowpass.
    toneLeft += 0.5f * (outRight - toneLeft);
    toneRight += 0.5f * (outLeft - toneRight);
    lineLeft[pos] = send[i] + toneLeft * feedback;
    lineRight[pos] = toneRight * feedback;
    left[i] += outLeft;
    right[i] += outRight;
    if (++pos == lineLeft.size()) pos = 0;
  }
}

}  // namespace contentgen::sound
