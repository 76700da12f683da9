// The art half of the content generator: every picture, model and font file exists and
// parses the way the game reads it, the ships sit in the play plane at their class sizes,
// flat pictures and glyphs stand upright, and two runs write the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "art/contact_sheet.h"
#include "art/icon.h"
#include "art/image_io.h"
#include "art/mesh.h"
#include "art/models.h"
#include "generators.h"

namespace {

using namespace contentgen::art;
namespace fs = std::filesystem;

// Each test process has its own scratch folder: ctest runs the tests of this file in parallel.
std::string scratchDir() {
  const char* tmp = std::getenv("VS_TEST_TMP");
  return (fs::path(tmp ? tmp : fs::temp_directory_path().string()) / ("contentgen_art-" + std::to_string(::getpid())))
      .string();
}

bool generateArt(const std::string& dir) {
  fs::remove_all(dir);
  return contentgen::generatePictures(dir) && contentgen::generateModels(dir) && contentgen::generateFonts(dir) &&
         writeWindowIcon(dir);
}

class ArtFiles : public ::testing::Test {
 protected:
  // The files the build wrote into its data directory, or a fresh generation without one.
  static void SetUpTestSuite() { generated_ = buildData() ? fs::exists(dir() + "/Pics") : generateArt(dir()); }
  static const char* buildData() {
    const char* data = std::getenv("VS_DATA_DIR");
    return data && fs::exists(data) ? data : nullptr;
  }
  static std::string dir() { return buildData() ? buildData() : scratchDir() + "/first"; }
  static std::string pic(const std::string& name) { return dir() + "/Pics/" + name; }
  void SetUp() override { ASSERT_TRUE(generated_); }
  static bool generated_;
};
bool ArtFiles::generated_ = false;

const char* const kJpegs[] = {"vudariia.jpg",   "earth.jpg",        "moon.jpg",       "mm.jpg",      "spaceport.jpg",
                              "spaceport2.jpg", "B1.jpg",           "B2.jpg",         "B3.jpg",      "B4.jpg",
                              "B5.jpg",         "B6.jpg",           "B7.jpg",         "story1.jpg",  "story2.jpg",
                              "story3.jpg",     "story4.jpg",       "story5.jpg",     "story6.jpg",  "map_bck.jpg",
                              "shield.jpg",     "Stone-Cement.jpg", "earth_main.jpg", "temp1.jpg",   "eagle.jpg",
                              "wasp.jpg",       "avenger.jpg",      "merg.jpg",       "flipper.jpg", "arch_boss1.jpg",
                              "arch_boss2.jpg", "lords_boss1.jpg",  "earth_boss2.jpg"};

TEST_F(ArtFiles, EveryJpegDecodesAsRgb) {
  for (const char* name : kJpegs) {
    const Texture t = readJpeg(pic(name));
    EXPECT_TRUE(t.valid()) << name;
    EXPECT_EQ(t.channels, 3) << name;
  }
}

TEST_F(ArtFiles, EveryTgaHasTheDepthAndSizeItIsDrawnAt) {
  struct Case {
    std::string name;
    int width, height, channels;
  };
  std::vector<Case> cases = {
      {"sphere.tga", 64, 64, 4},     {"particle.tga", 64, 64, 4}, {"target.tga", 64, 64, 4},
      {"wide shot.tga", 64, 64, 4},  {"arrow.tga", 64, 64, 4},    {"ring.tga", 128, 128, 4},
      {"emission.tga", 128, 128, 4}, {"title.tga", 1024, 512, 4}, {"selection_box.tga", 256, 768, 4},
      {"arch_sel.tga", 256, 768, 3}, {"bf_sel.tga", 256, 768, 3}, {"lop_sel.tga", 256, 768, 3},
      {"earth_sel.tga", 256, 768, 3}};
  for (const char* folder : {"Earth Overlay/", "Arch Overlay/", "BF Overlay/", "Lords Overlay/"}) {
    const std::string f = folder;
    cases.push_back({f + "top_and_bottom.tga", 512, 256, 4});
    cases.push_back({f + "left_top.tga", 64, 512, 4});
    cases.push_back({f + "left_bottom.tga", 64, 256, 4});
    cases.push_back({f + "right_top.tga", 64, 512, 4});
    cases.push_back({f + "right_bottom.tga", 64, 256, 4});
    cases.push_back({f + "map_left.tga", 32, 128, 4});
    cases.push_back({f + "map_bottom.tga", 128, 32, 4});
  }
  for (const Case& c : cases) {
    const Texture t = readTga(pic(c.name));
    ASSERT_TRUE(t.valid()) << c.name;
    EXPECT_EQ(t.width, c.width) << c.name;
    EXPECT_EQ(t.height, c.height) << c.name;
    EXPECT_EQ(t.channels, c.channels) << c.name;
  }
}

float alphaAt(const Texture& t, int x, int row) {
  return t.pixels[(static_cast<size_t>(row) * t.width + x) * 4 + 3] / 255.0f;
}

// Mean alpha over texture rows [r0, r1).
float rowsAlpha(const Texture& t, int r0, int r1) {
  double sum = 0;
  for (int r = r0; r < r1; ++r)
    for (int x = 0; x < t.width; ++x) sum += alphaAt(t, x, r);
  return static_cast<float>(sum / ((r1 - r0) * t.width));
}

TEST_F(ArtFiles, TitleLogoSitsInTheUpperPartOfItsRectangle) {
  // Texture row 0 is drawn at the bottom (y 240), so the logo, meant for the upper half of
  // the screen above the menu, must be in the high rows.
  const Texture t = readTga(pic("title.tga"));
  ASSERT_TRUE(t.valid());
  EXPECT_GT(rowsAlpha(t, 300, 420), 4 * rowsAlpha(t, 0, 120));
}

TEST_F(ArtFiles, HudStripBandsAreOpaqueFrameArt) {
  // The four 41-pixel bands of top_and_bottom that the HUD draws must carry frame art.
  const Texture t = readTga(pic("Earth Overlay/top_and_bottom.tga"));
  ASSERT_TRUE(t.valid());
  for (const auto& band :
       {std::pair{0.51172f, 0.67188f}, {0.34375f, 0.5039f}, {0.83984f, 1.0f}, {0.67969f, 0.83984f}}) {
    const int r0 = static_cast<int>(std::ceil(band.first * 256)), r1 = static_cast<int>(band.second * 256);
    EXPECT_GT(rowsAlpha(t, r0, r1), 0.9f) << band.first;
  }
  // The side columns are drawn in their left 40 pixels (left) and right off-screen (right).
  const Texture left = readTga(pic("Earth Overlay/left_top.tga"));
  ASSERT_TRUE(left.valid());
  EXPECT_GT(alphaAt(left, 10, 256), 0.9f);
  EXPECT_LT(alphaAt(left, 60, 256), 0.1f);
}

struct WidthEntry {
  int code;
  float x, y, w, h;
};

std::vector<WidthEntry> readWidths(const std::string& path, int* count) {
  std::ifstream in(path);
  std::vector<WidthEntry> entries;
  *count = -1;
  if (!(in >> *count)) return entries;
  WidthEntry e;
  while (in >> e.code >> e.x >> e.y >> e.w >> e.h) entries.push_back(e);
  return entries;
}

TEST_F(ArtFiles, FontsHaveWidthFilesMatchingTheirSheets) {
  for (const auto& [sheet, widths] :
       {std::pair{"vs1font.tga", "vs1font.txt"}, {"small vsfont.tga", "small vsfont.txt"}}) {
    const Texture t = readTga(pic(sheet));
    ASSERT_TRUE(t.valid()) << sheet;
    EXPECT_EQ(t.channels, 4);
    int count = 0;
    const auto entries = readWidths(pic(widths), &count);
    ASSERT_EQ(static_cast<int>(entries.size()), count) << widths;
    EXPECT_LE(count, 100);
    ASSERT_GE(count, 95);  // space to tilde
    for (int i = 0; i < count; ++i) {
      const WidthEntry& e = entries[i];
      EXPECT_EQ(e.code, 32 + i);
      EXPECT_GE(e.x, 0);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.x + e.w, t.width);
      EXPECT_LE(e.y + e.h, t.height);
      EXPECT_EQ(e.h, entries[0].h) << "every cell has the height of the space";
    }
  }
}

TEST_F(ArtFiles, GlyphCellsAreUprightFromTheirTopEdge) {
  // The loader reads a cell from row y (its top) to y + h; a 'T' has its bar at the top.
  for (const auto& [sheet, widths] :
       {std::pair{"vs1font.tga", "vs1font.txt"}, {"small vsfont.tga", "small vsfont.txt"}}) {
    const Texture t = readTga(pic(sheet));
    int count = 0;
    const auto entries = readWidths(pic(widths), &count);
    ASSERT_GT(count, 'T' - 32);
    const WidthEntry& e = entries['T' - 32];
    auto band = [&](float from, float to) {
      double sum = 0;
      for (int r = static_cast<int>(e.y + from * e.h); r < static_cast<int>(e.y + to * e.h); ++r)
        for (int x = static_cast<int>(e.x); x < static_cast<int>(e.x + e.w); ++x) sum += alphaAt(t, x, r);
      return sum;
    };
    EXPECT_GT(band(0.0f, 0.5f), 1.5 * band(0.5f, 1.0f)) << sheet;
    const WidthEntry& space = entries[0];
    EXPECT_DOUBLE_EQ(0.0, [&] {
      double sum = 0;
      for (int r = static_cast<int>(space.y); r < static_cast<int>(space.y + space.h); ++r)
        for (int x = static_cast<int>(space.x); x < static_cast<int>(space.x + space.w); ++x)
          sum += alphaAt(t, x, r) > 0.5f;
      return sum;
    }());
  }
}

TEST_F(ArtFiles, EveryModelLoadsWithinTheLoaderLimits) {
  for (const ModelFile& f : modelFiles()) {
    const Md2Data m = readMd2(pic(f.name + ".md2"));
    ASSERT_TRUE(m.valid()) << f.name;
    EXPECT_LE(m.frameSize, 8320) << f.name;
    EXPECT_LE(m.positions.size(), 2070u) << f.name;
    EXPECT_FALSE(m.faces.empty()) << f.name;
    if (!f.skin.empty()) {
      const Texture skin = readJpeg(pic(f.skin));
      EXPECT_EQ(skin.width, m.skinWidth) << f.name;
      EXPECT_EQ(skin.height, m.skinHeight) << f.name;
    }
  }
}

TEST_F(ArtFiles, EveryModelIsClosedWithOutwardNormals) {
  // With the loader's normal rule the enclosed volume comes out positive only when every
  // face is wound so that its normal points out of the model.
  for (const ModelFile& f : modelFiles()) {
    const Md2Data m = readMd2(pic(f.name + ".md2"));
    ASSERT_TRUE(m.valid());
    double volume = 0, absVolume = 0;
    for (size_t i = 0; i < m.faces.size(); ++i) {
      const Vec3 p0 = m.positions[m.faces[i][0]], p1 = m.positions[m.faces[i][1]], p2 = m.positions[m.faces[i][2]];
      const double v = dot(p0, cross(p0 - p2, p2 - p1)) / 6.0;
      volume += v;
      absVolume += std::fabs(v);
    }
    EXPECT_GT(volume, 0.3 * absVolume) << f.name;
  }
}

// The model of a class in the play frame: its display list's rotations and scale applied.
std::vector<Vec3> playFrame(const Md2Data& m, const ShipClass& c) {
  const Mat3 t = restToPlay(c.rotations, c.scale);
  std::vector<Vec3> out;
  for (Vec3 p : m.positions) out.push_back(t * p);
  return out;
}

TEST_F(ArtFiles, ShipClassesLieInThePlayPlaneAtTheirRadius) {
  for (const ShipClass& c : shipClasses()) {
    const Md2Data m = readMd2(pic(std::string(c.model) + ".md2"));
    ASSERT_TRUE(m.valid()) << c.model;
    const std::vector<Vec3> p = playFrame(m, c);
    Bounds b;
    for (Vec3 v : p) b.add(v);
    const Vec3 s = b.size();
    const float extent = std::max(s.x, s.y);
    EXPECT_GT(extent, 1.6f * c.radius) << "class " << c.id;
    EXPECT_LT(extent, 2.4f * c.radius) << "class " << c.id;
    EXPECT_LT(s.z, 0.6f * extent) << "class " << c.id << " is flat in the play plane";
    // The nose is the front (+y) end and lies on the centre line.
    float frontX = 0;
    int front = 0;
    for (Vec3 v : p)
      if (v.y > b.max.y - 0.04f * s.y) {
        frontX += v.x;
        ++front;
      }
    EXPECT_LT(std::fabs(frontX / front - b.centre().x), 0.15f * s.x) << "class " << c.id;
  }
}

// Mean brightness of the skin under faces that the play frame turns up or down.
float skinBrightness(const Md2Data& m, const std::vector<Vec3>& play, const Texture& skin, bool up) {
  double sum = 0;
  int n = 0;
  for (const auto& f : m.faces) {
    const Vec3 normal = normalized(cross(play[f[0]] - play[f[2]], play[f[2]] - play[f[1]]));
    if ((up && normal.z < 0.8f) || (!up && normal.z > -0.8f)) continue;
    for (int k = 3; k < 6; ++k) {
      const auto& uv = m.texCoords[f[k]];
      const int x = std::clamp(static_cast<int>(uv[0] * skin.width), 0, skin.width - 1);
      const int y = std::clamp(static_cast<int>(uv[1] * skin.height), 0, skin.height - 1);
      const uint8_t* px = &skin.pixels[(static_cast<size_t>(y) * skin.width + x) * 3];
      sum += px[0] + px[1] + px[2];
      ++n;
    }
  }
  return n ? static_cast<float>(sum / n) : 0.0f;
}

TEST_F(ArtFiles, ShipTopsFaceTheCamera) {
  // Every livery paints the back brighter than the belly; after the class transform the
  // bright side must face +z, towards the camera above the play plane.
  for (const ShipClass& c : shipClasses()) {
    const Md2Data m = readMd2(pic(std::string(c.model) + ".md2"));
    const std::string skinName = c.id == 5   ? "earth_main.jpg"
                                 : c.id == 8 ? "flipper.jpg"
                                             : std::string(c.model) + ".jpg";
    const Texture skin = readJpeg(pic(skinName));
    ASSERT_TRUE(m.valid() && skin.valid()) << c.model;
    const std::vector<Vec3> p = playFrame(m, c);
    EXPECT_GT(skinBrightness(m, p, skin, true), 1.1f * skinBrightness(m, p, skin, false)) << "class " << c.id;
  }
}

TEST_F(ArtFiles, SideShipsFaceTheViewerOnTheSelectionScreen) {
  // The selection scene draws the rest pose, turned about y and scaled: the nose must come
  // towards the viewer (+z) and the top must point up (+y) for all four sides alike.
  const float extraTurn[4] = {0, 180, 90, 0};
  for (int side = 0; side < 4; ++side) {
    const ShipClass& c = shipClasses()[side];
    const Md2Data m = readMd2(pic(std::string(c.model) + ".md2"));
    ASSERT_TRUE(m.valid());
    const std::vector<Vec3> play = playFrame(m, c);
    const Mat3 turn = axisRotation(1, extraTurn[side]);
    Bounds pb;
    for (Vec3 v : play) pb.add(v);
    Vec3 nose, top;
    int nn = 0, nt = 0;
    for (size_t i = 0; i < play.size(); ++i) {
      const Vec3 shown = turn * m.positions[i];
      if (play[i].y > pb.max.y - 0.05f * pb.size().y) nose = nose + shown, ++nn;
      if (play[i].z > pb.max.z - 0.1f * pb.size().z) top = top + shown, ++nt;
    }
    Bounds sb;
    for (Vec3 v : m.positions) sb.add(turn * v);
    EXPECT_GT((nose * (1.0f / nn)).z, sb.centre().z + 0.3f * sb.size().z) << "side " << side;
    EXPECT_GT((top * (1.0f / nt)).y, sb.centre().y + 0.2f * sb.size().y) << "side " << side;
  }
}

TEST_F(ArtFiles, RocksMatchTheirVariantRadius) {
  const float constants[4] = {10.0f, 8.2f, 8.2f, 8.2f};
  for (int v = 0; v < 4; ++v) {
    const Md2Data m = readMd2(pic("asteroid" + std::to_string(v + 1) + ".md2"));
    ASSERT_TRUE(m.valid());
    double mean = 0;
    for (Vec3 p : m.positions) mean += length(p);
    mean /= m.positions.size();
    EXPECT_NEAR(mean, constants[v], 0.25 * constants[v]) << v;
  }
}

std::vector<char> contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ArtFiles, TwoRunsWriteIdenticalBytes) {
  const std::string second = scratchDir() + "/second";
  ASSERT_TRUE(generateArt(second));
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir() + "/Pics")) {
    if (!e.is_regular_file()) continue;
    const fs::path twin = fs::path(second) / fs::relative(e.path(), dir());
    ASSERT_TRUE(fs::exists(twin)) << twin;
    EXPECT_TRUE(contents(e.path()) == contents(twin)) << e.path();
    ++files;
  }
  EXPECT_GT(files, 90u);
}

}  // namespace

namespace {

TEST_F(ArtFiles, ContactSheetRendersEveryPictureAndTheModels) {
  const std::string out = scratchDir() + "/contact";
  fs::remove_all(out);
  ASSERT_TRUE(contentgen::writeContactSheet(dir(), out));
  for (const char* name : {"models.png", "menu.png", "selection.png", "hud_0.png", "hud_3.png", "textures/title.png",
                           "textures/Lords Overlay/top_and_bottom.png"})
    EXPECT_GT(fs::file_size(fs::path(out) / name), 1000u) << name;
}

}  // namespace
