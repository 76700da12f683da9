#pragma once
// Decoding one Ogg Vorbis file, read through an OggSource, into 16-bit signed little-endian PCM for a WAV
// file: room for the first bitstream's samples plus a margin of 10000 samples. The PCM goes out
// in chunks small enough to stay in the processor's cache, each to its final place in the output.
// A long single-stream file can be decoded in segments by several threads; joinSegments proves
// the joined result equals one sequential pass or asks for that pass.
#include <array>
#include <atomic>
#include <cstdint>

#include "unpacker/ogg_source.h"

namespace unpacker {

inline constexpr std::int64_t kMarginSamples = 10000;
inline constexpr int kMaxSegments = 16;
inline constexpr std::uint32_t kProbeBytes = 4096;
// Samples a segment must hold at least, so that opening and seeking stay a small share of its work.
inline constexpr std::int64_t kMinSegmentSamples = 1 << 18;
// PCM decoded before it is handed to the output (rounded down to whole sample frames).
inline constexpr std::uint32_t kChunkBytes = 1u << 16;

// A libvorbisfile decoder over its own copy of a source (its own read position). It stays in
// place while open, because libvorbisfile keeps the address of the source.
struct OggDecoder {
  OggSource source{};
  OggVorbis_File file{};
  bool open = false;

  OggDecoder() = default;
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder() {
    if (open) ov_clear(&file);
  }
};

enum class OpenResult {
  Ok,
  NotVorbis,  // not an Ogg Vorbis stream at all
  NotSeekable,
  BadLength,  // the stream does not say how many samples it holds
  TooLong,    // the WAV would not fit the 32-bit sizes of its header (or the caller's limit)
  BadFormat,  // channel count and sample rate give a byte rate beyond 32 bits
};

struct StreamLayout {
  int channels;
  long sampleRate;
  std::int64_t firstStreamSamples;
  long streams;              // logical bitstreams chained in the file
  std::uint32_t frameBytes;  // bytes of one sample frame: channels x 2
  std::uint32_t capacity;    // D: PCM bytes the buffer holds
};

// Where decoded PCM goes: `write` stores bytes at an offset into the PCM data and returns 0 or
// an errno value. Segments on different threads write through one sink at disjoint offsets.
struct PcmSink {
  void* target;
  int (*write)(void* target, const unsigned char* bytes, std::uint32_t size, std::uint32_t pcmOffset);
};

struct SegmentPlan {
  int count;
  // Segment k covers samples [start[k], start[k + 1]); the last runs to the end of the stream.
  std::array<std::int64_t, kMaxSegments + 1> start;
};

struct SegmentResult {
  std::uint32_t bytes;  // PCM bytes written at the segment's offset
  bool failed;          // the seek or a read reported an error
  int writeError;       // the sink's errno value when a write failed (decoding then stopped), else 0
  bool ended;           // the stream ended before the segment's limit
  bool probeEnded;      // the stream ended inside the probe
  std::uint32_t headBytes;
  std::uint32_t probeBytes;
  std::array<unsigned char, kProbeBytes> head;   // the segment's first bytes
  std::array<unsigned char, kProbeBytes> probe;  // what follows the segment's end in the stream
};

// Opens the decoder over a copy of the source, read from its start (the source's origin must
// outlive the decoder).
OpenResult openDecoder(OggDecoder& decoder, const OggSource& source);

// Reads the stream information; a capacity above maxCapacity is refused as TooLong.
OpenResult describeStream(OggDecoder& decoder, std::uint64_t maxCapacity, StreamLayout& layout);

// Up to `parts` equal parts for a long, clean single stream (see scanPages); otherwise one.
SegmentPlan planSegments(const StreamLayout& layout, bool cleanStream, int parts);

// Decodes segment `index` of the plan into the sink; progress (may be null) grows by every read.
void decodeSegment(OggDecoder& decoder, const PcmSink& sink, const StreamLayout& layout, const SegmentPlan& plan,
                   int index, SegmentResult& result, std::atomic<std::uint64_t>* progress);

// True when the segments continue one another exactly and the last one ends where the stream
// says it ends; then `fill` is their sum.
bool joinSegments(const StreamLayout& layout, const SegmentPlan& plan, const SegmentResult* results,
                  std::uint32_t& fill);

// Whether decoding from the decoder's position reports an error before giving any sample (it
// reads at most kProbeBytes).
bool failsBeforeAnySample(OggDecoder& decoder, const StreamLayout& layout);

}  // namespace unpacker
