#include "assets/jpeg_decoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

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
                JpegRowSink& sink) {
  if (setjmp(errors.escape)) return false;
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kMaxLibraryMemory;
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (std::int64_t(info.image_width) * info.image_height > kMaxImagePixels) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;

  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  if (!sink.begin(width, height)) return false;
  const std::size_t stride = std::size_t(width) * 3;
  while (info.output_scanline < info.output_height) {
    const int first = static_cast<int>(info.output_scanline);
    const std::span<unsigned char> rows = sink.rowsFrom(first);
    const int capacity = static_cast<int>(rows.size() / stride);
    int filled = 0;
    while (filled < capacity && info.output_scanline < info.output_height) {
      JSAMPROW row = &rows[stride * std::size_t(filled)];
      filled += static_cast<int>(jpeg_read_scanlines(&info, &row, 1));
    }
    sink.rowsDecoded(first, filled);
  }
  jpeg_finish_decompress(&info);
  return true;
}

// Collects every row into one image.
class WholeImageSink final : public JpegRowSink {
 public:
  explicit WholeImageSink(DecodedImage& image) : image_(image) {}
  bool begin(int width, int height) override {
    image_ = DecodedImage{3, width, height, std::vector<unsigned char>(std::size_t(width) * std::size_t(height) * 3)};
    return true;
  }
  std::span<unsigned char> rowsFrom(int row) override {
    return std::span(image_.pixels).subspan(std::size_t(row) * std::size_t(image_.width) * 3);
  }
  void rowsDecoded(int, int) override {}

 private:
  DecodedImage& image_;
};

}  // namespace

bool decodeJpegRows(std::span<const unsigned char> file, JpegRowSink& sink) {
  EscapingErrorManager errors;
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = escapeFromLibrary;
  errors.standard.output_message = discardMessage;

  const bool decoded = decodeInto(info, errors, file, sink);
  jpeg_destroy_decompress(&info);
  return decoded;
}

std::optional<DecodedImage> decodeJpeg(std::span<const unsigned char> file) {
  DecodedImage image;
  WholeImageSink sink(image);
  if (!decodeJpegRows(file, sink)) return std::nullopt;
  return image;
}
