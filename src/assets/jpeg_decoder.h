#pragma once
// JPEG decoding through libjpeg's IJG interface, always to three-component RGB (greyscale
// images are expanded). Pure byte parsing (no file access, no OpenGL). A library error never
// ends the process: the decoder returns nothing instead.
#include <optional>
#include <span>

#include "assets/decoded_image.h"

// Nothing when the data cannot be decoded as RGB or the image exceeds kMaxImagePixels.
std::optional<DecodedImage> decodeJpeg(std::span<const unsigned char> file);
