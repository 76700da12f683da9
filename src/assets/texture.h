#pragma once
// Textures: TGA and JPEG data files decoded and uploaded as OpenGL 2D textures; the decoded
// pixels are freed as soon as they are uploaded, and a JPEG read from its file reaches its
// texture a strip of rows at a time as it is decoded. A missing, refused or undecodable image ends
// the program with a message naming the file and why (every listed image must be present;
// there is no fallback art).
#include <optional>
#include <string_view>

#include "assets/decoded_image.h"
#include "assets/image_file.h"
#include "platform/gl.h"

struct Texture {
  GLuint name = 0;  // OpenGL texture object, 0 when none
  // Image size in pixels; set by the JPEG load and the sized TGA load.
  int width = 0;
  int height = 0;
  int channels = 0;  // 3 or 4 once an image is installed
  // Kept for copying (TextureRows::ForCopy): rows last first, so a picture drawn from it reads v
  // from the other end.
  bool rowsReversed = false;
};

// How a JPEG's rows are kept: as decoded (its first row at t = 0), or for copying into the window
// (platform/texel_copy): last row first, as BGRA, the window's own kind of texel. Only a picture
// streamed from its file (a context that takes any size) can be kept for copying; any other is
// kept as decoded, and the record says which.
enum class TextureRows { AsDecoded, ForCopy };

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Reads and decodes a TGA data file; nothing when it is missing or not a TGA we can decode.
std::optional<DecodedImage> loadTga(std::string_view path);

// Decode a TGA and upload it into the texture object that is currently bound.
void uploadTga(std::string_view path, GLint minFilter, GLint magFilter);
// As uploadTga with linear filtering; returns the image size.
ImageSize uploadTgaSized(std::string_view path);

// The whole TGA sequence: the record's old name released, a new one generated and bound, the
// image uploaded with linear filtering and its size recorded.
void loadTgaTexture(Texture& texture, std::string_view path);

// The same for a JPEG, kept as RGB or for copying.
void loadJpegTexture(Texture& texture, std::string_view path, TextureRows rows = TextureRows::AsDecoded);

// The TGA or JPEG sequence, as the file's format says.
void loadTexture(Texture& texture, const ImageFile& file);

// Deletes the record's texture object, if any, and clears the name.
void releaseTexture(Texture& texture);

// Uploads an image into the bound texture and sets its filters. Sides that are not powers of two
// are kept where the context allows them (OpenGL 2.0); on an older one they are first scaled to
// powers of two (scaledToPowersOfTwo). Only the full-size level is made (the maximum level is
// set to 0): the game never samples smaller ones.
void uploadImage(const DecodedImage& image, GLint minFilter, GLint magFilter);

// The image scaled to the powers of two GLU's mipmap builder chooses, exactly as that builder
// scales its full-size level, for contexts that take no other sizes. Needs a current context.
DecodedImage scaledToPowersOfTwo(const DecodedImage& image);
