#pragma once
// One listed file on its way to a WAV file: opened, its pages walked, decoded in one or more segments by
// the worker threads straight into the WAV file's temporary, checked, then put in place on disk
// by the committing thread, so that no decoding thread waits for the disk.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "unpacker/file_io.h"
#include "unpacker/ogg_decode.h"
#include "unpacker/ogg_pages.h"
#include "unpacker/progress_board.h"
#include "unpacker/work_queue.h"

namespace unpacker {

// What the files of one run share.
struct RunQueues {
  WorkQueue& decoding;                        // files and segments, run by the decoding threads
  WorkQueue& committing;                      // finished files to flush and rename, run by one thread of its own
  int workers;                                // decoding threads
  std::atomic<std::uint64_t> unstartedBytes;  // Ogg bytes of the files not yet started
};

struct FileTask {
  int index;  // the file's row on the progress board
  std::string oggName;
  std::string wavName;
  std::uint64_t listedBytes;  // the Ogg file's size when the run began, its share of unstartedBytes
  InputFile ogg;              // open from the start of the decoding to the end of the last segment
  PageSummary pages;
  StreamLayout layout;
  TemporaryFile output;
  std::uint32_t fill;  // PCM bytes decoded, once the segments are joined
  SegmentPlan plan;
  std::array<SegmentResult, kMaxSegments> results;
  std::atomic<int> segmentsLeft;
};

// How many parts a file should be decoded in, when it starts with `unstartedBytes` (its own
// included) of the list not yet started: one while the rest of the list can keep every thread
// busy, more towards the end, so that the threads finish together (guided self-scheduling).
int wantedParts(std::uint64_t fileBytes, std::uint64_t unstartedBytes, int workers);

// Reads and opens the file, queues its other segments as urgent jobs and decodes the first.
void decodeFile(FileTask& task, ProgressBoard& board, RunQueues& run);

}  // namespace unpacker
