#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "asset_fixtures.h"
#include "assets/md2_model.h"
#include "assets/md2_parser.h"
#include "platform/data_files.h"

namespace {

using asset_fixtures::appendFloat;
using asset_fixtures::appendI32;
using asset_fixtures::appendU16;
using asset_fixtures::Bytes;
namespace fs = std::filesystem;

// A small MD2 file, laid out header, skins, texture coordinates, triangles, frames.
struct Md2File {
  std::int32_t ident = 0x32504449;  // "IDP2"
  std::int32_t version = 8;
  std::int32_t skinWidth = 256, skinHeight = 256;
  std::int32_t skinCount = 1;
  std::array<float, 3> scale = {1, 1, 1};
  std::array<float, 3> translate = {0, 0, 0};
  std::vector<std::array<unsigned char, 3>> vertices = {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}};  // X, Y, Z
  std::vector<std::array<std::int16_t, 2>> texCoords = {{0, 0}, {128, 256}, {256, 0}};
  std::vector<std::array<std::int16_t, 6>> triangles = {{0, 1, 2, 0, 1, 2}};
  int frameCount = 1;

  // Header fields after the layout is known; a test may override any of them.
  std::array<std::int32_t, 17> header() const {
    const std::int32_t frameSize = 40 + 4 * std::int32_t(vertices.size());
    const std::int32_t skins = 68;
    const std::int32_t st = skins + 64 * skinCount;
    const std::int32_t tris = st + 4 * std::int32_t(texCoords.size());
    const std::int32_t frames = tris + 12 * std::int32_t(triangles.size());
    const std::int32_t end = frames + frameSize * frameCount;
    return {ident,
            version,
            skinWidth,
            skinHeight,
            frameSize,
            skinCount,
            std::int32_t(vertices.size()),
            std::int32_t(texCoords.size()),
            std::int32_t(triangles.size()),
            0,
            frameCount,
            skins,
            st,
            tris,
            frames,
            end,
            end};
  }

  Bytes bytes(const std::array<std::int32_t, 17>& fields) const {
    Bytes file;
    for (std::int32_t field : fields) appendI32(file, field);
    file.insert(file.end(), std::size_t(64 * skinCount), 'k');
    for (const auto& st : texCoords) {
      for (std::int16_t v : st) appendU16(file, std::uint16_t(v));
    }
    for (const auto& triangle : triangles) {
      for (std::int16_t v : triangle) appendU16(file, std::uint16_t(v));
    }
    for (int frame = 0; frame < frameCount; ++frame) {
      for (float v : scale) appendFloat(file, v);
      for (float v : translate) appendFloat(file, v + float(frame) * 100.0f);  // later frames lie elsewhere
      file.insert(file.end(), 16, 'n');
      for (const auto& vertex : vertices) file.insert(file.end(), {vertex[0], vertex[1], vertex[2], 0});
    }
    return file;
  }
  Bytes bytes() const { return bytes(header()); }
};

enum Field {
  kVersion = 1,
  kSkinWidth = 2,
  kFrameSize = 4,
  kSkinCount = 5,
  kVertexCount = 6,
  kTexCoordCount = 7,
  kTriangleCount = 8,
  kSkinsOffset = 11,
  kTexCoordsOffset = 12,
  kTrianglesOffset = 13,
  kFramesOffset = 14
};

void expectVec3(const Vec3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST(Md2Parser, ReadsTheFirstFrameIntoTheGameAxesWithFaceNormalsAndTextureCoordinates) {
  Md2File md2;
  md2.frameCount = 3;
  md2.ident = 0x12345678;  // only the version matters
  const auto mesh = parseMd2(md2.bytes());
  ASSERT_TRUE(mesh);
  // File (X, Y, Z) becomes (X, Z, -Y): the corners are P0 = (1, 0, 0), P1 = (0, 1, 0), P2 = 0.
  ASSERT_EQ(mesh->vertices.size(), 3u);
  expectVec3(mesh->vertices[0], 1, 0, 0);
  expectVec3(mesh->vertices[1], 0, 1, 0);
  expectVec3(mesh->vertices[2], 0, 0, 0);
  // (P0 - P2) x (P2 - P1) = (0, 0, -1); stored normalised and negated, drawn negated again.
  for (const Vec3& normal : mesh->normals) expectVec3(normal, 0, 0, 1);
  ASSERT_EQ(mesh->texCoords.size(), 3u);
  EXPECT_FLOAT_EQ(mesh->texCoords[0].x, 0.0f);
  EXPECT_FLOAT_EQ(mesh->texCoords[0].y, 1.0f);
  EXPECT_FLOAT_EQ(mesh->texCoords[1].x, 0.5f);
  EXPECT_FLOAT_EQ(mesh->texCoords[1].y, 0.0f);
  ASSERT_EQ(mesh->faces.size(), 1u);
  EXPECT_EQ(mesh->faces[0].vertices, (std::array<std::int32_t, 3>{0, 1, 2}));
  EXPECT_EQ(mesh->faces[0].texCoords, (std::array<std::int32_t, 3>{0, 1, 2}));
}

TEST(Md2Parser, AppliesScaleAndTranslatePerAxisAndAveragesSharedVertices) {
  Md2File md2;
  md2.scale = {2, 3, 4};
  md2.translate = {0.5f, -1, 10};
  md2.vertices = {{1, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Two faces share vertex 1: its normal is the normalised sum of both face vectors.
  md2.triangles = {{1, 2, 3, 0, 0, 0}, {1, 0, 2, 0, 0, 0}};
  const auto mesh = parseMd2(md2.bytes());
  ASSERT_TRUE(mesh);
  expectVec3(mesh->vertices[0], 1 * 2 + 0.5f, 3 * 4 + 10, -(2 * 3 - 1));
  const std::vector<Vec3>& p = mesh->vertices;
  const Vec3 first = cross(p[1] - p[3], p[3] - p[2]);
  const Vec3 second = cross(p[1] - p[2], p[2] - p[0]);
  const Vec3 expected = normalize((first + second) / -2.0f);
  expectVec3(mesh->normals[1], expected.x, expected.y, expected.z);
  expectVec3(mesh->normals[3], -normalize(first).x, -normalize(first).y, -normalize(first).z);
}

TEST(Md2Parser, AcceptsTheLargestFrameAndRejectsEverythingOutOfBoundsSayingWhy) {
  Md2File largest;
  largest.vertices.assign(2070, {1, 1, 1});
  std::string fault = "stale";
  EXPECT_TRUE(parseMd2(largest.bytes(), &fault));
  EXPECT_EQ(fault, "");

  Md2File md2;
  const Bytes file = md2.bytes();
  const std::string size = std::to_string(file.size());
  const auto withField = [&](int index, std::int32_t value) {
    auto fields = md2.header();
    fields[std::size_t(index)] = value;
    return md2.bytes(fields);
  };
  Md2File badVertex, badTexCoord, tooMany, noSkinWidth, badMagic;
  badVertex.triangles = {{0, 1, 3, 0, 1, 2}};
  badTexCoord.triangles = {{0, 1, 2, 0, -1, 2}};
  tooMany.vertices.assign(2071, {1, 1, 1});
  noSkinWidth.skinWidth = 0;
  badMagic.ident = 0x46464952;  // "RIFF": no model at all
  badMagic.version = 4;
  const struct {
    const char* what;
    Bytes data;
    std::string fault;
  } cases[] = {
      {"version 7", withField(kVersion, 7), "version 7, not 8"},
      {"another file type", badMagic.bytes(), "not an MD2 model: bad magic"},
      {"header cut short", Bytes(file.begin(), file.begin() + 60),
       "truncated: 60 bytes, shorter than the 68-byte header"},
      {"frame cut short", Bytes(file.begin(), file.end() - 1),
       "truncated: first frame past the end (byte " + size + " of a " + std::to_string(file.size() - 1) +
           "-byte file)"},
      {"vertex index past the vertices", badVertex.bytes(), "triangle 0 uses vertex 3 of 3"},
      {"negative texture-coordinate index", badTexCoord.bytes(), "triangle 0 uses texture coordinate -1 of 3"},
      {"2071 vertices", tooMany.bytes(), "2071 vertices, over the cap of 2070"},
      {"frame larger than 8320 bytes", withField(kFrameSize, 8324), "frame of 8324 bytes, over the cap of 8320"},
      {"frame smaller than its vertices", withField(kFrameSize, 40 + 4 * 2),
       "3 vertices do not fit a frame of 48 bytes"},
      {"more vertices than the frame holds", withField(kVertexCount, 4), "4 vertices do not fit a frame of 52 bytes"},
      {"negative vertex count", withField(kVertexCount, -1), "negative vertex count -1"},
      {"negative triangle count", withField(kTriangleCount, -3), "negative triangle count -3"},
      {"too many triangles", withField(kTriangleCount, 4097), "4097 triangles, over the cap of 4096"},
      {"triangles past the end", withField(kTriangleCount, 1000), "truncated: triangles past the end"},
      {"texture coordinates past the cap", withField(kTexCoordCount, 0x40000000),
       "1073741824 texture coordinates, over the cap of 12288"},
      {"too many skins", withField(kSkinCount, 33), "33 skins, over the cap of 32"},
      {"skins past the end", withField(kSkinCount, 32), "truncated: skins past the end"},
      {"negative skins offset", withField(kSkinsOffset, -64), "skins offset -64 outside the " + size + "-byte file"},
      {"texture-coordinates offset past the end", withField(kTexCoordsOffset, 0x7FFFFFFF),
       "texture coordinates offset 2147483647 outside the " + size + "-byte file"},
      {"triangles offset negative", withField(kTrianglesOffset, -12), "triangles offset -12 outside the"},
      {"frames offset at the end", withField(kFramesOffset, std::int32_t(file.size())),
       "truncated: first frame past the end"},
      {"skin width 0 with texture coordinates", noSkinWidth.bytes(), "texture coordinates on a skin of 0 x 256"},
      {"skin width negative", withField(kSkinWidth, -256), "texture coordinates on a skin of -256 x 256"},
  };
  for (const auto& c : cases) {
    fault.clear();
    EXPECT_FALSE(parseMd2(c.data, &fault)) << c.what;
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.what << ": " << fault;
  }
}

// Issue 35, fault 4: a model whose first frame cannot place it in the game (a scale or translate
// that is not a finite number or puts the vertices absurdly far away) or that has no triangles is
// refused, saying why, instead of giving a mesh that draws nothing.
TEST(Md2Parser, RefusesAModelItCannotPlaceOrDraw) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::array<float, 3> scale;
    std::array<float, 3> translate;
    std::string fault;
  };
  const Case cases[] = {
      {"NaN x scale", {nan, 1, 1}, {0, 0, 0}, "the x scale is not a finite number"},
      {"infinite z scale", {1, 1, -infinity}, {0, 0, 0}, "the z scale is not a finite number"},
      {"infinite y translate", {1, 1, 1}, {0, infinity, 0}, "the y translate is not a finite number"},
      {"NaN x translate", {1, 1, 1}, {nan, 0, 0}, "the x translate is not a finite number"},
      {"scale of 1e30", {1e30f, 1, 1}, {0, 0, 0}, "vertices outside the box of +-65536 on the x axis"},
      {"translate of -1e6", {1, 1, 1}, {0, 0, -1e6f}, "vertices outside the box of +-65536 on the z axis"},
      {"scale just past the box", {1, 257.1f, 1}, {0, 0, 0}, "vertices outside the box of +-65536 on the y axis"},
  };
  for (const Case& c : cases) {
    Md2File md2;
    md2.scale = c.scale;
    md2.translate = c.translate;
    std::string fault;
    EXPECT_FALSE(parseMd2(md2.bytes(), &fault)) << c.what;
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.what << ": " << fault;
  }
  Md2File none;
  none.triangles.clear();
  std::string fault;
  EXPECT_FALSE(parseMd2(none.bytes(), &fault));
  EXPECT_EQ(fault, "no triangles: nothing to draw");

  // The edges of the box still load, and so does a mirrored (negative) scale.
  Md2File edge;
  edge.scale = {256, -256, 1};
  edge.translate = {-65536, 65280, 65280};
  edge.vertices = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}};
  const auto mesh = parseMd2(edge.bytes(), &fault);
  ASSERT_TRUE(mesh) << fault;
  for (const Vec3& v : mesh->vertices) {
    EXPECT_LE(std::fabs(v.x), kMaxMd2Extent);
    EXPECT_LE(std::fabs(v.y), kMaxMd2Extent);
    EXPECT_LE(std::fabs(v.z), kMaxMd2Extent);
  }
}

// A vertex that no face uses, and faces whose vectors are tiny, still give finite normals.
TEST(Md2Parser, NormalsAreFiniteForUnusedVerticesAndTinyFaces) {
  Md2File md2;
  md2.scale = {1e-30f, 1e-30f, 1e-30f};
  md2.vertices = {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {9, 9, 9}};
  const auto mesh = parseMd2(md2.bytes());
  ASSERT_TRUE(mesh);
  for (const Vec3& n : mesh->normals) {
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
  }
  expectVec3(mesh->normals[3], 0, 0, 0);
}

class Md2Loading : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = asset_fixtures::freshDataDirectory("md2");
    platform::setDataDirectory(dir_);
  }
  void write(const std::string& gamePath, const Bytes& bytes) {
    asset_fixtures::writeFile(dir_ + "/" + gamePath, bytes);
  }

  std::string dir_;
};

TEST_F(Md2Loading, LoadsWithAndWithoutASkinPath) {
  write("Pics/ship.md2", Md2File().bytes());
  Md2Model model;
  EXPECT_EQ(readMd2(model, "Pics/ship.md2", "Pics/ship.jpg"), "");
  EXPECT_EQ(model.meshCount, 1);
  EXPECT_EQ(model.skinFileName, "Pics/ship.jpg");
  EXPECT_EQ(model.mesh.faces.size(), 1u);

  Md2Model rock;
  EXPECT_EQ(readMd2(rock, "pics/SHIP.MD2"), "");
  EXPECT_EQ(rock.skinFileName, "");
  EXPECT_EQ(readMd2(rock, "Pics/ship.md2", std::string(300, 's')), "");
  EXPECT_EQ(rock.skinFileName.size(), kMaxSkinFileName);
}

// Each broken model file gives a message naming the file and what is wrong, and leaves the
// model empty (a model loaded before is cleared).
TEST_F(Md2Loading, BrokenFilesSayWhatIsWrongAndLeaveTheModelEmpty) {
  Md2File version7;
  version7.version = 7;
  const Bytes good = Md2File().bytes();
  write("Pics/good.md2", good);
  write("Pics/old.md2", version7.bytes());
  write("Pics/cut.md2", Bytes(good.begin(), good.begin() + 40));
  write("Pics/empty.md2", Bytes());
  fs::create_symlink("/dev/zero", dir_ + "/Pics/zero.md2");
  ASSERT_EQ(mkfifo((dir_ + "/Pics/pipe.md2").c_str(), 0644), 0);
  const std::string limit = std::to_string(platform::dataSizeLimit(platform::DataKind::Model));
  write("Pics/huge.md2", Bytes());
  fs::resize_file(dir_ + "/Pics/huge.md2", platform::dataSizeLimit(platform::DataKind::Model) + 1);

  const struct {
    const char* path;
    std::string message;
  } cases[] = {
      {"Pics/none.md2", "Unable to find the file: Pics/none.md2!"},
      {"Pics/old.md2", "Invalid file format (version 7, not 8): Pics/old.md2!"},
      {"Pics/cut.md2", "Invalid file format (truncated: 40 bytes, shorter than the 68-byte header): Pics/cut.md2!"},
      {"Pics/empty.md2", "Invalid file format (truncated: 0 bytes, shorter than the 68-byte header): Pics/empty.md2!"},
      {"Pics/zero.md2", "Unable to read the file: Pics/zero.md2! (not a regular file but a device)"},
      {"Pics/pipe.md2", "Unable to read the file: Pics/pipe.md2! (not a regular file but a FIFO)"},
      {"Pics/huge.md2", "Unable to read the file: Pics/huge.md2! (too large: " +
                            std::to_string(platform::dataSizeLimit(platform::DataKind::Model) + 1) +
                            " bytes, the limit for models is " + limit + ")"},
  };
  for (const auto& c : cases) {
    Md2Model model;
    ASSERT_EQ(readMd2(model, "Pics/good.md2"), "");
    EXPECT_EQ(readMd2(model, c.path), c.message);
    EXPECT_EQ(model.meshCount, 0) << c.path;
    EXPECT_TRUE(model.mesh.vertices.empty()) << c.path;
  }
}

TEST_F(Md2Loading, AModelThatCannotBeLoadedEndsTheProgramWithItsMessage) {
  Md2File version7;
  version7.version = 7;
  write("Pics/old.md2", version7.bytes());
  Md2Model model;
  EXPECT_EXIT(loadMd2(model, "Pics/earth_main.md2"), testing::ExitedWithCode(1),
              "Error: Unable to find the file: Pics/earth_main.md2!");
  EXPECT_EXIT(loadMd2(model, "Pics/old.md2"), testing::ExitedWithCode(1),
              "Error: Invalid file format \\(version 7, not 8\\): Pics/old.md2!");
  Md2File nan;
  nan.scale[1] = std::numeric_limits<float>::quiet_NaN();
  write("Pics/nan.md2", nan.bytes());
  EXPECT_EXIT(loadMd2(model, "Pics/nan.md2"), testing::ExitedWithCode(1),
              "Error: Invalid file format \\(the y scale is not a finite number\\): Pics/nan.md2!");
}

// Lit from +z towards -z, a corner whose drawn normal is (0, 0, -1) gets the full diffuse light;
// drawn with the stored normal (0, 0, 1) it would be black.
TEST_F(Md2Loading, DrawsEachCornerWithTheNegatedNormalItsTextureCoordinateAndPosition) {
  write("Pics/tri.md2", Md2File().bytes());
  Md2Model model;
  ASSERT_EQ(readMd2(model, "Pics/tri.md2"), "");
  asset_fixtures::beginView();
  const GLfloat towardsLight[4] = {0, 0, -1, 0};
  const GLfloat white[4] = {1, 1, 1, 1};
  const GLfloat black[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, towardsLight);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glScalef(40, 40, 1);
  const auto polygons = asset_fixtures::captureFeedback([&] { drawMd2(model); });
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);

  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 3u);
  const float expected[3][4] = {{40, 0, 0, 1}, {0, 40, 0.5f, 0}, {0, 0, 1, 1}};  // x, y, s, t per corner
  for (std::size_t corner = 0; corner < 3; ++corner) {
    const asset_fixtures::FeedbackVertex& v = polygons[0][corner];
    EXPECT_NEAR(v.x, expected[corner][0], 1e-3) << corner;
    EXPECT_NEAR(v.y, expected[corner][1], 1e-3) << corner;
    EXPECT_FLOAT_EQ(v.s, expected[corner][2]) << corner;
    EXPECT_FLOAT_EQ(v.t, expected[corner][3]) << corner;
    EXPECT_GT(v.r, 0.99f) << corner;
  }
  EXPECT_TRUE(asset_fixtures::captureFeedback([] { drawMd2(Md2Model()); }).empty());
}

}  // namespace
