#include "unpacker/ogg_pages.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace unpacker {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;  // up to the segment count
constexpr std::size_t kChecksumOffset = 22;
constexpr unsigned char kEndOfStream = 0x04;
constexpr std::int64_t kNoGranule = -1;  // a page on which no packet ends

// The Ogg checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, starting from 0.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}

constexpr auto kCrcTable = makeCrcTable();

std::uint32_t readLe32(const unsigned char* bytes) {
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::int64_t readLe64(const unsigned char* bytes) {
  return static_cast<std::int64_t>(readLe32(bytes) | (static_cast<std::uint64_t>(readLe32(bytes + 4)) << 32));
}

// The page's checksum, computed with its own checksum field taken as zero.
std::uint32_t pageChecksum(const unsigned char* page, std::size_t pageBytes) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < pageBytes; ++i) {
    const bool inField = i >= kChecksumOffset && i < kChecksumOffset + 4;
    const unsigned char byte = inField ? 0 : page[i];
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

// The length of the whole page at `page`, or 0 when it does not fit the bytes left.
std::size_t pageLength(const unsigned char* page, std::size_t left) {
  if (left < kPageHeaderBytes || std::memcmp(page, "OggS", 4) != 0) return 0;
  const std::size_t segments = page[26];
  if (left < kPageHeaderBytes + segments) return 0;
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeaderBytes + i];
  const std::size_t length = kPageHeaderBytes + segments + body;
  return length <= left ? length : 0;
}

}  // namespace

PageSummary scanPages(const unsigned char* bytes, std::size_t size) {
  PageSummary summary{false, true};
  std::size_t offset = 0;
  unsigned char lastFlags = 0;
  std::uint32_t serial = 0;
  std::uint32_t nextSequence = 0;
  std::int64_t lastGranule = 0;
  while (offset < size) {
    const unsigned char* page = bytes + offset;
    const std::size_t length = pageLength(page, size - offset);
    if (length == 0) return PageSummary{false, false};
    const std::int64_t granule = readLe64(page + 6);
    if (offset == 0) serial = readLe32(page + 14);
    summary.clean = summary.clean && readLe32(page + 14) == serial && readLe32(page + 18) == nextSequence &&
                    (granule == kNoGranule || granule >= lastGranule);
    if (granule != kNoGranule) lastGranule = granule;
    ++nextSequence;
    lastFlags = page[5];
    offset += length;
  }
  summary.complete = size > 0 && (lastFlags & kEndOfStream) != 0;
  summary.clean = summary.clean && summary.complete;
  return summary;
}

bool pageChecksumsMatch(const unsigned char* bytes, std::size_t size) {
  for (std::size_t offset = 0; offset < size;) {
    const unsigned char* page = bytes + offset;
    const std::size_t length = pageLength(page, size - offset);
    if (length == 0 || readLe32(page + kChecksumOffset) != pageChecksum(page, length)) return false;
    offset += length;
  }
  return true;
}

}  // namespace unpacker
