#pragma once
// One listed file on its way to a WAV file: read, opened, decoded in one or more segments by
// the worker threads, checked, written. The thread that completes the last segment writes it.
#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "unpacker/ogg_decode.h"
#include "unpacker/ogg_pages.h"
#include "unpacker/progress_board.h"
#include "unpacker/work_queue.h"

namespace unpacker {

struct FileTask {
  int index;  // the file's row on the progress board
  std::string oggName;
  std::string wavName;
  int workers;  // threads that may share its segments
  std::vector<unsigned char> ogg;
  PageSummary pages;
  StreamLayout layout;
  WavImage image;
  SegmentPlan plan;
  std::array<SegmentResult, kMaxSegments> results;
  std::atomic<int> segmentsLeft;
};

// Reads and opens the file, queues its other segments as urgent jobs and decodes the first.
void decodeFile(FileTask& task, ProgressBoard& board, WorkQueue& queue);

}  // namespace unpacker
