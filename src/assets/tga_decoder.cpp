#include "assets/tga_decoder.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr int kRunLengthTrueColour = 10;
constexpr int kMaxPacketPixels = 128;

struct TgaHeader {
  int idLength;
  int imageType;
  int width;
  int height;
  int depth;
};

TgaHeader readHeader(std::span<const unsigned char> file) {
  return {file[0], file[2], file[12] | (file[13] << 8), file[14] | (file[15] << 8), file[16]};
}

// Stored bytes per pixel and channels produced for each supported depth.
struct PixelFormat {
  int storedBytes;
  int channels;
};

std::optional<PixelFormat> formatForDepth(int depth) {
  switch (depth) {
    case 16: return PixelFormat{2, 3};
    case 24: return PixelFormat{3, 3};
    case 32: return PixelFormat{4, 4};
    default: return std::nullopt;
  }
}

// 16 bits: a little-endian word with five bits per colour (the top bit ignored), each widened by
// a shift of 3. 24 and 32 bits: blue, green, red (, alpha) become red, green, blue (, alpha).
void storePixel(unsigned char* out, const unsigned char* stored, int depth) {
  if (depth == 16) {
    const unsigned word = stored[0] | (stored[1] << 8);
    out[0] = static_cast<unsigned char>(((word >> 10) & 31) << 3);
    out[1] = static_cast<unsigned char>(((word >> 5) & 31) << 3);
    out[2] = static_cast<unsigned char>((word & 31) << 3);
    return;
  }
  out[0] = stored[2];
  out[1] = stored[1];
  out[2] = stored[0];
  if (depth == 32) out[3] = stored[3];
}

DecodedImage allocateImage(const TgaHeader& header, const PixelFormat& format) {
  DecodedImage image;
  image.channels = format.channels;
  image.width = header.width;
  image.height = header.height;
  image.pixels.resize(std::size_t(header.width) * std::size_t(header.height) * std::size_t(format.channels));
  return image;
}

unsigned char* pixelAt(DecodedImage& image, std::int64_t index) {
  return &image.pixels[std::size_t(index) * std::size_t(image.channels)];
}

// Packets: a header byte h >= 128 repeats the one following pixel value h - 127 times, h < 128
// is followed by h + 1 pixel values. A packet running past the last pixel rejects the file.
std::optional<DecodedImage> decodeRunLength(const TgaHeader& header, const PixelFormat& format,
                                            std::span<const unsigned char> data) {
  const std::size_t valueBytes = std::size_t(format.storedBytes);
  const std::int64_t pixelCount = std::int64_t(header.width) * header.height;
  // Each packet takes at least a header byte and one pixel value and yields at most 128 pixels.
  if (pixelCount > std::int64_t(data.size() / (1 + valueBytes)) * kMaxPacketPixels) return std::nullopt;

  DecodedImage image = allocateImage(header, format);
  std::size_t pos = 0;
  std::int64_t produced = 0;
  while (produced < pixelCount) {
    if (pos >= data.size()) return std::nullopt;
    const int packetHeader = data[pos++];
    const bool run = packetHeader >= 128;
    const int count = run ? packetHeader - 127 : packetHeader + 1;
    const std::size_t packetBytes = std::size_t(run ? 1 : count) * valueBytes;
    if (produced + count > pixelCount || data.size() - pos < packetBytes) return std::nullopt;
    for (int i = 0; i < count; ++i) {
      storePixel(pixelAt(image, produced + i), &data[pos + (run ? 0 : std::size_t(i) * valueBytes)], header.depth);
    }
    pos += packetBytes;
    produced += count;
  }
  return image;
}

// Rows one after another in file order, each of width pixel values.
std::optional<DecodedImage> decodeUncompressed(const TgaHeader& header, const PixelFormat& format,
                                               std::span<const unsigned char> data) {
  const std::size_t valueBytes = std::size_t(format.storedBytes);
  const std::size_t pixelCount = std::size_t(header.width) * std::size_t(header.height);
  if (data.size() / valueBytes < pixelCount) return std::nullopt;
  DecodedImage image = allocateImage(header, format);
  for (std::size_t i = 0; i < pixelCount; ++i) {
    storePixel(pixelAt(image, std::int64_t(i)), &data[i * valueBytes], header.depth);
  }
  return image;
}

}  // namespace

// Image type 10 is run-length encoded true colour; any other type is read as uncompressed true
// colour (colour maps are not supported). Pixel data follows the 18-byte header and the ID field.
std::optional<DecodedImage> decodeTga(std::span<const unsigned char> file) {
  if (file.size() < kHeaderSize) return std::nullopt;
  const TgaHeader header = readHeader(file);
  const std::optional<PixelFormat> format = formatForDepth(header.depth);
  const std::size_t dataStart = kHeaderSize + std::size_t(header.idLength);
  const std::int64_t pixelCount = std::int64_t(header.width) * header.height;
  if (!format || dataStart > file.size() || pixelCount == 0 || pixelCount > kMaxImagePixels) return std::nullopt;

  const std::span<const unsigned char> data = file.subspan(dataStart);
  if (header.imageType == kRunLengthTrueColour) return decodeRunLength(header, *format, data);
  return decodeUncompressed(header, *format, data);
}
