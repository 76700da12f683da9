#include "unpacker/decode_file.h"

#include <algorithm>
#include <system_error>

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

void failNothingDecoded(FileTask& task, ProgressBoard& board) {
  failFile(task, board, "Decode error in " + task.oggName + " before any sample; nothing written");
}

void failWrite(FileTask& task, ProgressBoard& board, int error) {
  const std::string text = "Error writing wav file: " + task.wavName + ": " + std::generic_category().message(error);
  finishEntry(board, task.index, FileState::Failed, Notice{NoticeKind::WriteFailure, task.wavName, text});
}

// The sink of a file's segments: its temporary, behind the room left for the header.
int writePcm(void* target, const unsigned char* bytes, std::uint32_t size, std::uint32_t pcmOffset) {
  const FileTask& task = *static_cast<const FileTask*>(target);
  return writeAt(task.output, bytes, size, std::uint64_t{kWavHeaderBytes} + pcmOffset);
}

PcmSink sinkOf(FileTask& task) { return PcmSink{&task, writePcm}; }

// The file as its decoders see it: up to the end of its last whole page, so that no decoder
// searches junk after it (libvorbisfile looks for the last page from the end backwards, and its
// time grows with the square of what follows that page).
OggSource sourceOf(const FileTask& task) { return OggSource{0, task.pages.dataEnd, &task.ogg, readInputAt}; }

// Decodes one segment of the plan with a decoder of its own over the file.
void decodeWithOwnDecoder(FileTask& task, const SegmentPlan& plan, int index, std::atomic<std::uint64_t>& progress) {
  OggDecoder decoder;
  SegmentResult& result = task.results[index];
  result = SegmentResult{};
  result.failed = true;
  if (openDecoder(decoder, sourceOf(task)) == OpenResult::Ok) {
    decodeSegment(decoder, sinkOf(task), task.layout, plan, index, result, &progress);
  }
}

std::string describeDamage(const FileTask& task, bool decodeError) {
  if (decodeError) return "Decode error in " + task.oggName;
  if (task.pages.complete) return "";
  if (task.pages.dataEnd < task.ogg.size && !task.pages.lastPageCut) {
    return task.oggName + " is not Ogg data after byte " + std::to_string(task.pages.dataEnd) + " (" +
           std::to_string(task.ogg.size - task.pages.dataEnd) + " bytes more)";
  }
  return task.oggName + " is cut short (its last Ogg page is incomplete or missing)";
}

// Puts the header in front of the PCM and the finished file in place (a failed write keeps any
// older file of that name and says why). A file with damage never takes the WAV file's name, so
// a good WAV file from an earlier run is never replaced by a damaged one: the samples decoded so
// far go to partialWavName instead, and the file counts as failed.
void commitFile(FileTask& task, ProgressBoard& board) {
  const SegmentResult& first = task.results[0];
  if (first.writeError != 0 || (first.failed && task.fill == 0)) {
    discardTemporary(task.output);
    if (first.writeError != 0) {
      failWrite(task, board, first.writeError);
    } else {
      failNothingDecoded(task, board);
    }
    return;
  }
  const std::string damage = describeDamage(task, first.failed);
  const std::string target = damage.empty() ? task.wavName : partialWavName(task.wavName);
  std::array<unsigned char, kWavHeaderBytes> header;
  writeWavHeader(header.data(), task.layout.channels, task.layout.sampleRate, task.fill);
  int error = writeAt(task.output, header.data(), header.size(), 0);
  if (error == 0) {
    error = commitTemporary(task.output, target, std::uint64_t{kWavHeaderBytes} + task.fill);
  } else {
    discardTemporary(task.output);
  }
  if (error != 0) {
    failWrite(task, board, error);
  } else if (!damage.empty()) {
    failFile(task, board,
             damage + "; " + task.wavName + " was not written (an older one is left as it was); the " +
                 std::to_string(task.fill) + " bytes decoded so far are in " + target);
  } else {
    const std::string done = std::to_string(task.fill) + " / " + std::to_string(task.layout.capacity);
    finishEntry(
        board, task.index, FileState::Written,
        Notice{NoticeKind::Finished, task.oggName, task.oggName + " -> " + task.wavName + " : to wav : " + done});
  }
}

// Joins the segments (or falls back to one sequential pass when they do not continue one
// another exactly), releases the Ogg bytes and hands the file to the committing thread.
void finishFile(FileTask& task, ProgressBoard& board, RunQueues& run) {
  const bool joined = task.plan.count > 1 && joinSegments(task.layout, task.plan, task.results.data(), task.fill);
  if (!joined) {
    if (task.plan.count > 1) {
      // The reference: one pass from the start, over the same file.
      board.files[task.index].done.store(0);
      decodeWithOwnDecoder(task, SegmentPlan{1, {}}, 0, board.files[task.index].done);
    }
    task.fill = task.results[0].bytes;
  }
  closeInputFile(task.ogg);
  pushJob(
      run.committing, [&task, &board] { commitFile(task, board); }, false);
}

void segmentDone(FileTask& task, ProgressBoard& board, RunQueues& run) {
  if (task.segmentsLeft.fetch_sub(1) == 1) finishFile(task, board, run);
}

void decodeOtherSegment(FileTask& task, ProgressBoard& board, RunQueues& run, int index) {
  decodeWithOwnDecoder(task, task.plan, index, board.files[task.index].done);
  segmentDone(task, board, run);
}

bool openOgg(FileTask& task, ProgressBoard& board) {
  const ReadResult result = openInputFile(task.oggName, task.ogg);
  if (result == ReadResult::Ok) return true;
  failFile(task, board, describeReadFailure(result, task.oggName) + "; skipped");
  return false;
}

// Creates the WAV file's temporary. When that fails, the file counts as not writable, unless
// it cannot be decoded at all, which is then the thing to say.
bool createOutput(FileTask& task, ProgressBoard& board, OggDecoder& decoder) {
  const int error = createTemporary(task.wavName, task.output);
  if (error == 0) return true;
  if (failsBeforeAnySample(decoder, task.layout)) {
    failNothingDecoded(task, board);
  } else {
    failWrite(task, board, error);
  }
  return false;
}

}  // namespace

int wantedParts(std::uint64_t fileBytes, std::uint64_t unstartedBytes, int workers) {
  if (unstartedBytes == 0 || fileBytes == 0) return 1;
  const std::uint64_t parts = (fileBytes * static_cast<std::uint64_t>(workers) + unstartedBytes - 1) / unstartedBytes;
  return static_cast<int>(std::clamp<std::uint64_t>(parts, 1, static_cast<std::uint64_t>(workers)));
}

void decodeFile(FileTask& task, ProgressBoard& board, RunQueues& run) {
  FileProgress& progress = board.files[task.index];
  progress.state.store(FileState::Decoding);
  const int parts = wantedParts(task.listedBytes, run.unstartedBytes.fetch_sub(task.listedBytes), run.workers);
  if (!openOgg(task, board)) return;
  task.pages = scanPages(OggSource{0, task.ogg.size, &task.ogg, readInputAt});
  {
    OggDecoder decoder;
    OpenResult opened = openDecoder(decoder, sourceOf(task));
    if (opened == OpenResult::Ok) opened = describeStream(decoder, kNoCapacityLimit, task.layout);
    if (opened != OpenResult::Ok) {
      closeInputFile(task.ogg);
      failFile(task, board, task.oggName + describeOpenFailure(opened));
      return;
    }
    progress.total.store(task.layout.capacity);
    if (!createOutput(task, board, decoder)) {
      closeInputFile(task.ogg);
      return;
    }
    const bool splittable = parts > 1 && task.pages.clean && pageChecksumsMatch(sourceOf(task));
    task.plan = planSegments(task.layout, splittable, parts);
    task.segmentsLeft.store(task.plan.count);
    for (int k = 1; k < task.plan.count; ++k) {
      pushJob(
          run.decoding, [&task, &board, &run, k] { decodeOtherSegment(task, board, run, k); }, true);
    }
    decodeSegment(decoder, sinkOf(task), task.layout, task.plan, 0, task.results[0], &progress.done);
  }
  segmentDone(task, board, run);
}

}  // namespace unpacker
