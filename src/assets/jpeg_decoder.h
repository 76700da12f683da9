#pragma once
// JPEG decoding through libjpeg's IJG interface, always to three-component RGB (greyscale
// images are expanded). Pure byte parsing (no file access, no OpenGL). A library error never
// ends the process: the decoder returns nothing instead.
#include <optional>
#include <span>

#include "assets/decoded_image.h"

// Receives a JPEG's RGB rows (packed, three bytes a pixel) as they are decoded, so that a
// picture can be passed on a strip at a time without ever being held whole.
class JpegRowSink {
 public:
  virtual ~JpegRowSink() = default;
  // The image's size, before any row; false refuses the image.
  virtual bool begin(int width, int height) = 0;
  // Room for whole rows starting at `row` (at least one row).
  virtual std::span<unsigned char> rowsFrom(int row) = 0;
  // `count` rows starting at `first` were written where rowsFrom(first) said.
  virtual void rowsDecoded(int first, int count) = 0;
};

// Decodes the data into the sink; false when it cannot be decoded as RGB, the image exceeds
// kMaxImagePixels or the sink refuses it (rows may have been passed on before a late failure).
bool decodeJpegRows(std::span<const unsigned char> file, JpegRowSink& sink);

// Nothing when the data cannot be decoded as RGB or the image exceeds kMaxImagePixels.
std::optional<DecodedImage> decodeJpeg(std::span<const unsigned char> file);
