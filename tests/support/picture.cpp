/*
 * Decodes PNG files into RGB bytes through libpng's simplified API and averages them.
 */
#include "support/picture.h"

#include <png.h>

#include <numeric>

bool readPicture(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: RGB takes three
  // bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  picture.width = int(image.width);
  picture.height = int(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

double meanBrightness(const Picture& picture) {
  // Avoids dividing by zero.
  if (picture.rgb.empty()) return 0.0;
  const double sum = std::accumulate(picture.rgb.begin(), picture.rgb.end(), 0.0);
  return sum / double(picture.rgb.size());
}
