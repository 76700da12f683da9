#pragma once
// A whole Ogg file held in memory, read by libvorbisfile through four callbacks.
#include <cstddef>
#include <cstdint>

#include <vorbis/vorbisfile.h>

namespace unpacker {

struct MemorySource {
  std::int32_t position;
  std::int32_t size;
  const unsigned char* bytes;
};

// The callbacks take the source as libvorbisfile's data-source pointer; a null source fails.
std::size_t memoryRead(void* destination, std::size_t size, std::size_t count, void* source);
int memorySeek(void* source, ogg_int64_t offset, int whence);
int memoryClose(void* source);
long memoryTell(void* source);

inline constexpr ov_callbacks kMemoryCallbacks{memoryRead, memorySeek, memoryClose, memoryTell};

}  // namespace unpacker
