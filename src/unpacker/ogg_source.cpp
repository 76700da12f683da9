#include "unpacker/ogg_source.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace unpacker {
namespace {

std::int64_t readMemoryAt(const void* origin, unsigned char* destination, std::size_t size, std::int64_t offset) {
  std::memcpy(destination, static_cast<const unsigned char*>(origin) + offset, size);
  return static_cast<std::int64_t>(size);
}

}  // namespace

OggSource memorySource(const unsigned char* bytes, std::size_t size) {
  const auto seen = static_cast<std::int64_t>(std::min<std::uint64_t>(size, kMaxSourceBytes));
  return OggSource{0, seen, bytes, readMemoryAt};
}

std::int64_t readSourceAt(const OggSource& source, unsigned char* destination, std::size_t size, std::int64_t offset) {
  if (offset < 0 || offset >= source.size || size == 0) return 0;
  const auto wanted = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(source.size - offset));
  return source.readAt(source.origin, destination, static_cast<std::size_t>(wanted), offset);
}

std::size_t sourceRead(void* destination, std::size_t size, std::size_t count, void* source) {
  auto* from = static_cast<OggSource*>(source);
  if (from == nullptr || size == 0 || from->position >= from->size) return 0;
  const auto left = static_cast<std::uint64_t>(from->size - from->position);
  const std::uint64_t items = std::min<std::uint64_t>(count, left / size);
  const std::int64_t got = readSourceAt(*from, static_cast<unsigned char*>(destination),
                                        static_cast<std::size_t>(items * size), from->position);
  if (got < 0) {
    // libvorbisfile tells a read error from the end of the data by errno.
    errno = EIO;
    return 0;
  }
  from->position += got;
  return static_cast<std::size_t>(got) / size;
}

// A position outside the bytes (before the start or past the end) is refused, so a read can
// never start outside them.
int sourceSeek(void* source, ogg_int64_t offset, int whence) {
  auto* from = static_cast<OggSource*>(source);
  if (from == nullptr) return -1;
  std::int64_t base = 0;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = from->position; break;
    case SEEK_END: base = from->size; break;
    default: return -1;
  }
  if (offset < -base || offset > from->size - base) return -1;
  from->position = base + offset;
  return 0;
}

// The source record belongs to its decoder's owner, which outlives the decoder; nothing to free.
int sourceClose(void* source) { return source == nullptr ? -1 : 0; }

long sourceTell(void* source) {
  const auto* from = static_cast<const OggSource*>(source);
  return from == nullptr ? -1 : static_cast<long>(from->position);
}

}  // namespace unpacker
