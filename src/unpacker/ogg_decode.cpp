#include "unpacker/ogg_decode.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "unpacker/pcm16.h"
#include "unpacker/wav_format.h"

namespace unpacker {
namespace {

// ov_read_float takes an int count of sample frames; a smaller request changes only how the
// samples are split into reads.
constexpr std::uint32_t kLargestRead = 1u << 28;

// Reads 16-bit signed little-endian PCM until `limit` bytes are there or a read returns 0 (end of
// stream) or below 0 (error); returns that last result, or 1 when the limit was reached. The
// samples are read as floats and converted here, byte for byte as ov_read would write them.
long readPcm(OggVorbis_File& file, const StreamLayout& layout, unsigned char* destination, std::uint32_t limit,
             std::uint32_t& filled, std::atomic<std::uint64_t>* progress) {
  while (filled < limit) {
    int bitstream = 0;
    float** samples = nullptr;
    const int request = static_cast<int>(std::min((limit - filled) / layout.frameBytes, kLargestRead));
    if (request == 0) return 1;  // less than a sample frame left: the limit is reached
    const long frames = ov_read_float(&file, &samples, request, &bitstream);
    if (frames <= 0) return frames;
    interleavePcm16(samples, layout.channels, static_cast<std::size_t>(frames), destination + filled);
    const auto got = static_cast<std::uint32_t>(frames) * layout.frameBytes;
    filled += got;
    if (progress != nullptr) progress->fetch_add(got, std::memory_order_relaxed);
  }
  return 1;
}

// Requests are whole sample frames.
std::uint32_t wholeFrames(std::uint32_t bytes, const StreamLayout& layout) {
  return bytes / layout.frameBytes * layout.frameBytes;
}

// Decodes the bytes that follow a segment's end, to compare with the next segment's start.
void readProbe(OggVorbis_File& file, const StreamLayout& layout, SegmentResult& result) {
  const long last =
      readPcm(file, layout, result.probe.data(), wholeFrames(kProbeBytes, layout), result.probeBytes, nullptr);
  result.failed = last < 0;
  result.probeEnded = last == 0;
}

// Keeps the segment's first bytes, which the previous segment's probe must match.
void keepHead(SegmentResult& result, const unsigned char* bytes, std::uint32_t size) {
  const std::uint32_t taken = std::min(size, kProbeBytes - result.headBytes);
  std::memcpy(result.head.data() + result.headBytes, bytes, taken);
  result.headBytes += taken;
}

// Decodes up to `limit` bytes one chunk at a time, each written to the sink at `offset` plus the
// bytes before it. Returns the last read's result, or 1 when the limit was reached or a write
// failed (result.writeError says which).
long decodeChunks(OggVorbis_File& file, const PcmSink& sink, const StreamLayout& layout, std::uint32_t offset,
                  std::uint32_t limit, SegmentResult& result, std::atomic<std::uint64_t>* progress) {
  std::vector<unsigned char> chunk(wholeFrames(kChunkBytes, layout));
  while (result.bytes < limit) {
    std::uint32_t got = 0;
    const auto request = std::min(static_cast<std::uint32_t>(chunk.size()), limit - result.bytes);
    const long last = readPcm(file, layout, chunk.data(), request, got, progress);
    keepHead(result, chunk.data(), got);
    if (got > 0) result.writeError = sink.write(sink.target, chunk.data(), got, offset + result.bytes);
    if (result.writeError != 0) return 1;
    result.bytes += got;
    if (last <= 0) return last;
  }
  return 1;
}

}  // namespace

OpenResult openDecoder(OggDecoder& decoder, const OggSource& source) {
  decoder.source = source;
  decoder.source.position = 0;
  // On failure libvorbisfile has already cleared the decoder without calling close.
  if (ov_open_callbacks(&decoder.source, &decoder.file, nullptr, 0, kSourceCallbacks) != 0)
    return OpenResult::NotVorbis;
  decoder.open = true;
  return OpenResult::Ok;
}

OpenResult describeStream(OggDecoder& decoder, std::uint64_t maxCapacity, StreamLayout& layout) {
  OggVorbis_File& file = decoder.file;
  if (!ov_seekable(&file)) return OpenResult::NotSeekable;
  const vorbis_info* info = ov_info(&file, -1);
  if (info == nullptr || info->channels < 1 || info->rate < 1) return OpenResult::NotVorbis;
  const ogg_int64_t samples = ov_pcm_total(&file, 0);
  if (samples < 0) return OpenResult::BadLength;

  constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
  const std::uint64_t frameBytes = static_cast<std::uint64_t>(info->channels) * 2;
  if (frameBytes * static_cast<std::uint64_t>(info->rate) > kMax32) return OpenResult::BadFormat;
  // The RIFF length (36 + data bytes) and the allocation (44 + data bytes) must fit 32 bits.
  const std::uint64_t limit = std::min(maxCapacity, kMax32 - kWavHeaderBytes);
  if (static_cast<std::uint64_t>(samples) + kMarginSamples > limit / frameBytes) return OpenResult::TooLong;

  layout.channels = info->channels;
  layout.sampleRate = info->rate;
  layout.firstStreamSamples = samples;
  layout.streams = ov_streams(&file);
  layout.frameBytes = static_cast<std::uint32_t>(frameBytes);
  layout.capacity = static_cast<std::uint32_t>((static_cast<std::uint64_t>(samples) + kMarginSamples) * frameBytes);
  return OpenResult::Ok;
}

SegmentPlan planSegments(const StreamLayout& layout, bool cleanStream, int parts) {
  SegmentPlan plan{};
  plan.count = 1;
  if (cleanStream && layout.streams == 1) {
    const std::int64_t count =
        std::min<std::int64_t>({parts, kMaxSegments, layout.firstStreamSamples / kMinSegmentSamples});
    plan.count = static_cast<int>(std::max<std::int64_t>(count, 1));
  }
  for (int k = 0; k <= plan.count; ++k) plan.start[k] = layout.firstStreamSamples * k / plan.count;
  return plan;
}

void decodeSegment(OggDecoder& decoder, const PcmSink& sink, const StreamLayout& layout, const SegmentPlan& plan,
                   int index, SegmentResult& result, std::atomic<std::uint64_t>* progress) {
  result.bytes = 0;
  result.failed = false;
  result.writeError = 0;
  result.ended = false;
  result.probeEnded = false;
  result.headBytes = 0;
  result.probeBytes = 0;
  const std::int64_t first = plan.start[index];
  if (first > 0 && ov_pcm_seek(&decoder.file, first) != 0) {
    result.failed = true;
    return;
  }
  const bool last = index == plan.count - 1;
  const auto offset = static_cast<std::uint32_t>(first * layout.frameBytes);
  const auto limit =
      last ? layout.capacity - offset : static_cast<std::uint32_t>((plan.start[index + 1] - first) * layout.frameBytes);
  const long end = decodeChunks(decoder.file, sink, layout, offset, limit, result, progress);
  if (result.writeError != 0) return;
  result.failed = end < 0;
  result.ended = end == 0;
  if (!last && end > 0) readProbe(decoder.file, layout, result);
}

bool joinSegments(const StreamLayout& layout, const SegmentPlan& plan, const SegmentResult* results,
                  std::uint32_t& fill) {
  std::uint32_t total = 0;
  for (int k = 0; k < plan.count; ++k) {
    const SegmentResult& segment = results[k];
    const auto expected = static_cast<std::uint32_t>((plan.start[k + 1] - plan.start[k]) * layout.frameBytes);
    if (segment.failed || segment.writeError != 0 || segment.bytes != expected) return false;
    total += segment.bytes;
    if (k == plan.count - 1) {
      if (!segment.ended) return false;
      break;
    }
    const SegmentResult& next = results[k + 1];
    if (next.bytes < segment.probeBytes) return false;
    if (segment.probeEnded && next.bytes != segment.probeBytes) return false;
    // The next segment holds at least probeBytes here, so its head has all of them.
    if (std::memcmp(segment.probe.data(), next.head.data(), segment.probeBytes) != 0) return false;
  }
  fill = total;
  return true;
}

bool failsBeforeAnySample(OggDecoder& decoder, const StreamLayout& layout) {
  std::array<unsigned char, kProbeBytes> scratch;
  std::uint32_t got = 0;
  const long last = readPcm(decoder.file, layout, scratch.data(), wholeFrames(kProbeBytes, layout), got, nullptr);
  return last < 0 && got == 0;
}

}  // namespace unpacker
