// JPEG decoding of arbitrary bytes through libjpeg: library errors come back as a failure (the
// process never exits from inside the library), and a decoded image is complete RGB.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "assets/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = decodeJpeg({data, size});
  if (image &&
      (image->channels != 3 || image->pixels.size() != std::size_t(image->width) * std::size_t(image->height) * 3)) {
    std::abort();
  }
  return 0;
}
