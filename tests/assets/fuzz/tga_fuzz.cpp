// TGA decoding of arbitrary bytes: never reads or writes out of range, and a decoded image
// always holds exactly width x height pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "assets/tga_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = decodeTga({data, size});
  if (!image) return 0;
  const std::size_t expected = std::size_t(image->width) * std::size_t(image->height) * std::size_t(image->channels);
  if (image->pixels.size() != expected) std::abort();
  return 0;
}
