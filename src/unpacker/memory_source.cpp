#include "unpacker/memory_source.h"

#include <cstdio>
#include <cstring>

namespace unpacker {

std::size_t memoryRead(void* destination, std::size_t size, std::size_t count, void* source) {
  auto* memory = static_cast<MemorySource*>(source);
  if (memory == nullptr || memory->position >= memory->size || size == 0) return 0;
  const auto left = static_cast<std::size_t>(memory->size - memory->position);
  const std::size_t wanted = count > left / size ? left : size * count;
  std::memcpy(destination, memory->bytes + memory->position, wanted);
  memory->position += static_cast<std::int32_t>(wanted);
  return wanted;
}

// A position outside the bytes (before the start or past the end) is refused, so a read can
// never start outside the buffer.
int memorySeek(void* source, ogg_int64_t offset, int whence) {
  auto* memory = static_cast<MemorySource*>(source);
  if (memory == nullptr) return -1;
  ogg_int64_t base = 0;
  switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = memory->position; break;
    case SEEK_END: base = memory->size; break;
    default: return -1;
  }
  if (offset < -base || offset > memory->size - base) return -1;
  memory->position = static_cast<std::int32_t>(base + offset);
  return 0;
}

// The source record belongs to its decoder's owner, which outlives the decoder; nothing to free.
int memoryClose(void* source) { return source == nullptr ? -1 : 0; }

long memoryTell(void* source) {
  const auto* memory = static_cast<const MemorySource*>(source);
  return memory == nullptr ? -1 : memory->position;
}

}  // namespace unpacker
