#pragma once
// An image decoded from a TGA or JPEG file, ready for upload: rows packed without padding, the
// first row of the buffer being the first row stored in the file.
#include <cstdint>
#include <vector>

struct DecodedImage {
  int channels = 0;  // 3 (RGB) or 4 (RGBA)
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

// The largest image the decoders accept (4096 x 4096). Sizes are checked against it before
// anything is allocated, so a tiny file claiming an absurd size cannot exhaust memory.
inline constexpr std::int64_t kMaxImagePixels = 4096 * 4096;
