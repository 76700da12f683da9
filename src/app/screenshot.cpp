/*
 * Reads the back buffer into packed RGB rows and encodes them as a PNG in memory, so that the file
 * is written only once the whole picture has been encoded.
 */
#include "app/screenshot.h"

#include <png.h>
#include <cstdio>

#include "platform/display.h"
#include "platform/file_system.h"

bool writePng(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the encoded size; the second call fills a buffer of
  // that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), width * 3, nullptr)) return false;
  std::string encoded(size, '\0');
  if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), width * 3, nullptr)) return false;
  encoded.resize(size);
  std::string error;
  return platform::writeFileAtomically(path, encoded, error);
}

bool saveScreenshot(const std::string& path) {
  std::vector<unsigned char> rgb;
  int width = 0, height = 0;
  if (platform::readBackBuffer(rgb, width, height) && writePng(path, rgb, width, height)) return true;
  std::fprintf(stderr, "void-sentry: cannot write the screenshot %s\n", path.c_str());
  return false;
}
