// Decoding from memory: the WAV header, the buffer size, and segmented decoding across threads
// giving exactly the bytes of one sequential pass.
#include <array>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "unpacker/ogg_decode.h"
#include "unpacker/ogg_pages.h"
#include "unpacker/unpack_fixture.h"
#include "unpacker/wav_format.h"

namespace {

using namespace unpack_test;
using unpacker::OggDecoder;
using unpacker::OpenResult;
using unpacker::SegmentPlan;
using unpacker::SegmentResult;
using unpacker::StreamLayout;
using unpacker::WavImage;

TEST(unpackWavHeader, HoldsEveryFieldLittleEndian) {
  std::array<unsigned char, 44> header{};
  unpacker::writeWavHeader(header.data(), 2, 44100, 0x01020304);
  const std::vector<unsigned char> bytes(header.begin(), header.end());
  EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
  EXPECT_EQ(readU32(bytes, 4), 36u + 0x01020304);
  EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(readU32(bytes, 16), 16u);
  EXPECT_EQ(readU16(bytes, 20), 1);
  EXPECT_EQ(readU16(bytes, 22), 2);
  EXPECT_EQ(readU32(bytes, 24), 44100u);
  EXPECT_EQ(readU32(bytes, 28), 176400u);
  EXPECT_EQ(readU16(bytes, 32), 4);
  EXPECT_EQ(readU16(bytes, 34), 16);
  EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
  EXPECT_EQ(readU32(bytes, 40), 0x01020304u);
}

class unpackSegments : public UnpackTest {
 protected:
  // Decodes the file with the given plan, every segment on its own thread and decoder.
  WavImage decode(const std::vector<unsigned char>& ogg, int workers, bool& joined, SegmentPlan& plan) {
    OggDecoder decoder;
    EXPECT_EQ(unpacker::openDecoder(decoder, ogg.data(), static_cast<std::int32_t>(ogg.size())), OpenResult::Ok);
    EXPECT_EQ(unpacker::describeStream(decoder, ~0ull, layout), OpenResult::Ok);
    WavImage image = unpacker::allocateWavImage(layout);
    const unpacker::PageSummary pages = unpacker::scanPages(ogg.data(), ogg.size());
    EXPECT_TRUE(pages.clean);
    plan = unpacker::planSegments(layout, pages.clean, workers);
    results.assign(plan.count, SegmentResult{});
    {
      std::vector<std::jthread> threads;
      for (int k = 0; k < plan.count; ++k) {
        threads.emplace_back([&, k] {
          OggDecoder own;
          ASSERT_EQ(unpacker::openDecoder(own, ogg.data(), static_cast<std::int32_t>(ogg.size())), OpenResult::Ok);
          unpacker::decodeSegment(own, image, layout, plan, k, results[k], nullptr);
        });
      }
    }
    joined = unpacker::joinSegments(image, layout, plan, results.data());
    if (plan.count == 1) image.fill = results[0].bytes;
    return image;
  }
  StreamLayout layout{};
  std::vector<SegmentResult> results;
};

TEST_F(unpackSegments, EqualsSequentialDecodeByteForByte) {
  const auto path = dir / "long.ogg";
  makeOgg(path, Tone{"oggenc", 2, 44100, 20.0});
  const std::vector<unsigned char> ogg = readBytes(path);
  bool joined = false;
  SegmentPlan plan{};
  const WavImage sequential = decode(ogg, 1, joined, plan);
  ASSERT_EQ(plan.count, 1);
  const WavImage parallel = decode(ogg, 3, joined, plan);
  ASSERT_EQ(plan.count, 3);
  EXPECT_TRUE(joined) << "the segments should continue one another without a fallback";
  ASSERT_EQ(parallel.fill, sequential.fill);
  EXPECT_EQ(std::memcmp(parallel.pcm(), sequential.pcm(), sequential.fill), 0);
  EXPECT_EQ(sequential.fill, layout.firstStreamSamples * layout.frameBytes);
  EXPECT_EQ(sequential.capacity, (layout.firstStreamSamples + 10000) * 4);
  const std::vector<unsigned char> reference = referencePcm(path);
  ASSERT_EQ(reference.size(), sequential.fill);
  EXPECT_EQ(std::memcmp(reference.data(), sequential.pcm(), reference.size()), 0);
}

TEST_F(unpackSegments, JoinRefusesSegmentsThatDoNotContinueEachOther) {
  const auto path = dir / "long.ogg";
  makeOgg(path, Tone{"sox", 1, 22050, 30.0});
  const std::vector<unsigned char> ogg = readBytes(path);
  bool joined = false;
  SegmentPlan plan{};
  WavImage image = decode(ogg, 2, joined, plan);
  ASSERT_EQ(plan.count, 2);
  ASSERT_TRUE(joined);
  unsigned char& secondStart = image.pcm()[plan.start[1] * layout.frameBytes];
  secondStart ^= 1;
  EXPECT_FALSE(unpacker::joinSegments(image, layout, plan, results.data()));
  secondStart ^= 1;
  EXPECT_TRUE(unpacker::joinSegments(image, layout, plan, results.data()));
  results[1].failed = true;
  EXPECT_FALSE(unpacker::joinSegments(image, layout, plan, results.data()));
  results[1].failed = false;
  results[1].ended = false;  // cut at the buffer's end instead of ending where the stream says
  EXPECT_FALSE(unpacker::joinSegments(image, layout, plan, results.data()));
  results[1].ended = true;
  results[0].bytes -= layout.frameBytes;
  EXPECT_FALSE(unpacker::joinSegments(image, layout, plan, results.data()));
}

// Only a clean single stream is split; every kind of damage or chaining is decoded in one pass.
TEST_F(unpackSegments, PageScanTellsCleanStreamsFromDamagedOnes) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 22050, 2.0});
  const std::vector<unsigned char> good = readBytes(dir / "a.ogg");
  const auto scan = [](const std::vector<unsigned char>& bytes) {
    return unpacker::scanPages(bytes.data(), bytes.size());
  };
  EXPECT_TRUE(scan(good).complete);
  EXPECT_TRUE(scan(good).clean);

  std::vector<unsigned char> cut(good.begin(), good.end() - 100);
  EXPECT_FALSE(scan(cut).complete);
  EXPECT_FALSE(scan(cut).clean);

  std::vector<unsigned char> flipped = good;
  flipped[flipped.size() / 2] ^= 0x10;
  EXPECT_TRUE(scan(flipped).complete);
  EXPECT_FALSE(scan(flipped).clean);

  std::vector<unsigned char> chained = good;
  chained.insert(chained.end(), good.begin(), good.end());
  EXPECT_TRUE(scan(chained).complete);
  EXPECT_FALSE(scan(chained).clean);
}

TEST_F(unpackSegments, SampleCountBeyondTheLimitIsRefusedBeforeAllocating) {
  makeOgg(dir / "a.ogg", Tone{"sox", 2, 44100, 1.0});
  const std::vector<unsigned char> ogg = readBytes(dir / "a.ogg");
  OggDecoder decoder;
  ASSERT_EQ(unpacker::openDecoder(decoder, ogg.data(), static_cast<std::int32_t>(ogg.size())), OpenResult::Ok);
  EXPECT_EQ(unpacker::describeStream(decoder, 44100 * 4, layout), OpenResult::TooLong);
  EXPECT_EQ(unpacker::describeStream(decoder, (44100 + 10000) * 4, layout), OpenResult::Ok);
  EXPECT_EQ(layout.capacity, (44100 + 10000) * 4u);
}

TEST(unpackDecodeLimits, TextIsNotVorbis) {
  const std::string text = "this is not an ogg file, only text\n";
  OggDecoder decoder;
  EXPECT_EQ(unpacker::openDecoder(decoder, reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<std::int32_t>(text.size())),
            OpenResult::NotVorbis);
}

}  // namespace
