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

constexpr std::size_t kBlock = 2048;  // samples processed line by line, kept in cache

// One delay line of a hall; the hall runs its lines over a block of samples at a time.
struct Line {
  std::vector<float> buffer;
  std::size_t pos = 0;
  float damped = 0.0f;
};

// Moves the line on by a run that ended at or before the end of its buffer.
void advance(Line& line, std::size_t length) {
  line.pos += length;
  if (line.pos == line.buffer.size()) line.pos = 0;
}

// The combs of one channel, side by side: their feedback loops are independent, so running
// them in one loop lets the processor overlap them. Writes the sum of their delayed outputs.
void runCombs(std::array<Line, kCombs.size()>& combs, const float* in, float* wet, std::size_t count, float roomSize) {
  std::array<float, kCombs.size()> damped;
  std::array<float*, kCombs.size()> at;
  for (std::size_t c = 0; c < combs.size(); ++c) damped[c] = combs[c].damped;
  for (std::size_t start = 0; start < count;) {
    // A run ends where the first of the lines wraps round.
    std::size_t length = count - start;
    for (const Line& comb : combs) length = std::min(length, comb.buffer.size() - comb.pos);
    for (std::size_t c = 0; c < combs.size(); ++c) at[c] = combs[c].buffer.data() + combs[c].pos;
    for (std::size_t i = 0; i < length; ++i) {
      const float input = in[start + i];
      float sum = 0.0f;
      for (std::size_t c = 0; c < combs.size(); ++c) {
        const float delayed = at[c][i];
        damped[c] = delayed * (1.0f - kDamping) + damped[c] * kDamping;
        at[c][i] = input + damped[c] * roomSize;
        sum += delayed;
      }
      wet[start + i] = sum;
    }
    for (Line& comb : combs) advance(comb, length);
    start += length;
  }
  for (std::size_t c = 0; c < combs.size(); ++c) combs[c].damped = damped[c];
}

// One allpass of the series over a block of the wet signal, in place.
void runAllpass(Line& allpass, float* wet, std::size_t count) {
  for (std::size_t start = 0; start < count;) {
    const std::size_t length = std::min(count - start, allpass.buffer.size() - allpass.pos);
    float* at = allpass.buffer.data() + allpass.pos;
    for (std::size_t i = 0; i < length; ++i) {
      const float delayed = at[i];
      at[i] = wet[start + i] + delayed * 0.5f;
      wet[start + i] = delayed - wet[start + i];
    }
    advance(allpass, length);
    start += length;
  }
}

void hall(const Signal& send, Signal& out, int spread, float roomSize) {
  std::array<Line, kCombs.size()> combs;
  std::array<Line, kAllpasses.size()> allpasses;
  for (std::size_t i = 0; i < combs.size(); ++i) combs[i].buffer.assign(kCombs[i] + spread, 0.0f);
  for (std::size_t i = 0; i < allpasses.size(); ++i) {
    allpasses[i].buffer.assign(kAllpasses[i] + spread, 0.0f);
  }
  const std::size_t length = std::min(send.size(), out.size());
  std::array<float, kBlock> wet;
  for (std::size_t block = 0; block < length; block += kBlock) {
    const std::size_t count = std::min(kBlock, length - block);
    runCombs(combs, send.data() + block, wet.data(), count, roomSize);
    for (Line& allpass : allpasses) runAllpass(allpass, wet.data(), count);
    for (std::size_t i = 0; i < count; ++i) out[block + i] += wet[i] * kWetGain;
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
