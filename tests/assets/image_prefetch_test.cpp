// Pictures decoded ahead on the worker thread: the same pixels as a load in place, each taken
// once, and never a wait on a picture the worker cannot reach.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "asset_fixtures.h"
#include "assets/image_file.h"
#include "assets/image_prefetch.h"
#include "platform/data_files.h"

namespace {

using asset_fixtures::Bytes;

// An uncompressed 24-bit TGA whose every byte depends on the seed, width and height.
void writeTga(const std::string& dir, const std::string& name, int width, int height, int seed) {
  Bytes file = asset_fixtures::tgaHeader(2, width, height, 24);
  for (int i = 0; i < width * height * 3; ++i) file.push_back(static_cast<unsigned char>((i * 7 + seed * 31) & 255));
  asset_fixtures::writeFile(dir + "/Pics/" + name, file);
}

DecodedImage decodedInPlace(std::string_view path) {
  std::string failure;
  std::optional<DecodedImage> image = readImageFile(path, ImageFormat::Tga, failure);
  EXPECT_TRUE(image) << failure;
  return image ? *image : DecodedImage{};
}

class ImagePrefetch : public testing::Test {
 protected:
  void SetUp() override {
    dir = asset_fixtures::freshDataDirectory("prefetch");
    platform::setDataDirectory(dir);
  }
  void TearDown() override { endPrefetch(); }
  std::string dir;
};

TEST_F(ImagePrefetch, TakenPicturesEqualTheFilesDecodedInPlaceInAnyOrderAndOnlyOnce) {
  writeTga(dir, "a.tga", 5, 3, 1);
  writeTga(dir, "b.tga", 8, 8, 2);
  writeTga(dir, "c.tga", 2, 9, 3);
  constexpr std::array<ImageFile, 3> files = {
      {{"Pics/a.tga", ImageFormat::Tga}, {"Pics/b.tga", ImageFormat::Tga}, {"Pics/c.tga", ImageFormat::Tga}}};
  prefetchImages(files);
  awaitPrefetchIdle();
  for (const char* path : {"Pics/c.tga", "Pics/a.tga", "Pics/b.tga"}) {
    std::optional<DecodedImage> taken = takePrefetchedImage(path, ImageFormat::Tga);
    ASSERT_TRUE(taken) << path;
    const DecodedImage expected = decodedInPlace(path);
    EXPECT_EQ(taken->width, expected.width) << path;
    EXPECT_EQ(taken->height, expected.height) << path;
    EXPECT_EQ(taken->pixels, expected.pixels) << path;
  }
  for (const ImageFile& file : files) EXPECT_FALSE(takePrefetchedImage(file.path, file.format)) << file.path;
}

TEST_F(ImagePrefetch, GivesNothingForPicturesNotAskedForOrNotReadable) {
  writeTga(dir, "good.tga", 4, 4, 5);
  asset_fixtures::writeFile(dir + "/Pics/broken.tga", Bytes{1, 2, 3});
  constexpr std::array<ImageFile, 3> files = {{{"Pics/broken.tga", ImageFormat::Tga},
                                               {"Pics/missing.tga", ImageFormat::Tga},
                                               {"Pics/good.tga", ImageFormat::Tga}}};
  prefetchImages(files);
  awaitPrefetchIdle();
  EXPECT_FALSE(takePrefetchedImage("Pics/good.tga", ImageFormat::Jpeg));  // asked for as a TGA
  EXPECT_FALSE(takePrefetchedImage("Pics/other.tga", ImageFormat::Tga));
  EXPECT_FALSE(takePrefetchedImage("Pics/broken.tga", ImageFormat::Tga));
  EXPECT_FALSE(takePrefetchedImage("Pics/missing.tga", ImageFormat::Tga));
  endPrefetch();
  EXPECT_FALSE(takePrefetchedImage("Pics/good.tga", ImageFormat::Tga)) << "dropped when the prefetch ends";
}

TEST_F(ImagePrefetch, ALoaderNeverWaitsForAPictureBehindTheBudget) {
  // One picture fills the budget, so the worker stops after it until it is taken; a later
  // picture wanted first is read by the loader itself instead of waiting for ever.
  writeTga(dir, "first.tga", 16, 16, 7);
  writeTga(dir, "second.tga", 16, 16, 8);
  constexpr std::array<ImageFile, 2> files = {
      {{"Pics/first.tga", ImageFormat::Tga}, {"Pics/second.tga", ImageFormat::Tga}}};
  prefetchImages(files, 1);
  awaitPrefetchIdle();
  EXPECT_FALSE(takePrefetchedImage("Pics/second.tga", ImageFormat::Tga));
  std::optional<DecodedImage> first = takePrefetchedImage("Pics/first.tga", ImageFormat::Tga);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pixels, decodedInPlace("Pics/first.tga").pixels);
}

}  // namespace
