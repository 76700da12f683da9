#include "assets/texture.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/image_file.h"
#include "assets/image_prefetch.h"
#include "core/render_state.h"
#include "platform/frame_fence.h"
#include "platform/gl_features.h"
#include "platform/message_box.h"

namespace {

bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

DecodedImage scaledToPowersOfTwo(const DecodedImage& image) {
  const GLenum format = image.channels == 4 ? GL_RGBA : GL_RGB;
  // Built into a scratch texture and its full-size level read back. The builder reads a few
  // bytes past the last row, so it is handed the image with a spare row.
  std::vector<unsigned char> padded = image.pixels;
  padded.resize(image.pixels.size() + std::size_t(image.width) * std::size_t(image.channels));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint scratch = 0;
  glGenTextures(1, &scratch);
  glBindTexture(GL_TEXTURE_2D, scratch);
  gluBuild2DMipmaps(GL_TEXTURE_2D, image.channels, image.width, image.height, format, GL_UNSIGNED_BYTE, padded.data());
  DecodedImage scaled{image.channels, 0, 0, {}};
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &scaled.width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &scaled.height);
  scaled.pixels.resize(std::size_t(scaled.width) * std::size_t(scaled.height) * std::size_t(image.channels));
  glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, scaled.pixels.data());
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));  // as it was, so the bind cache stays truthful
  glDeleteTextures(1, &scratch);
  return scaled;
}

namespace {

// The one place where an image failure ends the program; the path is data, never a format.
DecodedImage requireImage(std::string_view path, ImageFormat format) {
  if (std::optional<DecodedImage> prefetched = takePrefetchedImage(path, format)) return std::move(*prefetched);
  std::string failure;
  std::optional<DecodedImage> image = readImageFile(path, format, failure);
  if (!image) {
    const char* kind = format == ImageFormat::Jpeg ? "JPG" : "TGA";
    const std::string text =
        "Unable to load " + std::string(kind) + " File: " + std::string(path) + " (" + failure + ")";
    platform::fatalError("Error", text.c_str());
  }
  return std::move(*image);
}

DecodedImage requireTga(std::string_view path) { return requireImage(path, ImageFormat::Tga); }

DecodedImage requireJpeg(std::string_view path) { return requireImage(path, ImageFormat::Jpeg); }

// The pixels the texture keeps of an image: the image itself where the context takes any size,
// else a copy scaled to powers of two held in `scaled`. The image at its own size is also the
// sharper picture, as it is drawn near its own size, and it spares a mipmap chain built on the
// CPU (about 100 ms and, on a software renderer, megabytes that stay allocated per picture).
const DecodedImage& storedLevel(const DecodedImage& image, DecodedImage& scaled) {
  if ((powerOfTwo(image.width) && powerOfTwo(image.height)) || platform::npotTextures()) return image;
  scaled = scaledToPowersOfTwo(image);
  return scaled;
}

enum class LevelUpload { New, OverExisting };

// Sends the level the texture keeps of the image into the bound texture, as its new level 0 or
// over the level 0 it already holds, with rows packed without padding whatever their length.
void sendStoredLevel(const DecodedImage& image, LevelUpload upload) {
  const GLenum format = image.channels == 4 ? GL_RGBA : GL_RGB;
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  DecodedImage scaled;
  const DecodedImage& level = storedLevel(image, scaled);
  if (upload == LevelUpload::OverExisting) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, level.width, level.height, format, GL_UNSIGNED_BYTE, level.pixels.data());
    platform::holdDriverWork();  // writing a picture in use finishes the drawing that reads it
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, image.channels, level.width, level.height, 0, format, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
  glPopClientAttrib();
}

// Replaces the record's picture with the image. An image of the size and kind the texture
// already holds is written into its storage; any other replaces the texture object. Writing in
// place matters to a software renderer, which frees a deleted texture's storage only once no
// earlier frame refers to it, so every sky or backdrop swapped in kept the old one alive.
void installImage(Texture& texture, const DecodedImage& image) {
  const bool sameKind = texture.name != 0 && texture.width == image.width && texture.height == image.height &&
                        texture.channels == image.channels;
  if (sameKind) {
    bindTexture(texture.name);
    sendStoredLevel(image, LevelUpload::OverExisting);
    return;
  }
  releaseTexture(texture);
  glGenTextures(1, &texture.name);
  bindTexture(texture.name);
  uploadImage(image, GL_LINEAR, GL_LINEAR);
  texture.width = image.width;
  texture.height = image.height;
  texture.channels = image.channels;
}

}  // namespace

std::optional<DecodedImage> loadTga(std::string_view path) {
  std::string failure;
  return readImageFile(path, ImageFormat::Tga, failure);
}

void uploadImage(const DecodedImage& image, GLint minFilter, GLint magFilter) {
  // Only the full-size level: every filter the game samples with is without mipmaps, so smaller
  // levels would never be read. The filters and the level cap go first, so that the driver
  // allocates that one level only; the cap keeps the texture complete whatever the filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  sendStoredLevel(image, LevelUpload::New);
}

void uploadTga(std::string_view path, GLint minFilter, GLint magFilter) {
  uploadImage(requireTga(path), minFilter, magFilter);
}

ImageSize uploadTgaSized(std::string_view path) {
  const DecodedImage image = requireTga(path);
  uploadImage(image, GL_LINEAR, GL_LINEAR);
  return {image.width, image.height};
}

void loadTgaTexture(Texture& texture, std::string_view path) { installImage(texture, requireTga(path)); }

void loadJpegTexture(Texture& texture, std::string_view path) { installImage(texture, requireJpeg(path)); }

void loadTexture(Texture& texture, const ImageFile& file) {
  installImage(texture, requireImage(file.path, file.format));
}

void releaseTexture(Texture& texture) {
  if (texture.name == 0) return;
  // Deleting a bound texture unbinds it behind the bind cache's back, and the next generated
  // name is often the same number: unbind through the cache first so it stays truthful.
  bindTexture(0);
  glDeleteTextures(1, &texture.name);
  texture.name = 0;
}
