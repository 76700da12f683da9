// The four callbacks libvorbisfile reads the in-memory file through.
#include <array>
#include <cstdio>

#include <gtest/gtest.h>

#include "unpacker/memory_source.h"

namespace {

using unpacker::MemorySource;

// Drives the callbacks over ten bytes whose values equal their positions, so a value read back
// tells where it came from. Each test makes its own MemorySource, because reads and seeks move the
// position kept in it.
const std::array<unsigned char, 10> kBytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

MemorySource source() { return MemorySource{0, static_cast<std::int32_t>(kBytes.size()), kBytes.data()}; }

TEST(unpackMemorySource, ReadCopiesAndAdvancesThenCutsAtTheEnd) {
  MemorySource memory = source();
  std::array<unsigned char, 16> out{};
  EXPECT_EQ(unpacker::memoryRead(out.data(), 1, 4, &memory), 4u);
  EXPECT_EQ(out[3], 3);
  EXPECT_EQ(unpacker::memoryTell(&memory), 4);
  // The result counts bytes, not whole items: fread would return 3 here.
  EXPECT_EQ(unpacker::memoryRead(out.data(), 2, 5, &memory), 6u);  // 10 bytes asked, 6 left
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[5], 9);
  EXPECT_EQ(unpacker::memoryRead(out.data(), 1, 4, &memory), 0u);
}

TEST(unpackMemorySource, ReadWithOverflowingSizeIsCutToWhatIsLeft) {
  MemorySource memory = source();
  std::array<unsigned char, 16> out{};
  // The product of size and count does not fit in size_t, yet exactly the ten bytes there are must
  // be copied, which the 16-byte buffer can hold.
  EXPECT_EQ(unpacker::memoryRead(out.data(), SIZE_MAX / 2, 3, &memory), kBytes.size());
}

struct SeekCase {
  int whence;
  ogg_int64_t offset;
  int result;
  long position;  // after the seek, which starts at 4
};

class unpackMemorySeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(unpackMemorySeek, MovesOrRefuses) {
  MemorySource memory = source();
  memory.position = 4;
  EXPECT_EQ(unpacker::memorySeek(&memory, GetParam().offset, GetParam().whence), GetParam().result);
  EXPECT_EQ(unpacker::memoryTell(&memory), GetParam().position);
}

// Both ends are valid positions: from 4, going back 4 lands on 0, and SEEK_END with 0 lands on 10,
// one past the last byte. A refused seek leaves the position at 4. The last offset, 2^32 + 2,
// would pass as position 2 if it were cut to 32 bits before the range check.
INSTANTIATE_TEST_SUITE_P(unpack, unpackMemorySeek,
                         ::testing::Values(SeekCase{SEEK_SET, 7, 0, 7}, SeekCase{SEEK_CUR, 3, 0, 7},
                                           SeekCase{SEEK_CUR, -4, 0, 0}, SeekCase{SEEK_END, 0, 0, 10},
                                           SeekCase{SEEK_END, -10, 0, 0}, SeekCase{3, 0, -1, 4},
                                           // Outside the bytes: refused, so no read can start outside them.
                                           SeekCase{SEEK_CUR, -5, -1, 4}, SeekCase{SEEK_END, 1, -1, 4},
                                           SeekCase{SEEK_SET, (ogg_int64_t{1} << 32) + 2, -1, 4}));

TEST(unpackMemorySource, NoSourceFails) {
  unsigned char out[4];
  EXPECT_EQ(unpacker::memoryRead(out, 1, 4, nullptr), 0u);
  EXPECT_EQ(unpacker::memorySeek(nullptr, 0, SEEK_SET), -1);
  EXPECT_EQ(unpacker::memoryClose(nullptr), -1);
  EXPECT_EQ(unpacker::memoryTell(nullptr), -1);
  MemorySource memory = source();
  EXPECT_EQ(unpacker::memoryClose(&memory), 0);
}

}  // namespace
