// Decoding TGA and JPEG files written by another program (ImageMagick's convert) from one
// source picture, compared pixel by pixel with that source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "asset_fixtures.h"
#include "assets/jpeg_decoder.h"
#include "assets/texture.h"
#include "assets/tga_decoder.h"
#include "core/render_state.h"
#include "platform/data_files.h"

namespace {

using asset_fixtures::Bytes;

struct Picture {
  int width = 0;
  int height = 0;
  int channels = 0;
  Bytes pixels;  // top row first
};

// A busy picture: distinct channels everywhere, and a flat block on the left that run-length
// encoders turn into runs crossing row ends.
Picture busyPicture(int channels, int height = 23) {
  Picture picture{37, height, channels, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const bool flat = x < 12;
      const int rgba[4] = {flat ? 60 : x * 7, flat ? 120 : y * 11, flat ? 180 : (x * y) & 255,
                           flat ? 200 : (x * 13 + y * 3) & 255};
      for (int c = 0; c < channels; ++c) picture.pixels.push_back(static_cast<unsigned char>(rgba[c]));
    }
  }
  return picture;
}

// Smooth gradients, which JPEG keeps within a few levels; grey when all channels are equal.
// Power-of-two sides, so that the uploaded texture is the decoded picture unscaled.
Picture smoothPicture(bool grey) {
  Picture picture{32, 16, 3, {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int value = x * 6 + y * 3;
      const int rgb[3] = {value, grey ? value : 200 - y * 9, grey ? value : 60 + x * 4};
      for (int c : rgb) picture.pixels.push_back(static_cast<unsigned char>(c));
    }
  }
  return picture;
}

void writeNetpbm(const std::string& path, const Picture& picture) {
  const std::string width = std::to_string(picture.width);
  const std::string height = std::to_string(picture.height);
  const std::string header = picture.channels == 4 ? "P7\nWIDTH " + width + "\nHEIGHT " + height +
                                                         "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                                                   : "P6\n" + width + " " + height + "\n255\n";
  Bytes file(header.begin(), header.end());
  file.insert(file.end(), picture.pixels.begin(), picture.pixels.end());
  asset_fixtures::writeFile(path, file);
}

// Runs convert on files of the test's own scratch directory.
Bytes convertPicture(const std::string& dir, const Picture& picture, const std::string& options,
                     const std::string& output) {
  const std::string source = dir + (picture.channels == 4 ? "/source.pam" : "/source.ppm");
  writeNetpbm(source, picture);
  const std::string target = dir + "/Pics/" + output;
  const std::string command = "convert '" + source + "' " + options + " '" + target + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return asset_fixtures::readFile(target);
}

// The largest difference of any channel, with the decoded rows flipped when asked.
int largestDifference(const Picture& source, const DecodedImage& decoded, bool flipRows) {
  int largest = 0;
  for (int y = 0; y < source.height; ++y) {
    const int decodedRow = flipRows ? source.height - 1 - y : y;
    for (int x = 0; x < source.width * source.channels; ++x) {
      const int a = source.pixels[std::size_t(y * source.width * source.channels + x)];
      const int b = decoded.pixels[std::size_t(decodedRow * source.width * source.channels + x)];
      largest = std::max(largest, std::abs(a - b));
    }
  }
  return largest;
}

struct TgaCase {
  const char* name;
  int channels;
  const char* options;
  int imageType;
  int depth;
  bool hasId;
  // Five bits per channel: convert's 16-bit writer changes the colours on its own, so the
  // reference is convert's own reading of the file, which widens 5 bits by scaling where we shift
  // (up to 7 levels apart).
  bool fiveBits;
};

// convert's reading of a TGA file as RGB rows, in the order the file stores them (convert keeps
// the stored order whatever the origin bit says, as it does when writing).
Picture readBackWithConvert(const std::string& dir, const std::string& tga, int width, int height) {
  const std::string raw = dir + "/readback.rgb";
  const std::string command = "convert '" + tga + "' -depth 8 'rgb:" + raw + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return {width, height, 3, asset_fixtures::readFile(raw)};
}

class ConvertedTga : public testing::TestWithParam<TgaCase> {};

TEST_P(ConvertedTga, DecodesToTheSourcePicture) {
  const TgaCase& c = GetParam();
  const std::string dir = asset_fixtures::freshDataDirectory(std::string("tga_") + c.name);
  const Picture source = busyPicture(c.channels);
  // Flipped, so that the file stores the picture's bottom row first, as game art does.
  const Bytes file = convertPicture(dir, source, std::string("-flip ") + c.options, "picture.tga");
  ASSERT_GE(file.size(), 18u);
  ASSERT_EQ(file[2], c.imageType) << "convert wrote another kind of TGA";
  ASSERT_EQ(file[16], c.depth);
  ASSERT_EQ(file[0] > 0, c.hasId);

  const auto image = decodeTga(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, source.width);
  EXPECT_EQ(image->height, source.height);
  EXPECT_EQ(image->channels, c.channels);
  const Picture reference =
      c.fiveBits ? readBackWithConvert(dir, dir + "/Pics/picture.tga", source.width, source.height) : source;
  ASSERT_EQ(reference.pixels.size(), image->pixels.size());
  // Rows stay in file order: the source's bottom row first.
  EXPECT_LE(largestDifference(reference, *image, !c.fiveBits), c.fiveBits ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Convert, ConvertedTga,
    testing::Values(TgaCase{"rgb24", 3, "-compress None", 2, 24, false, false},
                    TgaCase{"rgb24_rle", 3, "-compress RLE", 10, 24, false, false},
                    TgaCase{"rgba32", 4, "-compress None", 2, 32, false, false},
                    TgaCase{"rgba32_rle", 4, "-compress RLE", 10, 32, false, false},
                    TgaCase{"rgb16", 3, "-type TrueColor -depth 5 -compress None", 2, 16, false, true},
                    TgaCase{"rgb16_rle", 3, "-type TrueColor -depth 5 -compress RLE", 10, 16, false, true},
                    TgaCase{"rgb24_id", 3, "-set comment 'written by convert'", 2, 24, true, false},
                    TgaCase{"rgba32_rle_id", 4, "-compress RLE -set comment 'written by convert'", 10, 32, true,
                            false}),
    [](const testing::TestParamInfo<TgaCase>& test) { return std::string(test.param.name); });

// The number of components of a JPEG's frame, and whether the frame is progressive.
struct JpegFrame {
  int components = 0;
  bool progressive = false;
};

JpegFrame readJpegFrame(const Bytes& file) {
  for (std::size_t i = 2; i + 9 < file.size(); ++i) {
    if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) return {file[i + 9], file[i + 1] == 0xC2};
  }
  return {};
}

struct JpegCase {
  const char* name;
  bool grey;
  const char* options;
  JpegFrame frame;
};

// The texture's level 0 as packed RGB rows.
Bytes rgbTexels(const Texture& texture) {
  Bytes texels(std::size_t(texture.width) * std::size_t(texture.height) * 3);
  bindTexture(texture.name);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

class ConvertedJpeg : public testing::TestWithParam<JpegCase> {};

TEST_P(ConvertedJpeg, DecodesToTheSourcePictureAsRgb) {
  const JpegCase& c = GetParam();
  const std::string dir = asset_fixtures::freshDataDirectory(std::string("jpeg_") + c.name);
  const Picture source = smoothPicture(c.grey);
  const Bytes file = convertPicture(dir, source, c.options, "picture.jpg");
  const JpegFrame frame = readJpegFrame(file);
  ASSERT_EQ(frame.components, c.frame.components) << "convert wrote another kind of JPEG";
  ASSERT_EQ(frame.progressive, c.frame.progressive);

  const auto image = decodeJpeg(file);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->channels, 3);
  EXPECT_EQ(image->width, source.width);
  EXPECT_EQ(image->height, source.height);
  EXPECT_LE(largestDifference(source, *image, false), 4);

  // The same file through the texture path: size recorded, texels equal to the decoded pixels.
  platform::setDataDirectory(dir);
  Texture texture;
  loadJpegTexture(texture, "Pics/picture.jpg");
  EXPECT_EQ(texture.width, source.width);
  EXPECT_EQ(texture.height, source.height);
  EXPECT_EQ(rgbTexels(texture), image->pixels);
  releaseTexture(texture);
}

INSTANTIATE_TEST_SUITE_P(
    Convert, ConvertedJpeg,
    testing::Values(JpegCase{"colour", false, "-quality 100 -sampling-factor 1x1", {3, false}},
                    JpegCase{"grey", true, "-colorspace Gray -quality 100", {1, false}},
                    JpegCase{"progressive", false, "-interlace JPEG -quality 100 -sampling-factor 1x1", {3, true}}),
    [](const testing::TestParamInfo<JpegCase>& test) { return std::string(test.param.name); });

// The rows of a decoded picture, last first.
Bytes reversedRows(const DecodedImage& image) {
  const std::size_t stride = std::size_t(image.width) * std::size_t(image.channels);
  Bytes rows(image.pixels.size());
  for (std::size_t row = 0; row < std::size_t(image.height); ++row)
    std::copy_n(&image.pixels[row * stride], stride, &rows[(std::size_t(image.height) - 1 - row) * stride]);
  return rows;
}

// A loaded JPEG reaches its texture a few rows at a time: a picture of several strips with a
// short last one and rows of an odd length arrives row for row (last row first where it is kept
// for copying); a picture of the same size and keeping is written into the texture it replaces,
// one of another size or keeping gets a texture of its own.
TEST(JpegTexture, ArrivesRowForRowAndKeepsTheTextureOfAPictureOfTheSameSize) {
  const std::string dir = asset_fixtures::freshDataDirectory("jpeg_strips");
  const Picture tall = busyPicture(3, 71);
  const Bytes first = convertPicture(dir, tall, "-quality 90", "first.jpg");
  const Bytes negative = convertPicture(dir, tall, "-negate -quality 90", "negative.jpg");
  const Bytes small = convertPicture(dir, smoothPicture(false), "-quality 90", "small.jpg");
  platform::setDataDirectory(dir);
  const struct {
    const char* path;
    const Bytes& file;
    TextureRows rows;
    bool sameTexture;
  } loads[] = {{"Pics/first.jpg", first, TextureRows::AsDecoded, false},
               {"Pics/negative.jpg", negative, TextureRows::AsDecoded, true},
               {"Pics/small.jpg", small, TextureRows::AsDecoded, false},
               {"Pics/first.jpg", first, TextureRows::ForCopy, false},
               {"Pics/negative.jpg", negative, TextureRows::ForCopy, true},
               {"Pics/negative.jpg", negative, TextureRows::AsDecoded, false}};

  Texture texture;
  for (const auto& load : loads) {
    const GLuint before = texture.name;
    loadJpegTexture(texture, load.path, load.rows);
    const auto image = decodeJpeg(load.file);
    ASSERT_TRUE(image) << load.path;
    const bool forCopy = load.rows == TextureRows::ForCopy;
    EXPECT_EQ(texture.name == before, load.sameTexture) << load.path;
    EXPECT_EQ(texture.width, image->width) << load.path;
    EXPECT_EQ(texture.height, image->height) << load.path;
    EXPECT_EQ(texture.rowsReversed, forCopy) << load.path;
    EXPECT_EQ(rgbTexels(texture), forCopy ? reversedRows(*image) : image->pixels) << load.path;
  }
  releaseTexture(texture);
}

TEST(JpegDecoder, RejectsDamagedDataWithoutEndingTheProgram) {
  const Picture source = smoothPicture(false);
  const std::string dir = asset_fixtures::freshDataDirectory("jpeg_damaged");
  const Bytes file = convertPicture(dir, source, "-quality 90", "picture.jpg");
  const struct {
    const char* what;
    Bytes data;
  } cases[] = {
      {"empty", {}},
      {"not a JPEG", Bytes(300, 0x42)},
      {"header only", Bytes(file.begin(), file.begin() + 20)},
      {"CMYK cannot become RGB", convertPicture(dir, source, "-colorspace CMYK", "cmyk.jpg")},
  };
  for (const auto& c : cases) EXPECT_FALSE(decodeJpeg(c.data)) << c.what;
}

}  // namespace
