#pragma once
// Frame-time measurements for reports and timedemos: the whole frame, and the simulation and
// drawing parts that the gameplay frame marks.
#include <cstdint>
#include <vector>

struct FrameTiming {
  std::vector<double> frameMs;
  std::vector<double> simMs;
  std::vector<double> drawMs;
  double startupMs = 0;     // from the start of the process to the beginning of the first frame
  double firstFrameMs = 0;  // to the end of the first frame, its picture handed to the display (0: not reached)
  double levelLoadMs = 0;   // the last level loading, which must end well within its fade
  // Filled during a frame by the code that simulates and draws.
  uint64_t frameSimUs = 0;
  uint64_t frameDrawUs = 0;
};

extern FrameTiming gFrameTiming;

struct TimingSummary {
  double min = 0, median = 0, max = 0, mean = 0, stddev = 0;
};

TimingSummary summarise(std::vector<double> samples);

// Adds elapsed wall time to a frame's simulation or drawing part.
class ScopedTimer {
 public:
  explicit ScopedTimer(uint64_t& accumulator);
  ~ScopedTimer();
  ScopedTimer(const ScopedTimer&) = delete;
  ScopedTimer& operator=(const ScopedTimer&) = delete;

 private:
  uint64_t& accumulator_;
  uint64_t start_;
};
