#include "unpacker/decode_file.h"

#include <new>
#include <system_error>

#include "unpacker/file_io.h"
#include "unpacker/ogg_pages.h"
#include "unpacker/wav_format.h"

namespace unpacker {
namespace {

constexpr std::uint64_t kNoCapacityLimit = ~std::uint64_t{0};

const char* describeOpenFailure(OpenResult result) {
  switch (result) {
    case OpenResult::NotVorbis: return " is not an Ogg Vorbis file; skipped";
    case OpenResult::NotSeekable: return " is not seekable; skipped";
    case OpenResult::BadLength: return " does not say how many samples it holds; skipped";
    case OpenResult::TooLong: return " holds too many samples for a WAV file; skipped";
    case OpenResult::BadFormat: return " has a channel count and sample rate a WAV file cannot hold; skipped";
    case OpenResult::Ok: break;
  }
  return "";
}

void failFile(FileTask& task, ProgressBoard& board, std::string text) {
  finishEntry(board, task.index, FileState::Failed, failure(std::move(text)));
}

// Decodes one segment of the plan with a decoder of its own over the file's bytes.
void decodeWithOwnDecoder(FileTask& task, const SegmentPlan& plan, int index, std::atomic<std::uint64_t>& progress) {
  OggDecoder decoder;
  SegmentResult& result = task.results[index];
  result.failed = true;
  if (openDecoder(decoder, task.ogg.data(), static_cast<std::int32_t>(task.ogg.size())) == OpenResult::Ok) {
    decodeSegment(decoder, task.image, task.layout, plan, index, result, &progress);
  }
}

// Writes the WAV file (a failed write keeps any older file of that name and says why);
// `damage` (empty when none) names what was wrong with the decoding,
// in which case the file is kept with the samples decoded so far and still counts as failed.
void writeWav(FileTask& task, ProgressBoard& board, const std::string& damage) {
  const std::string done = std::to_string(task.image.fill) + " / " + std::to_string(task.image.capacity);
  const int error = writeWholeFile(task.wavName, task.image.bytes.get(), kWavHeaderBytes + task.image.fill);
  if (error != 0) {
    const std::string text = "Error writing wav file: " + task.wavName + ": " + std::generic_category().message(error);
    finishEntry(board, task.index, FileState::Failed, Notice{NoticeKind::WriteFailure, task.wavName, text});
  } else if (!damage.empty()) {
    failFile(task, board,
             damage + "; kept the " + std::to_string(task.image.fill) + " bytes decoded so far in " + task.wavName);
  } else {
    finishEntry(
        board, task.index, FileState::Written,
        Notice{NoticeKind::Finished, task.oggName, task.oggName + " -> " + task.wavName + " : to wav : " + done});
  }
}

std::string describeDamage(const FileTask& task, bool decodeError) {
  if (decodeError) return "Decode error in " + task.oggName;
  if (!task.pages.complete) return task.oggName + " is cut short (its last Ogg page is incomplete or missing)";
  return "";
}

// Joins the segments (or falls back to one sequential pass when they do not continue one
// another exactly), then writes the WAV file and releases both buffers.
void finishFile(FileTask& task, ProgressBoard& board) {
  SegmentResult& first = task.results[0];
  const bool joined = task.plan.count > 1 && joinSegments(task.image, task.layout, task.plan, task.results.data());
  if (!joined) {
    if (task.plan.count > 1) {
      // The reference: one pass from the start, into the same buffer.
      board.files[task.index].done.store(0);
      decodeWithOwnDecoder(task, SegmentPlan{1, {}}, 0, board.files[task.index].done);
    }
    task.image.fill = first.bytes;
  }
  task.ogg = {};
  finishWavHeader(task.image);
  if (first.failed && task.image.fill == 0) {
    failFile(task, board, "Decode error in " + task.oggName + " before any sample; nothing written");
  } else {
    writeWav(task, board, describeDamage(task, first.failed));
  }
  task.image = WavImage{};
}

void segmentDone(FileTask& task, ProgressBoard& board) {
  if (task.segmentsLeft.fetch_sub(1) == 1) finishFile(task, board);
}

void decodeOtherSegment(FileTask& task, ProgressBoard& board, int index) {
  decodeWithOwnDecoder(task, task.plan, index, board.files[task.index].done);
  segmentDone(task, board);
}

bool readOgg(FileTask& task, ProgressBoard& board) {
  ReadResult result = ReadResult::ReadError;
  try {
    result = readWholeFile(task.oggName, task.ogg);
  } catch (const std::bad_alloc&) {
    failFile(task, board, "Not enough memory to read " + task.oggName + "; skipped");
    return false;
  }
  if (result == ReadResult::Ok) return true;
  failFile(task, board, describeReadFailure(result, task.oggName) + "; skipped");
  return false;
}

}  // namespace

void decodeFile(FileTask& task, ProgressBoard& board, WorkQueue& queue) {
  FileProgress& progress = board.files[task.index];
  progress.state.store(FileState::Decoding);
  if (!readOgg(task, board)) return;
  task.pages = scanPages(task.ogg.data(), task.ogg.size());
  {
    OggDecoder decoder;
    OpenResult opened = openDecoder(decoder, task.ogg.data(), static_cast<std::int32_t>(task.ogg.size()));
    if (opened == OpenResult::Ok) opened = describeStream(decoder, kNoCapacityLimit, task.layout);
    if (opened != OpenResult::Ok) {
      failFile(task, board, task.oggName + describeOpenFailure(opened));
      return;
    }
    task.image = allocateWavImage(task.layout);
    if (!task.image.bytes) {
      failFile(task, board, "Not enough memory to decode " + task.oggName + "; skipped");
      return;
    }
    progress.total.store(task.image.capacity);
    task.plan = planSegments(task.layout, task.pages.clean, task.workers);
    task.segmentsLeft.store(task.plan.count);
    for (int k = 1; k < task.plan.count; ++k) {
      pushJob(
          queue, [&task, &board, k] { decodeOtherSegment(task, board, k); }, true);
    }
    decodeSegment(decoder, task.image, task.layout, task.plan, 0, task.results[0], &progress.done);
  }
  segmentDone(task, board);
}

}  // namespace unpacker
