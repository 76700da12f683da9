/*
 * Feeds decodeTga small TGA files built in memory and compares the decoded pixels byte for byte.
 * Each file is a header from tgaHeader with pixel data or run-length packets appended by withData.
 * The accepted files pin down channel order, row order, alpha, 16-bit widening and packet lengths;
 * the rejected ones must give an empty result instead of an image.
 */
#include <gtest/gtest.h>

#include "asset_fixtures.h"
#include "assets/tga_decoder.h"

namespace {

using asset_fixtures::Bytes;
using asset_fixtures::kTgaUncompressed;
using asset_fixtures::tgaHeader;

constexpr int kRunLength = 10;

Bytes withData(Bytes file, const Bytes& data) {
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

// Changes only the declared length in byte 0 and adds no ID bytes, so the header can promise a
// field the file does not hold.
Bytes withIdLength(Bytes file, unsigned char idLength) {
  file[0] = idLength;
  return file;
}

TEST(TgaDecoder, SwapsBlueAndRedAndKeepsRowsInFileOrder) {
  // Stored B, G, R: blue, green / red, white, first row first.
  const Bytes file = withData(tgaHeader(kTgaUncompressed, 2, 2, 24), {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
  const auto image = decodeTga(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->channels, 3);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, (Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}));
}

TEST(TgaDecoder, SkipsTheIdField) {
  // With a 7-byte ID field after the 18-byte header, the pixel starts at byte 25. Reading from
  // byte 18 would take ID bytes for colour.
  const Bytes file = withData(tgaHeader(kTgaUncompressed, 1, 1, 24, 7), {10, 20, 30});
  const auto image = decodeTga(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (Bytes{30, 20, 10}));
}

TEST(TgaDecoder, KeepsAlphaOfThirtyTwoBitPixelsInBothEncodings) {
  const Bytes stored = {1, 2, 3, 4};
  const auto plain = decodeTga(withData(tgaHeader(kTgaUncompressed, 1, 1, 32), stored));
  // 0x81 is a run of 0x81 - 127 = 2 pixels, so the four stored bytes fill the 2 x 1 image. Blue
  // and red change places while alpha stays fourth.
  Bytes packet = {0x81};
  packet.insert(packet.end(), stored.begin(), stored.end());
  const auto runLength = decodeTga(withData(tgaHeader(kRunLength, 2, 1, 32), packet));
  ASSERT_TRUE(plain && runLength);
  EXPECT_EQ(plain->channels, 4);
  EXPECT_EQ(plain->pixels, (Bytes{3, 2, 1, 4}));
  EXPECT_EQ(runLength->channels, 4);
  EXPECT_EQ(runLength->pixels, (Bytes{3, 2, 1, 4, 3, 2, 1, 4}));
}

TEST(TgaDecoder, WidensSixteenBitPixelsAndIgnoresTheTopBit) {
  // Each colour has five bits and is multiplied by 8, so the largest value is 31 * 8 = 248, not
  // 255. 0x8421 has the top bit set and 1 in each colour, which gives 8, 8, 8.
  const struct {
    std::uint16_t word;
    Bytes rgb;
  } cases[] = {
      {0x7FFF, {248, 248, 248}}, {0xFFFF, {248, 248, 248}}, {0x7C00, {248, 0, 0}},
      {0x03E0, {0, 248, 0}},     {0x001F, {0, 0, 248}},     {0x8421, {8, 8, 8}},
  };
  for (const auto& c : cases) {
    for (int type : {kTgaUncompressed, kRunLength}) {
      Bytes data;
      // 0x00 announces one raw pixel, so both encodings carry the same two bytes after it.
      if (type == kRunLength) data.push_back(0x00);
      asset_fixtures::appendU16(data, c.word);
      const auto image = decodeTga(withData(tgaHeader(type, 1, 1, 16), data));
      ASSERT_TRUE(image) << std::hex << c.word;
      EXPECT_EQ(image->channels, 3);
      // std::hex stays in force on the stream; without std::dec the run-length type 10 would print
      // as a.
      EXPECT_EQ(image->pixels, c.rgb) << std::hex << c.word << " type " << std::dec << type;
    }
  }
}

// Packet headers at the edges: runs 0x80 (1 pixel) and 0xFF (128), raw 0x00 (1) and 0x7F (128).
TEST(TgaDecoder, RunLengthPacketHeadersGiveTheirPixelCounts) {
  for (int packetHeader : {0x80, 0xFF, 0x00, 0x7F}) {
    const bool run = packetHeader >= 0x80;
    // Runs: 0x80 - 127 = 1 and 0xFF - 127 = 128. Raw: 0x00 + 1 = 1 and 0x7F + 1 = 128.
    const int count = run ? packetHeader - 127 : packetHeader + 1;
    Bytes data = {static_cast<unsigned char>(packetHeader)};
    Bytes expected;
    // A run stores one pixel however long it is, a raw packet stores them all. The first byte
    // numbers the raw pixels from 0 to at most 127, so a skipped or repeated pixel shows up in the
    // comparison.
    for (int i = 0; i < (run ? 1 : count); ++i) {
      const auto value = static_cast<unsigned char>(i);
      data.insert(data.end(), {value, 100, 200});
    }
    for (int i = 0; i < count; ++i) {
      const auto value = static_cast<unsigned char>(run ? 0 : i);
      expected.insert(expected.end(), {200, 100, value});
    }
    // A second packet after it proves the first one consumed exactly its own bytes.
    data.insert(data.end(), {0x80, 7, 8, 9});
    expected.insert(expected.end(), {9, 8, 7});
    const auto image = decodeTga(withData(tgaHeader(kRunLength, count + 1, 1, 24), data));
    ASSERT_TRUE(image) << std::hex << packetHeader;
    EXPECT_EQ(image->pixels, expected) << std::hex << packetHeader;
  }
}

// The two bad depths come with enough data, so the depth alone must cause the refusal. Packet 0x82
// asks for 3 pixels where 2 fit. The 65535 x 65535 files declare over four thousand million
// pixels, which overflows a signed 32-bit count, yet hold only a few bytes.
TEST(TgaDecoder, RejectsWhatItCannotDecodeSafely) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"8-bit depth", withData(tgaHeader(kTgaUncompressed, 1, 1, 8), {1, 2, 3})},
      {"15-bit depth, run-length", withData(tgaHeader(kRunLength, 1, 1, 15), {0x80, 1, 2})},
      {"run packet past the last pixel", withData(tgaHeader(kRunLength, 2, 1, 24), {0x82, 1, 2, 3})},
      {"raw packet past the last pixel", withData(tgaHeader(kRunLength, 1, 1, 24), {0x01, 1, 2, 3, 4, 5, 6})},
      {"packets ending early", withData(tgaHeader(kRunLength, 3, 1, 24), {0x80, 1, 2, 3})},
      {"raw packet cut short", withData(tgaHeader(kRunLength, 2, 1, 24), {0x01, 1, 2, 3, 4})},
      {"uncompressed data cut short", withData(tgaHeader(kTgaUncompressed, 2, 2, 32), Bytes(15, 0))},
      {"65535 x 65535 in 19 bytes", withData(tgaHeader(kTgaUncompressed, 65535, 65535, 24), {0})},
      {"65535 x 65535 run-length", withData(tgaHeader(kRunLength, 65535, 65535, 32), {0xFF, 0, 0, 0, 0})},
      {"zero width", tgaHeader(kTgaUncompressed, 0, 5, 24)},
      {"ID field past the end", withIdLength(withData(tgaHeader(kTgaUncompressed, 1, 1, 24), Bytes{1, 2, 3}), 255)},
      {"header cut short", Bytes(17, 0)},
  };
  // EXPECT lets the loop go on after a failure, so one run names every case that was wrongly
  // accepted.
  for (const auto& c : cases) EXPECT_FALSE(decodeTga(c.file)) << c.what;
}

}  // namespace
