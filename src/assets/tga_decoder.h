#pragma once
// Truevision TGA decoding: true colour, uncompressed or run-length encoded, 16, 24 or 32 bits.
// Pure byte parsing (no file access, no OpenGL) so it can be tested and fuzzed directly.
#include <optional>
#include <span>

#include "assets/decoded_image.h"

// Nothing when the data is not a TGA this decoder handles: a depth other than 16, 24 or 32, a
// size of zero or above kMaxImagePixels, pixel data shorter than the image, or a run-length
// packet that runs past the last pixel.
std::optional<DecodedImage> decodeTga(std::span<const unsigned char> file);
