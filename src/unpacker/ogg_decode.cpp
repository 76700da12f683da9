#include "unpacker/ogg_decode.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "unpacker/wav_format.h"

namespace unpacker {
namespace {

// ov_read takes an int length; a smaller request changes only how the bytes are split into reads.
constexpr std::uint32_t kLargestRead = 1u << 30;

// Reads 16-bit signed little-endian PCM until `limit` bytes are there or a read returns 0 (end of
// stream) or below 0 (error); returns that last result, or 1 when the limit was reached.
long readPcm(OggVorbis_File& file, unsigned char* destination, std::uint32_t limit, std::uint32_t& filled,
             std::atomic<std::uint64_t>* progress) {
  while (filled < limit) {
    int bitstream = 0;
    const int request = static_cast<int>(std::min(limit - filled, kLargestRead));
    const long got = ov_read(&file, reinterpret_cast<char*>(destination + filled), request, 0, 2, 1, &bitstream);
    if (got <= 0) return got;
    filled += static_cast<std::uint32_t>(got);
    if (progress != nullptr) progress->fetch_add(static_cast<std::uint64_t>(got), std::memory_order_relaxed);
  }
  return 1;
}

// Decodes the bytes that follow a segment's end, to compare with the next segment's start.
void readProbe(OggVorbis_File& file, const StreamLayout& layout, SegmentResult& result) {
  const std::uint32_t limit = kProbeBytes / layout.frameBytes * layout.frameBytes;
  const long last = readPcm(file, result.probe.data(), limit, result.probeBytes, nullptr);
  result.failed = last < 0;
  result.probeEnded = last == 0;
}

}  // namespace

OpenResult openDecoder(OggDecoder& decoder, const unsigned char* bytes, std::int32_t size) {
  decoder.source = MemorySource{0, size, bytes};
  // On failure libvorbisfile has already cleared the decoder without calling close.
  if (ov_open_callbacks(&decoder.source, &decoder.file, nullptr, 0, kMemoryCallbacks) != 0)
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

WavImage allocateWavImage(const StreamLayout& layout) {
  WavImage image{};
  // Left uninitialised: every byte written out is decoded first, and untouched pages cost nothing.
  image.bytes.reset(new (std::nothrow) unsigned char[kWavHeaderBytes + layout.capacity]);
  image.capacity = layout.capacity;
  if (image.bytes) writeWavHeader(image.bytes.get(), layout.channels, layout.sampleRate, layout.capacity);
  return image;
}

SegmentPlan planSegments(const StreamLayout& layout, bool cleanStream, int workers) {
  SegmentPlan plan{};
  plan.count = 1;
  if (cleanStream && layout.streams == 1) {
    const std::int64_t parts =
        std::min<std::int64_t>({workers, kMaxSegments, layout.firstStreamSamples / kMinSegmentSamples});
    plan.count = static_cast<int>(std::max<std::int64_t>(parts, 1));
  }
  for (int k = 0; k <= plan.count; ++k) plan.start[k] = layout.firstStreamSamples * k / plan.count;
  return plan;
}

void decodeSegment(OggDecoder& decoder, WavImage& image, const StreamLayout& layout, const SegmentPlan& plan, int index,
                   SegmentResult& result, std::atomic<std::uint64_t>* progress) {
  result.bytes = 0;
  result.failed = false;
  result.ended = false;
  result.probeEnded = false;
  result.probeBytes = 0;
  const std::int64_t first = plan.start[index];
  if (first > 0 && ov_pcm_seek(&decoder.file, first) != 0) {
    result.failed = true;
    return;
  }
  const bool last = index == plan.count - 1;
  const auto offset = static_cast<std::uint32_t>(first * layout.frameBytes);
  const auto limit =
      last ? image.capacity - offset : static_cast<std::uint32_t>((plan.start[index + 1] - first) * layout.frameBytes);
  const long end = readPcm(decoder.file, image.pcm() + offset, limit, result.bytes, progress);
  result.failed = end < 0;
  result.ended = end == 0;
  if (!last && end > 0) readProbe(decoder.file, layout, result);
}

bool joinSegments(WavImage& image, const StreamLayout& layout, const SegmentPlan& plan, const SegmentResult* results) {
  std::uint32_t total = 0;
  for (int k = 0; k < plan.count; ++k) {
    const SegmentResult& segment = results[k];
    const auto expected = static_cast<std::uint32_t>((plan.start[k + 1] - plan.start[k]) * layout.frameBytes);
    if (segment.failed || segment.bytes != expected) return false;
    total += segment.bytes;
    if (k == plan.count - 1) {
      if (!segment.ended) return false;
      break;
    }
    const SegmentResult& next = results[k + 1];
    if (next.bytes < segment.probeBytes) return false;
    if (segment.probeEnded && next.bytes != segment.probeBytes) return false;
    const unsigned char* nextStart = image.pcm() + plan.start[k + 1] * layout.frameBytes;
    if (std::memcmp(segment.probe.data(), nextStart, segment.probeBytes) != 0) return false;
  }
  image.fill = total;
  return true;
}

void finishWavHeader(WavImage& image) {
  unsigned char* header = image.bytes.get();
  const std::uint32_t riff = 36 + image.fill;
  for (int i = 0; i < 4; ++i) {
    header[4 + i] = static_cast<unsigned char>(riff >> (8 * i));
    header[40 + i] = static_cast<unsigned char>(image.fill >> (8 * i));
  }
}

}  // namespace unpacker
