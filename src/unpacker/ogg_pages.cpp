#include "unpacker/ogg_pages.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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

constexpr std::size_t kLargestHeader = kPageHeaderBytes + 255;
constexpr std::size_t kLargestPage = kLargestHeader + 255 * 255;

// The header of the page at `offset`: its first bytes, as many as the source holds of them.
struct PageHead {
  std::array<unsigned char, kLargestHeader> bytes;
  std::size_t got;
};

bool readHead(const OggSource& source, std::int64_t offset, PageHead& head) {
  const std::int64_t got = readSourceAt(source, head.bytes.data(), head.bytes.size(), offset);
  head.got = got < 0 ? 0 : static_cast<std::size_t>(got);
  return head.got >= 4 && std::memcmp(head.bytes.data(), "OggS", 4) == 0;
}

// The length of the whole page whose header is `head`, or 0 when it does not fit the `left`
// bytes of the source from its start.
std::size_t pageLength(const PageHead& head, std::int64_t left) {
  const unsigned char* page = head.bytes.data();
  if (head.got < kPageHeaderBytes || std::memcmp(page, "OggS", 4) != 0) return 0;
  const std::size_t segments = page[26];
  if (head.got < kPageHeaderBytes + segments) return 0;
  std::size_t body = 0;
  for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeaderBytes + i];
  const std::size_t length = kPageHeaderBytes + segments + body;
  return static_cast<std::int64_t>(length) <= left ? length : 0;
}

}  // namespace

PageSummary scanPages(const OggSource& source) {
  PageSummary summary{false, true, false, 0};
  PageHead head{};
  unsigned char lastFlags = 0;
  std::uint32_t serial = 0;
  std::uint32_t nextSequence = 0;
  std::int64_t lastGranule = 0;
  std::int64_t& offset = summary.dataEnd;
  while (offset < source.size) {
    const bool isPage = readHead(source, offset, head);
    const std::size_t length = isPage ? pageLength(head, source.size - offset) : 0;
    if (length == 0) {
      // A page cut off by the end of the file, or bytes that are no page at all.
      summary.lastPageCut = isPage;
      summary.clean = false;
      return summary;
    }
    const unsigned char* page = head.bytes.data();
    const std::int64_t granule = readLe64(page + 6);
    if (offset == 0) serial = readLe32(page + 14);
    summary.clean = summary.clean && readLe32(page + 14) == serial && readLe32(page + 18) == nextSequence &&
                    (granule == kNoGranule || granule >= lastGranule);
    if (granule != kNoGranule) lastGranule = granule;
    ++nextSequence;
    lastFlags = page[5];
    offset += static_cast<std::int64_t>(length);
  }
  summary.complete = source.size > 0 && (lastFlags & kEndOfStream) != 0;
  summary.clean = summary.clean && summary.complete;
  return summary;
}

bool pageChecksumsMatch(const OggSource& source) {
  std::vector<unsigned char> page(kLargestPage);
  PageHead head{};
  for (std::int64_t offset = 0; offset < source.size;) {
    const std::size_t length = readHead(source, offset, head) ? pageLength(head, source.size - offset) : 0;
    if (length == 0 || readSourceAt(source, page.data(), length, offset) != static_cast<std::int64_t>(length) ||
        readLe32(page.data() + kChecksumOffset) != pageChecksum(page.data(), length)) {
      return false;
    }
    offset += static_cast<std::int64_t>(length);
  }
  return true;
}

}  // namespace unpacker
