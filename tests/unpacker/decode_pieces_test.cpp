// The pieces of decoding that need no encoded file: the WAV header, when a file is split at all,
// and what is not Vorbis.
#include <array>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "unpacker/decode_file.h"
#include "unpacker/ogg_decode.h"
#include "unpacker/unpack_fixture.h"
#include "unpacker/wav_format.h"

namespace {

using unpack_test::readU16;
using unpack_test::readU32;
using unpacker::memorySource;
using unpacker::OggDecoder;
using unpacker::OpenResult;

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

struct PartsCase {
  std::uint64_t fileBytes;
  std::uint64_t unstartedBytes;
  int workers;
  int parts;
};

// Whole files while the rest of the list keeps the threads busy; the last ones shared out.
TEST(unpackWantedParts, SplitsOnlyTowardsTheEndOfTheList) {
  const PartsCase cases[] = {
      {100, 1200, 2, 1},  // a dozen equal files: the first stays whole
      {100, 200, 2, 1},   // the last but one
      {100, 100, 2, 2},   // the last is shared by both threads
      {900, 1000, 2, 2},  // one long file among short ones
      {300, 400, 4, 3},  {100, 100, 1, 1}, {0, 0, 2, 1}, {100, 0, 2, 1},
  };
  for (const PartsCase& c : cases) {
    EXPECT_EQ(unpacker::wantedParts(c.fileBytes, c.unstartedBytes, c.workers), c.parts)
        << c.fileBytes << " of " << c.unstartedBytes << " on " << c.workers;
  }
}

TEST(unpackDecodeLimits, TextIsNotVorbis) {
  const std::string text = "this is not an ogg file, only text\n";
  OggDecoder decoder;
  EXPECT_EQ(
      unpacker::openDecoder(decoder, memorySource(reinterpret_cast<const unsigned char*>(text.data()), text.size())),
      OpenResult::NotVorbis);
}

}  // namespace
