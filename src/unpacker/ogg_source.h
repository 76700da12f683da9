#pragma once
// The bytes of one Ogg file as libvorbisfile reads them through four callbacks: held in memory, or
// read from an open file at explicit offsets. A read or a seek costs the same wherever it lands,
// and a source may end before its file does (at the end of the last Ogg page), so the decoder
// never searches what follows.
#include <cstddef>
#include <cstdint>

#include <vorbis/vorbisfile.h>

namespace unpacker {

// Copies up to `size` bytes found at `offset` in the origin into `destination`; returns how many
// (fewer only at the origin's end), or -1 on a read error.
using ReadAt = std::int64_t (*)(const void* origin, unsigned char* destination, std::size_t size, std::int64_t offset);

struct OggSource {
  std::int64_t position;
  std::int64_t size;  // the bytes the decoder sees, from the start of the origin
  const void* origin;
  ReadAt readAt;
};

// Positions must fit libvorbisfile's tell, a long: 32 bits on Windows.
inline constexpr std::int64_t kMaxSourceBytes = 0x7FFFFFFF;

// A source over bytes in memory (at most kMaxSourceBytes of them are seen).
OggSource memorySource(const unsigned char* bytes, std::size_t size);

// Reads up to `size` bytes at `offset`, never past the source's end; the count or -1.
std::int64_t readSourceAt(const OggSource& source, unsigned char* destination, std::size_t size, std::int64_t offset);

// The callbacks take the source as libvorbisfile's data-source pointer; a null source fails. A
// read gives whole items only, as fread does, and sets errno when the origin fails.
std::size_t sourceRead(void* destination, std::size_t size, std::size_t count, void* source);
int sourceSeek(void* source, ogg_int64_t offset, int whence);
int sourceClose(void* source);
long sourceTell(void* source);

inline constexpr ov_callbacks kSourceCallbacks{sourceRead, sourceSeek, sourceClose, sourceTell};

}  // namespace unpacker
