#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include <string>
#include <vector>

#include "asset_fixtures.h"
#include "assets/texture.h"
#include "core/render_state.h"
#include "platform/data_files.h"
#include "platform/gl_features.h"

namespace {

using asset_fixtures::Bytes;
using asset_fixtures::kTgaUncompressed;
using asset_fixtures::tgaHeader;
using asset_fixtures::writeFile;

Bytes tga(int width, int height, int depth, const Bytes& stored) {
  Bytes file = tgaHeader(kTgaUncompressed, width, height, depth);
  file.insert(file.end(), stored.begin(), stored.end());
  return file;
}

// Level 0 of the bound texture as RGBA bytes.
Bytes boundTexels(int width, int height) {
  Bytes texels(std::size_t(width) * std::size_t(height) * 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return texels;
}

// The image's pixels as the RGBA texels a texture of it reads back.
Bytes asRgba(const DecodedImage& image) {
  if (image.channels == 4) return image.pixels;
  Bytes rgba;
  for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3)
    rgba.insert(rgba.end(), {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], 255});
  return rgba;
}

GLint boundLevelParameter(GLint level, GLenum parameter) {
  GLint value = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, parameter, &value);
  return value;
}

class TextureUpload : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = asset_fixtures::freshDataDirectory("textures");
    platform::setDataDirectory(dir_);
  }
  std::string path(const std::string& gamePath) const { return dir_ + "/" + gamePath; }

  std::string dir_;
};

// 2 x 2 pixels of three bytes make rows of 6 bytes: the upload must not assume 4-byte rows.
TEST_F(TextureUpload, UploadsTwentyFourBitsAsRgbAndThirtyTwoBitsAsRgbaRowForRow) {
  writeFile(path("Pics/rgb.tga"), tga(2, 2, 24, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}));
  writeFile(path("Pics/rgba.tga"), tga(2, 2, 32, {255, 0, 0, 0, 0, 255, 0, 85, 0, 0, 255, 170, 10, 20, 30, 255}));
  Texture rgb, rgba;
  loadTgaTexture(rgb, "Pics/rgb.tga");
  loadTgaTexture(rgba, "Pics/rgba.tga");

  EXPECT_EQ(rgb.width, 2);
  EXPECT_EQ(rgb.height, 2);
  bindTexture(rgb.name);
  EXPECT_EQ(boundLevelParameter(0, GL_TEXTURE_ALPHA_SIZE), 0);
  EXPECT_EQ(boundTexels(2, 2), (Bytes{0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 30, 20, 10, 255}));
  bindTexture(rgba.name);
  EXPECT_GT(boundLevelParameter(0, GL_TEXTURE_ALPHA_SIZE), 0);
  EXPECT_EQ(boundTexels(2, 2), (Bytes{0, 0, 255, 0, 0, 255, 0, 85, 255, 0, 0, 170, 30, 20, 10, 255}));
  releaseTexture(rgb);
  releaseTexture(rgba);
  EXPECT_EQ(rgb.name, 0u);
}

TEST_F(TextureUpload, PlainUploadFillsTheBoundTextureWithOneLevelAndTheFilters) {
  writeFile(path("Pics/grey.tga"), tga(4, 4, 24, Bytes(48, 128)));
  Texture texture;
  glGenTextures(1, &texture.name);
  bindTexture(texture.name);
  uploadTga("Pics/grey.tga", GL_NEAREST, GL_LINEAR);

  EXPECT_EQ(texture.width, 0);  // the plain upload records no size
  EXPECT_EQ(boundLevelParameter(0, GL_TEXTURE_WIDTH), 4);
  EXPECT_EQ(boundLevelParameter(1, GL_TEXTURE_WIDTH), 0);  // no smaller levels are kept
  GLint minFilter = 0, magFilter = 0, maxLevel = -1;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
  EXPECT_EQ(minFilter, GL_NEAREST);
  EXPECT_EQ(magFilter, GL_LINEAR);
  EXPECT_EQ(maxLevel, 0);                               // complete even under a mipmapping filter
  EXPECT_EQ(uploadTgaSized("Pics/GREY.TGA").width, 4);  // found whatever the case
  releaseTexture(texture);
}

// On a context without textures of any size, an image whose sides are not powers of two becomes
// exactly the full-size level GLU's mipmap builder made of it; on one with them (every context
// the tests run on) it is kept texel for texel at its own size.
TEST_F(TextureUpload, SidesThatAreNotPowersOfTwoAreKeptOrScaledAsTheMipmapBuilderDid) {
  struct Case {
    int width, height, channels, textureWidth, textureHeight;
  };
  const Case cases[] = {
      {768, 384, 3, 1024, 512},    // the backdrop bodies
      {1024, 768, 3, 1024, 1024},  // the briefing map
      {350, 264, 3, 256, 256},     // a story picture
      {256, 768, 4, 256, 1024},    // a side panel
      {5, 3, 4, 4, 4},
  };
  std::uint32_t noise = 12345;
  for (const Case& c : cases) {
    DecodedImage image{c.channels, c.width, c.height, {}};
    image.pixels.resize(std::size_t(c.width) * std::size_t(c.height) * std::size_t(c.channels));
    for (unsigned char& byte : image.pixels)
      byte = static_cast<unsigned char>((noise = noise * 1664525u + 1013904223u) >> 24);

    GLuint built = 0, uploaded = 0;
    glGenTextures(1, &built);
    glGenTextures(1, &uploaded);
    bindTexture(built);
    const GLenum format = c.channels == 4 ? GL_RGBA : GL_RGB;
    std::vector<unsigned char> padded = image.pixels;
    padded.resize(padded.size() + std::size_t(c.width) * std::size_t(c.channels));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, c.channels, c.width, c.height, format, GL_UNSIGNED_BYTE, padded.data());
    const Bytes expected = boundTexels(c.textureWidth, c.textureHeight);
    const DecodedImage scaled = scaledToPowersOfTwo(image);
    EXPECT_EQ(scaled.width, c.textureWidth);
    EXPECT_EQ(scaled.height, c.textureHeight);
    EXPECT_TRUE(asRgba(scaled) == expected) << c.width << "x" << c.height;

    ASSERT_TRUE(platform::npotTextures());
    bindTexture(uploaded);
    uploadImage(image, GL_LINEAR, GL_LINEAR);
    EXPECT_EQ(boundLevelParameter(0, GL_TEXTURE_WIDTH), c.width);
    EXPECT_EQ(boundLevelParameter(0, GL_TEXTURE_HEIGHT), c.height);
    EXPECT_TRUE(boundTexels(c.width, c.height) == asRgba(image)) << c.width << "x" << c.height;
    bindTexture(0);
    glDeleteTextures(1, &built);
    glDeleteTextures(1, &uploaded);
  }
}

// Deleting a texture frees its name, which a driver may hand out again at once: binding that
// number through the bind cache must then still reach OpenGL, or the next upload lands in
// texture 0.
TEST_F(TextureUpload, ReloadingARecordReplacesItsImageAndKeepsTheBindCacheTruthful) {
  writeFile(path("Pics/red.tga"), tga(1, 1, 24, {0, 0, 255}));
  writeFile(path("Pics/blue.tga"), tga(1, 1, 24, {255, 0, 0}));
  Texture texture;
  loadTgaTexture(texture, "Pics/red.tga");
  loadTgaTexture(texture, "Pics/blue.tga");
  bindTexture(0);
  bindTexture(texture.name);
  EXPECT_EQ(boundTexels(1, 1), (Bytes{0, 0, 255, 255}));

  const GLuint freed = texture.name;
  releaseTexture(texture);
  bindTexture(freed);  // what binding a newly generated texture of the same number does
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(GLuint(bound), freed);
  bindTexture(0);
}

TEST_F(TextureUpload, AnImageThatCannotBeLoadedEndsTheProgramWithItsMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  writeFile(path("Pics/grey8.tga"), tga(1, 1, 8, {7}));
  writeFile(path("Pics/broken.jpg"), Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0});
  Texture texture;
  std::filesystem::create_symlink("/dev/zero", path("Pics/zero.tga"));
  EXPECT_EXIT(uploadTga("Pics/missing.tga", GL_LINEAR, GL_LINEAR), testing::ExitedWithCode(1),
              "Unable to load TGA File: Pics/missing.tga \\(no such file\\)");
  EXPECT_EXIT(uploadTgaSized("Pics/grey8.tga"), testing::ExitedWithCode(1),
              "Unable to load TGA File: Pics/grey8.tga \\(not an image this game can decode\\)");
  EXPECT_EXIT(uploadTgaSized("Pics/zero.tga"), testing::ExitedWithCode(1),
              "Unable to load TGA File: Pics/zero.tga \\(not a regular file but a device\\)");
  EXPECT_EXIT(loadJpegTexture(texture, "Pics/map_bck.jpg"), testing::ExitedWithCode(1),
              "Unable to load JPG File: Pics/map_bck.jpg \\(no such file\\)");
  EXPECT_EXIT(loadJpegTexture(texture, "Pics/broken.jpg"), testing::ExitedWithCode(1),
              "Unable to load JPG File: Pics/broken.jpg \\(not an image this game can decode\\)");
}

}  // namespace
