#pragma once
// Reading a picture data file and decoding it by its format, without touching OpenGL, so that it
// can run on any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/decoded_image.h"

enum class ImageFormat { Tga, Jpeg };

// A picture data file and its format. The path's text must outlive every use of the record.
struct ImageFile {
  std::string_view path;
  ImageFormat format;
};

// The failure given for a file that is read but cannot be decoded.
inline constexpr const char* kUndecodableImage = "not an image this game can decode";

// The bytes of a picture data file, undecoded; false with `failure` saying why it was not read.
bool readImageBytes(std::string_view path, std::vector<unsigned char>& bytes, std::string& failure);

// The decoded picture, or nothing with `failure` saying why (the file's fault or the decoder's).
std::optional<DecodedImage> readImageFile(std::string_view path, ImageFormat format, std::string& failure);
