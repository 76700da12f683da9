// The game's emblem as desktop icons: the PNG sizes and the SVG must show the same picture, since
// desktops pick either; the SVG is rendered by librsvg, as desktops render it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/icon.h"
#include "support/picture.h"
#include "support/run_game.h"

namespace {

Picture read(const std::string& path) {
  Picture p;
  EXPECT_TRUE(readPicture(path, p)) << path;
  return p;
}

TEST(DesktopIcons, TheSvgAndThePngsShowTheSameEmblem) {
  if (std::system("command -v rsvg-convert >/dev/null") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
  const std::string dir = scratchDir("desktop-icons");
  ASSERT_TRUE(contentgen::art::writeDesktopIcons(dir, "emblem"));
  const std::string apps = dir + "/hicolor/%/apps/emblem";
  auto at = [&](const std::string& size) { return std::string(apps).replace(apps.find('%'), 1, size); };
  for (int size : {48, 64, 128, 256}) {
    Picture png = read(at(std::to_string(size) + "x" + std::to_string(size)) + ".png");
    EXPECT_EQ(png.width, size);
    EXPECT_EQ(png.height, size);
  }
  const std::string rendered = dir + "/svg-128.png";
  ASSERT_EQ(std::system(("rsvg-convert -w 128 -h 128 -o '" + rendered + "' '" + at("scalable") + ".svg'").c_str()), 0);
  Picture svg = read(rendered), png = read(at("128x128") + ".png");
  ASSERT_EQ(svg.rgb.size(), png.rgb.size());
  double difference = 0;
  for (size_t i = 0; i < svg.rgb.size(); ++i) difference += std::abs(int(svg.rgb[i]) - int(png.rgb[i]));
  EXPECT_LT(difference / double(svg.rgb.size()), 3.0) << "mean difference per channel, of 255";
}

TEST(DesktopIcons, TheEmblemIsARoundBadgeOnATransparentSquare) {
  const contentgen::art::Image icon = contentgen::art::emblemRaster(64);
  EXPECT_EQ(icon.at(0, 0).a, 0.0f);
  EXPECT_EQ(icon.at(63, 63).a, 0.0f);
  EXPECT_GT(icon.at(32, 32).a, 0.99f);
  EXPECT_GT(icon.at(32, 2).a, 0.5f);  // the rim reaches the edge of the square
  // The ship stands out bright against the dark badge.
  EXPECT_GT(icon.at(30, 20).r, 0.7f);
  EXPECT_LT(icon.at(10, 32).r, 0.3f);
}

}  // namespace
