/*
 * Reads a picture's bytes and hands them to the decoder its format names, with no shared state. An
 * unreadable file keeps the reader's own reason; a decoder's refusal gets one fixed text.
 */
#include "assets/image_file.h"

#include <vector>

#include "assets/jpeg_decoder.h"
#include "assets/tga_decoder.h"
#include "platform/data_files.h"

bool readImageBytes(std::string_view path, std::vector<unsigned char>& bytes, std::string& failure) {
  const platform::DataFileStatus read = platform::readDataFile(path, bytes, platform::DataKind::Image);
  // On success the caller's failure text is left untouched.
  if (!read) failure = read.failure;
  return bool(read);
}

std::optional<DecodedImage> readImageFile(std::string_view path, ImageFormat format, std::string& failure) {
  std::vector<unsigned char> file;
  if (!readImageBytes(path, file, failure)) return std::nullopt;
  std::optional<DecodedImage> image = format == ImageFormat::Jpeg ? decodeJpeg(file) : decodeTga(file);
  if (!image) failure = kUndecodableImage;
  return image;
}
