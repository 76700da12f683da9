/*
 * Summarises lists of timing samples and adds the time spent in a scope to a counter.
 */
#include "core/frame_timing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/clock.h"

FrameTiming gFrameTiming;

// Sorts its own copy; with no samples every figure stays 0.
TimingSummary summarise(std::vector<double> samples) {
  TimingSummary summary;
  if (samples.empty()) return summary;
  std::sort(samples.begin(), samples.end());
  size_t n = samples.size();
  summary.min = samples.front();
  summary.max = samples.back();
  // An even count averages the middle pair: 1, 2, 4, 9 gives 3.
  summary.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
  summary.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(n);
  double squares = 0;
  for (double s : samples) squares += (s - summary.mean) * (s - summary.mean);
  summary.stddev = std::sqrt(squares / double(n));
  return summary;
}

ScopedTimer::ScopedTimer(uint64_t& accumulator) : accumulator_(accumulator), start_(platform::wallMicroseconds()) {}

// The counter must outlive the timer, which holds it by reference.
ScopedTimer::~ScopedTimer() { accumulator_ += platform::wallMicroseconds() - start_; }
