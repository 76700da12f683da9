// Decoding files made by outside encoders, from memory: what the decoder reads of a file with junk after it, the buffer
// size, segmented decoding across threads giving exactly the bytes of one sequential pass.
#include <cerrno>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "unpacker/ogg_decode.h"
#include "unpacker/ogg_pages.h"
#include "unpacker/unpack_fixture.h"

namespace {

using namespace unpack_test;
using unpacker::memorySource;
using unpacker::OggDecoder;
using unpacker::OpenResult;
using unpacker::PcmSink;
using unpacker::SegmentPlan;
using unpacker::SegmentResult;
using unpacker::StreamLayout;

// PCM collected in memory at the offsets the decoder gives; writes from `failAt` on fail.
struct MemoryPcm {
  std::vector<unsigned char> bytes;
  std::uint32_t failAt = ~0u;
};

int writeToMemory(void* target, const unsigned char* bytes, std::uint32_t size, std::uint32_t offset) {
  MemoryPcm& pcm = *static_cast<MemoryPcm*>(target);
  if (offset + size > pcm.failAt || offset + size > pcm.bytes.size()) return ENOSPC;
  std::memcpy(pcm.bytes.data() + offset, bytes, size);
  return 0;
}

class unpackSegments : public UnpackTest {
 protected:
  // Decodes the file in up to `parts` segments (planned into `plan`), every segment on its own
  // thread and decoder; returns the joined PCM (a single segment's as it is).
  std::vector<unsigned char> decode(const std::vector<unsigned char>& ogg, int parts, bool& joined) {
    OggDecoder decoder;
    EXPECT_EQ(unpacker::openDecoder(decoder, memorySource(ogg.data(), ogg.size())), OpenResult::Ok);
    EXPECT_EQ(unpacker::describeStream(decoder, ~0ull, layout), OpenResult::Ok);
    MemoryPcm pcm{std::vector<unsigned char>(layout.capacity)};
    const unpacker::PageSummary pages = unpacker::scanPages(memorySource(ogg.data(), ogg.size()));
    EXPECT_TRUE(pages.clean && unpacker::pageChecksumsMatch(memorySource(ogg.data(), ogg.size())));
    plan = unpacker::planSegments(layout, pages.clean, parts);
    results.assign(plan.count, SegmentResult{});
    {
      std::vector<std::jthread> threads;
      for (int k = 0; k < plan.count; ++k) {
        threads.emplace_back([&, k] {
          OggDecoder own;
          ASSERT_EQ(unpacker::openDecoder(own, memorySource(ogg.data(), ogg.size())), OpenResult::Ok);
          unpacker::decodeSegment(own, PcmSink{&pcm, writeToMemory}, layout, plan, k, results[k], nullptr);
        });
      }
    }
    std::uint32_t fill = results[0].bytes;
    joined = unpacker::joinSegments(layout, plan, results.data(), fill);
    pcm.bytes.resize(fill);
    return pcm.bytes;
  }
  bool join() {
    std::uint32_t fill = 0;
    return unpacker::joinSegments(layout, plan, results.data(), fill);
  }
  StreamLayout layout{};
  SegmentPlan plan{};
  std::vector<SegmentResult> results;
};

TEST_F(unpackSegments, EqualsSequentialDecodeByteForByte) {
  const auto path = dir / "long.ogg";
  makeOgg(path, Tone{"oggenc", 2, 44100, 20.0});
  const std::vector<unsigned char> ogg = readBytes(path);
  bool joined = false;
  const std::vector<unsigned char> sequential = decode(ogg, 1, joined);
  ASSERT_EQ(plan.count, 1);
  const std::vector<unsigned char> parallel = decode(ogg, 3, joined);
  ASSERT_EQ(plan.count, 3);
  EXPECT_TRUE(joined) << "the segments should continue one another without a fallback";
  EXPECT_TRUE(parallel == sequential);
  EXPECT_EQ(sequential.size(), layout.firstStreamSamples * layout.frameBytes);
  EXPECT_EQ(layout.capacity, (layout.firstStreamSamples + 10000) * 4);
  EXPECT_TRUE(referencePcm(path) == sequential) << "PCM differs from oggdec's";
}

TEST_F(unpackSegments, JoinRefusesSegmentsThatDoNotContinueEachOther) {
  const auto path = dir / "long.ogg";
  makeOgg(path, Tone{"sox", 1, 22050, 30.0});
  const std::vector<unsigned char> ogg = readBytes(path);
  bool joined = false;
  decode(ogg, 2, joined);
  ASSERT_EQ(plan.count, 2);
  ASSERT_TRUE(joined);
  results[1].head[0] ^= 1;
  EXPECT_FALSE(join());
  results[1].head[0] ^= 1;
  EXPECT_TRUE(join());
  results[1].failed = true;
  EXPECT_FALSE(join());
  results[1].failed = false;
  results[0].writeError = ENOSPC;
  EXPECT_FALSE(join());
  results[0].writeError = 0;
  results[1].ended = false;  // cut at the buffer's end instead of ending where the stream says
  EXPECT_FALSE(join());
  results[1].ended = true;
  results[0].bytes -= layout.frameBytes;
  EXPECT_FALSE(join());
}

// A failed write stops the segment: what it reports written is exactly what the sink took.
TEST_F(unpackSegments, FailedWriteStopsTheSegment) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 44100, 3.0});
  const std::vector<unsigned char> ogg = readBytes(dir / "a.ogg");
  OggDecoder decoder;
  ASSERT_EQ(unpacker::openDecoder(decoder, memorySource(ogg.data(), ogg.size())), OpenResult::Ok);
  ASSERT_EQ(unpacker::describeStream(decoder, ~0ull, layout), OpenResult::Ok);
  MemoryPcm pcm{std::vector<unsigned char>(layout.capacity), 200000};
  SegmentResult result{};
  std::atomic<std::uint64_t> progress{0};
  unpacker::decodeSegment(decoder, PcmSink{&pcm, writeToMemory}, layout, SegmentPlan{1, {}}, 0, result, &progress);
  EXPECT_EQ(result.writeError, ENOSPC);
  EXPECT_LE(result.bytes, 200000u);
  EXPECT_GT(result.bytes, 200000u - unpacker::kChunkBytes);
  EXPECT_LT(progress.load(), layout.capacity) << "decoding should stop at the failed write";
  const std::vector<unsigned char> reference = referencePcm(dir / "a.ogg");
  EXPECT_EQ(std::memcmp(pcm.bytes.data(), reference.data(), result.bytes), 0);
}

// Only a clean single stream is split; every kind of damage or chaining is decoded in one pass.
TEST_F(unpackSegments, PageScanTellsCleanStreamsFromDamagedOnes) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 22050, 2.0});
  const std::vector<unsigned char> good = readBytes(dir / "a.ogg");
  const auto scan = [](const std::vector<unsigned char>& bytes) {
    return unpacker::scanPages(memorySource(bytes.data(), bytes.size()));
  };
  EXPECT_TRUE(scan(good).complete);
  EXPECT_TRUE(scan(good).clean);

  EXPECT_TRUE(unpacker::pageChecksumsMatch(memorySource(good.data(), good.size())));

  std::vector<unsigned char> cut(good.begin(), good.end() - 100);
  EXPECT_FALSE(scan(cut).complete);
  EXPECT_FALSE(scan(cut).clean);
  EXPECT_FALSE(unpacker::pageChecksumsMatch(memorySource(cut.data(), cut.size())));

  std::vector<unsigned char> flipped = good;
  flipped[flipped.size() / 2] ^= 0x10;
  EXPECT_TRUE(scan(flipped).complete);
  EXPECT_FALSE(unpacker::pageChecksumsMatch(memorySource(flipped.data(), flipped.size())));

  std::vector<unsigned char> chained = good;
  chained.insert(chained.end(), good.begin(), good.end());
  EXPECT_TRUE(scan(chained).complete);
  EXPECT_FALSE(scan(chained).clean);
}

TEST_F(unpackSegments, SampleCountBeyondTheLimitIsRefusedBeforeAllocating) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 44100, 1.0});
  const std::vector<unsigned char> ogg = readBytes(dir / "a.ogg");
  OggDecoder decoder;
  ASSERT_EQ(unpacker::openDecoder(decoder, memorySource(ogg.data(), ogg.size())), OpenResult::Ok);
  EXPECT_EQ(unpacker::describeStream(decoder, 44100 * 4, layout), OpenResult::TooLong);
  EXPECT_EQ(unpacker::describeStream(decoder, (44100 + 10000) * 4, layout), OpenResult::Ok);
  EXPECT_EQ(layout.capacity, (44100 + 10000) * 4u);
}

// Bytes in memory that count what is read of them.
struct CountingOrigin {
  const std::vector<unsigned char>& bytes;
  std::uint64_t read = 0;
};

std::int64_t readCounting(const void* origin, unsigned char* destination, std::size_t size, std::int64_t offset) {
  auto& counting = *static_cast<CountingOrigin*>(const_cast<void*>(origin));
  std::memcpy(destination, counting.bytes.data() + offset, size);
  counting.read += size;
  return static_cast<std::int64_t>(size);
}

// Issue 35, fault 5: the decoder sees a file up to its last whole page, so junk after it is never
// read and costs no time (libvorbisfile searched it for the last page in time growing with its
// square): walking the pages and decoding read the same bytes whatever the junk's size.
TEST_F(unpackSegments, JunkAfterTheLastPageIsNeverRead) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 22050, 2.0});
  const std::vector<unsigned char> ogg = readBytes(dir / "a.ogg");
  std::vector<std::uint64_t> readWithJunk;
  for (const std::size_t junk : {std::size_t{1} << 20, std::size_t{32} << 20}) {
    SCOPED_TRACE(junk);
    std::vector<unsigned char> file = ogg;
    file.resize(ogg.size() + junk, 0);
    CountingOrigin origin{file};
    const unpacker::OggSource whole{0, static_cast<std::int64_t>(file.size()), &origin, readCounting};
    const unpacker::PageSummary pages = unpacker::scanPages(whole);
    EXPECT_EQ(pages.dataEnd, static_cast<std::int64_t>(ogg.size()));
    EXPECT_FALSE(pages.complete);
    EXPECT_FALSE(pages.lastPageCut);
    unpacker::OggSource seen = whole;
    seen.size = pages.dataEnd;
    OggDecoder decoder;
    ASSERT_EQ(unpacker::openDecoder(decoder, seen), OpenResult::Ok);
    ASSERT_EQ(unpacker::describeStream(decoder, ~0ull, layout), OpenResult::Ok);
    MemoryPcm pcm{std::vector<unsigned char>(layout.capacity)};
    SegmentResult result{};
    unpacker::decodeSegment(decoder, PcmSink{&pcm, writeToMemory}, layout, SegmentPlan{1, {}}, 0, result, nullptr);
    EXPECT_TRUE(result.ended && !result.failed);
    EXPECT_EQ(result.bytes, layout.firstStreamSamples * layout.frameBytes);
    readWithJunk.push_back(origin.read);
  }
  EXPECT_EQ(readWithJunk[0], readWithJunk[1]);
  EXPECT_LT(readWithJunk[1], 4 * ogg.size());
}

}  // namespace
