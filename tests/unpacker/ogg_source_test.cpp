// The four callbacks libvorbisfile reads an Ogg file through, over bytes in memory.
#include <array>
#include <cerrno>
#include <cstdio>

#include <gtest/gtest.h>

#include "unpacker/ogg_source.h"

namespace {

using unpacker::OggSource;

const std::array<unsigned char, 10> kBytes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

OggSource source() { return unpacker::memorySource(kBytes.data(), kBytes.size()); }

// Like fread, a read counts whole items and never goes past the end.
TEST(unpackOggSource, ReadCopiesAndAdvancesThenCutsAtTheEnd) {
  OggSource from = source();
  std::array<unsigned char, 16> out{};
  EXPECT_EQ(unpacker::sourceRead(out.data(), 1, 4, &from), 4u);
  EXPECT_EQ(out[3], 3);
  EXPECT_EQ(unpacker::sourceTell(&from), 4);
  EXPECT_EQ(unpacker::sourceRead(out.data(), 2, 5, &from), 3u);  // 5 items of 2 bytes asked, 6 bytes left
  EXPECT_EQ(out[0], 4);
  EXPECT_EQ(out[5], 9);
  EXPECT_EQ(unpacker::sourceRead(out.data(), 1, 4, &from), 0u);
}

TEST(unpackOggSource, ReadWithOverflowingSizeTakesNoPartItem) {
  OggSource from = source();
  std::array<unsigned char, 16> out{};
  EXPECT_EQ(unpacker::sourceRead(out.data(), SIZE_MAX / 2, 3, &from), 0u);
  EXPECT_EQ(unpacker::sourceTell(&from), 0);
}

// A source may end before its bytes do; nothing after its end is read.
TEST(unpackOggSource, ShorterSourceEndsThere) {
  OggSource from = source();
  from.size = 6;
  std::array<unsigned char, 16> out{};
  EXPECT_EQ(unpacker::sourceRead(out.data(), 1, 16, &from), 6u);
  EXPECT_EQ(unpacker::sourceSeek(&from, 0, SEEK_END), 0);
  EXPECT_EQ(unpacker::sourceTell(&from), 6);
  EXPECT_EQ(unpacker::sourceSeek(&from, 7, SEEK_SET), -1);
}

// A failing origin is a read error to libvorbisfile: nothing read and errno set.
TEST(unpackOggSource, FailedReadSetsErrno) {
  OggSource from = source();
  from.readAt = [](const void*, unsigned char*, std::size_t, std::int64_t) -> std::int64_t { return -1; };
  std::array<unsigned char, 4> out{};
  errno = 0;
  EXPECT_EQ(unpacker::sourceRead(out.data(), 1, 4, &from), 0u);
  EXPECT_NE(errno, 0);
  EXPECT_EQ(unpacker::sourceTell(&from), 0);
}

struct SeekCase {
  int whence;
  ogg_int64_t offset;
  int result;
  long position;  // after the seek, which starts at 4
};

class unpackSourceSeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(unpackSourceSeek, MovesOrRefuses) {
  OggSource from = source();
  from.position = 4;
  EXPECT_EQ(unpacker::sourceSeek(&from, GetParam().offset, GetParam().whence), GetParam().result);
  EXPECT_EQ(unpacker::sourceTell(&from), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(unpack, unpackSourceSeek,
                         ::testing::Values(SeekCase{SEEK_SET, 7, 0, 7}, SeekCase{SEEK_CUR, 3, 0, 7},
                                           SeekCase{SEEK_CUR, -4, 0, 0}, SeekCase{SEEK_END, 0, 0, 10},
                                           SeekCase{SEEK_END, -10, 0, 0}, SeekCase{3, 0, -1, 4},
                                           // Outside the bytes: refused, so no read can start outside them.
                                           SeekCase{SEEK_CUR, -5, -1, 4}, SeekCase{SEEK_END, 1, -1, 4},
                                           SeekCase{SEEK_SET, (ogg_int64_t{1} << 32) + 2, -1, 4}));

TEST(unpackOggSource, NoSourceFails) {
  unsigned char out[4];
  EXPECT_EQ(unpacker::sourceRead(out, 1, 4, nullptr), 0u);
  EXPECT_EQ(unpacker::sourceSeek(nullptr, 0, SEEK_SET), -1);
  EXPECT_EQ(unpacker::sourceClose(nullptr), -1);
  EXPECT_EQ(unpacker::sourceTell(nullptr), -1);
  OggSource from = source();
  EXPECT_EQ(unpacker::sourceClose(&from), 0);
}

}  // namespace
