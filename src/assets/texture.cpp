#include "assets/texture.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/image_file.h"
#include "assets/image_prefetch.h"
#include "assets/jpeg_decoder.h"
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
[[noreturn]] void failImage(std::string_view path, ImageFormat format, const std::string& failure) {
  const char* kind = format == ImageFormat::Jpeg ? "JPG" : "TGA";
  const std::string text = "Unable to load " + std::string(kind) + " File: " + std::string(path) + " (" + failure + ")";
  platform::fatalError("Error", text.c_str());
}

DecodedImage requireImage(std::string_view path, ImageFormat format) {
  if (std::optional<DecodedImage> prefetched = takePrefetchedImage(path, format)) return std::move(*prefetched);
  std::string failure;
  std::optional<DecodedImage> image = readImageFile(path, format, failure);
  if (!image) failImage(path, format, failure);
  return std::move(*image);
}

DecodedImage requireTga(std::string_view path) { return requireImage(path, ImageFormat::Tga); }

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

// Filters and a level cap for a new texture object, set before its storage is made: only the
// full-size level is ever made, as every filter the game samples with is without mipmaps, and
// the cap keeps the texture complete whatever the filter; the driver then allocates that level only.
void setSingleLevel(GLint minFilter, GLint magFilter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

// Binds the record's texture object, ready for a picture of the given size and kind, and says
// whether its storage is kept. A texture already holding a picture of that size and kind keeps
// its storage, to be written in place; any other is replaced by a new object. Writing in place
// matters to a software renderer, which frees a deleted texture's storage only once no earlier
// frame refers to it, so every sky or backdrop swapped in kept the old one alive.
LevelUpload prepareStorage(Texture& texture, int width, int height, int channels,
                           TextureRows rows = TextureRows::AsDecoded) {
  const bool reversed = rows == TextureRows::ForCopy;
  const bool sameKind = texture.name != 0 && texture.width == width && texture.height == height &&
                        texture.channels == channels && texture.rowsReversed == reversed;
  if (sameKind) {
    bindTexture(texture.name);
    return LevelUpload::OverExisting;
  }
  releaseTexture(texture);
  glGenTextures(1, &texture.name);
  bindTexture(texture.name);
  setSingleLevel(GL_LINEAR, GL_LINEAR);
  texture.width = width;
  texture.height = height;
  texture.channels = channels;
  texture.rowsReversed = reversed;
  return LevelUpload::New;
}

// Replaces the record's picture with the image.
void installImage(Texture& texture, const DecodedImage& image) {
  sendStoredLevel(image, prepareStorage(texture, image.width, image.height, image.channels));
}

// Writes a JPEG into a texture a strip of rows at a time as it is decoded, so that the decoded
// picture is never held whole beside the texture's storage (a 1024x768 picture would be 2.4 MB).
// Only for a context that takes any size, where the texture keeps the picture as it is.
class TextureStripSink final : public JpegRowSink {
 public:
  TextureStripSink(Texture& texture, TextureRows rows) : texture_(texture), rows_(rows) {}

  bool begin(int width, int height) override {
    upload_ = prepareStorage(texture_, width, height, 3, rows_);
    if (upload_ == LevelUpload::New) allocate(width, height);
    strip_.resize(std::size_t(kStripRows) * std::size_t(width) * 3);
    if (rows_ == TextureRows::ForCopy) reversed_.resize(std::size_t(kStripRows) * std::size_t(width) * 4);
    return true;
  }
  std::span<unsigned char> rowsFrom(int) override { return strip_; }
  void rowsDecoded(int first, int count) override {
    if (rows_ == TextureRows::AsDecoded) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture_.width, count, GL_RGB, GL_UNSIGNED_BYTE, strip_.data());
      return;
    }
    reverseStrip(count);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture_.height - first - count, texture_.width, count, GL_BGRA,
                    GL_UNSIGNED_BYTE, reversed_.data());
  }
  // Writing a picture in use finishes the drawing that reads it.
  void end() const {
    if (upload_ == LevelUpload::OverExisting) platform::holdDriverWork();
  }

 private:
  static constexpr int kStripRows = 32;

  // Kept for copying, an unsized format lets the driver hold the texels as they are sent (BGRA).
  void allocate(int width, int height) const {
    if (rows_ == TextureRows::ForCopy)
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    else glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  }

  // The strip's rows, last first, as opaque BGRA.
  void reverseStrip(int count) {
    const std::size_t width = std::size_t(texture_.width);
    for (std::size_t row = 0; row < std::size_t(count); ++row) {
      const unsigned char* in = &strip_[row * width * 3];
      unsigned char* out = &reversed_[(std::size_t(count) - 1 - row) * width * 4];
      for (std::size_t x = 0; x < width; ++x, in += 3, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = 255;
      }
    }
  }

  Texture& texture_;
  TextureRows rows_;
  LevelUpload upload_ = LevelUpload::New;
  std::vector<unsigned char> strip_;
  std::vector<unsigned char> reversed_;
};

void streamJpegTexture(Texture& texture, std::string_view path, TextureRows rows) {
  std::vector<unsigned char> file;
  std::string failure;
  if (!readImageBytes(path, file, failure)) failImage(path, ImageFormat::Jpeg, failure);
  TextureStripSink sink(texture, rows);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool decoded = decodeJpegRows(file, sink);
  glPopClientAttrib();
  if (!decoded) failImage(path, ImageFormat::Jpeg, kUndecodableImage);
  sink.end();
}

}  // namespace

std::optional<DecodedImage> loadTga(std::string_view path) {
  std::string failure;
  return readImageFile(path, ImageFormat::Tga, failure);
}

void uploadImage(const DecodedImage& image, GLint minFilter, GLint magFilter) {
  setSingleLevel(minFilter, magFilter);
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

void loadJpegTexture(Texture& texture, std::string_view path, TextureRows rows) {
  // A picture the prefetch worker decoded is installed whole; so is every picture on a context
  // that would scale it, as scaling needs the whole picture.
  if (std::optional<DecodedImage> prefetched = takePrefetchedImage(path, ImageFormat::Jpeg)) {
    installImage(texture, *prefetched);
  } else if (!platform::npotTextures()) {
    installImage(texture, requireImage(path, ImageFormat::Jpeg));
  } else {
    streamJpegTexture(texture, path, rows);
  }
}

void loadTexture(Texture& texture, const ImageFile& file) {
  if (file.format == ImageFormat::Jpeg) {
    loadJpegTexture(texture, file.path);
    return;
  }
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
