// Fuzz target: decoding from a source in memory, seen as the program's decoders see a file: up to
// the end of its last whole page. Any input must decode without a fault, and a
// clean stream (the only kind the program splits) decoded in two segments must either give
// exactly the sequential bytes or be refused by joinSegments (the program then decodes
// sequentially). Unclean inputs are split too, to exercise seeking, without that demand.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "unpacker/ogg_decode.h"
#include "unpacker/ogg_pages.h"

namespace {

// Keeps forged sample counts from asking for more memory than the fuzzer allows.
constexpr std::uint64_t kFuzzCapacity = 16u << 20;

// The decoded PCM, at the offsets the decoder gives (every offset must lie inside the buffer).
struct Pcm {
  std::vector<unsigned char> bytes;
  std::uint32_t fill;
};

int writeToPcm(void* target, const unsigned char* bytes, std::uint32_t size, std::uint32_t offset) {
  Pcm& pcm = *static_cast<Pcm*>(target);
  if (std::uint64_t{offset} + size > pcm.bytes.size()) std::abort();
  std::memcpy(pcm.bytes.data() + offset, bytes, size);
  return 0;
}

bool decodeWith(const unpacker::OggSource& source, Pcm& pcm, const unpacker::StreamLayout& layout,
                const unpacker::SegmentPlan& plan, unpacker::SegmentResult* results) {
  pcm.bytes.assign(layout.capacity, 0);
  for (int k = 0; k < plan.count; ++k) {
    unpacker::OggDecoder decoder;
    if (unpacker::openDecoder(decoder, source) != unpacker::OpenResult::Ok) std::abort();
    unpacker::decodeSegment(decoder, unpacker::PcmSink{&pcm, writeToPcm}, layout, plan, k, results[k], nullptr);
  }
  pcm.fill = results[0].bytes;
  return plan.count == 1 || unpacker::joinSegments(layout, plan, results, pcm.fill);
}

}  // namespace

// libvorbisfile 1.3.7 loses its serial-number list (one long) when a header page set is
// rejected inside ov_open_callbacks; that leak is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unpacker::OggSource source = unpacker::memorySource(data, size);
  const unpacker::PageSummary pages = unpacker::scanPages(source);
  source.size = pages.dataEnd;
  unpacker::StreamLayout layout{};
  {
    unpacker::OggDecoder decoder;
    if (unpacker::openDecoder(decoder, source) != unpacker::OpenResult::Ok) return 0;
    if (unpacker::describeStream(decoder, kFuzzCapacity, layout) != unpacker::OpenResult::Ok) return 0;
  }
  Pcm sequential{};
  unpacker::SegmentResult whole[1];
  decodeWith(source, sequential, layout, unpacker::planSegments(layout, pages.clean, 1), whole);
  if (layout.streams != 1 || layout.firstStreamSamples < 2) return 0;

  unpacker::SegmentPlan split{};
  split.count = 2;
  split.start = {0, layout.firstStreamSamples / 2, layout.firstStreamSamples};
  Pcm segmented{};
  unpacker::SegmentResult parts[2];
  const bool clean = pages.clean && unpacker::pageChecksumsMatch(source);
  if (decodeWith(source, segmented, layout, split, parts) && clean) {
    if (whole[0].failed || segmented.fill != sequential.fill) std::abort();
    if (std::memcmp(segmented.bytes.data(), sequential.bytes.data(), sequential.fill) != 0) std::abort();
  }
  return 0;
}
