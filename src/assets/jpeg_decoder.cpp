#include "assets/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace {

// Working memory the library may take (progressive images keep every coefficient).
constexpr long kMaxLibraryMemory = 256L * 1024 * 1024;

// libjpeg's standard error manager calls exit(); this one jumps back to the decoder instead.
struct EscapingErrorManager {
  jpeg_error_mgr standard;
  std::jmp_buf escape;
};

[[noreturn]] void escapeFromLibrary(j_common_ptr info) {
  std::longjmp(reinterpret_cast<EscapingErrorManager*>(info->err)->escape, 1);
}

// The caller reports its own message naming the file; the library's texts are not shown.
void discardMessage(j_common_ptr) {}

// Everything between setjmp and a possible longjmp lives in the caller's frame or in libjpeg's
// own pools, so the jump skips no destructor.
bool decodeInto(jpeg_decompress_struct& info, EscapingErrorManager& errors, std::span<const unsigned char> file,
                DecodedImage& image) {
  if (setjmp(errors.escape)) return false;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxLibraryMemory;
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (std::int64_t(info.image_width) * info.image_height > kMaxImagePixels) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;

  image.channels = 3;
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  const std::size_t stride = std::size_t(info.output_width) * 3;
  image.pixels.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &image.pixels[stride * info.output_scanline];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<DecodedImage> decodeJpeg(std::span<const unsigned char> file) {
  EscapingErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = escapeFromLibrary;
  errors.standard.output_message = discardMessage;

  DecodedImage image;
  const bool decoded = decodeInto(info, errors, file, image);
  jpeg_destroy_decompress(&info);
  if (!decoded) return std::nullopt;
  return image;
}
