// The MD2 parser on files built in memory: the game's axes, normals and texture coordinates, and
// every bound it checks before it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "assets/md2_parser.h"
#include "md2_file.h"

namespace {

using namespace asset_fixtures;

// Compares with gtest's float tolerance of 4 units in the last place, under which -0 equals 0, so
// a negated zero component still passes.
void expectVec3(const Vec3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST(Md2Parser, ReadsTheFirstFrameIntoTheGameAxesWithFaceNormalsAndTextureCoordinates) {
  Md2File md2;
  // The later frames are shifted by 100 and 200 on each axis, so vertices read from any frame but
  // the first would miss the positions expected below.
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
  // Texture coordinates are divided by the 256 x 256 skin and t is turned upside down: the file's
  // (128, 256) becomes (128 / 256, 1 - 256 / 256) = (0.5, 0).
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
  // Three different scales and translates, so that an axis taking the value of another one shows
  // up in the result.
  md2.scale = {2, 3, 4};
  md2.translate = {0.5f, -1, 10};
  md2.vertices = {{1, 2, 3}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Two faces share vertex 1: its normal is the normalised sum of both face vectors.
  md2.triangles = {{1, 2, 3, 0, 0, 0}, {1, 0, 2, 0, 0, 0}};
  const auto mesh = parseMd2(md2.bytes());
  ASSERT_TRUE(mesh);
  // Scale and translate belong to the file's axes and apply before the axes are swapped: (1, 2, 3)
  // gives X = 2.5, Y = 5, Z = 22, which is stored as (2.5, 22, -5).
  expectVec3(mesh->vertices[0], 1 * 2 + 0.5f, 3 * 4 + 10, -(2 * 3 - 1));
  const std::vector<Vec3>& p = mesh->vertices;
  // The face vectors stay unnormalised until they are summed, so a larger face weighs more. Here
  // first is (0, -6, 0) and second is (0, 12, 24); their sum over -2 is (0, -3, -12), about (0,
  // -0.243, -0.970) as a unit vector. Normalising each face beforehand would even flip the sign of
  // y.
  const Vec3 first = cross(p[1] - p[3], p[3] - p[2]);
  const Vec3 second = cross(p[1] - p[2], p[2] - p[0]);
  const Vec3 expected = normalize((first + second) / -2.0f);
  expectVec3(mesh->normals[1], expected.x, expected.y, expected.z);
  // Vertex 3 belongs to the first face only, so its normal is that face's vector, negated and
  // normalised: (0, 1, 0).
  expectVec3(mesh->normals[3], -normalize(first).x, -normalize(first).y, -normalize(first).z);
}

TEST(Md2Parser, AcceptsTheLargestFrameAndRejectsEverythingOutOfBoundsSayingWhy) {
  Md2File largest;
  // 2070 vertices make a frame of 40 + 4 * 2070 = 8320 bytes, so this file sits on the vertex cap
  // and the frame cap at once.
  largest.vertices.assign(2070, {1, 1, 1});
  // A successful parse has to empty the message, so the string starts with text that must
  // disappear.
  std::string fault = "stale";
  EXPECT_TRUE(parseMd2(largest.bytes(), &fault));
  EXPECT_EQ(fault, "");

  Md2File md2;
  const Bytes file = md2.bytes();
  const std::string size = std::to_string(file.size());
  // Overwrites one header field and leaves the 208-byte body as it was, so each case breaks a
  // single claim of an otherwise valid file.
  const auto withField = [&](int index, std::int32_t value) {
    auto fields = md2.header();
    fields[std::size_t(index)] = value;
    return md2.bytes(fields);
  };
  Md2File badVertex, badTexCoord, tooMany, noSkinWidth, badMagic;
  badVertex.triangles = {{0, 1, 3, 0, 1, 2}};
  badTexCoord.triangles = {{0, 1, 2, 0, -1, 2}};
  // One vertex more also pushes the frame to 8324 bytes; the expected message shows that the
  // vertex cap is checked before the frame cap.
  tooMany.vertices.assign(2071, {1, 1, 1});
  noSkinWidth.skinWidth = 0;
  // A wrong magic with version 8 is accepted in the first test. Here the version is wrong as well,
  // and the message then blames the magic instead of the version.
  badMagic.ident = 0x46464952;  // "RIFF": no model at all
  badMagic.version = 4;
  // Several values sit just past a limit: 4097 triangles, 33 skins, a fourth vertex in a 52-byte
  // frame that holds three. Others pass the cap but overrun the file: 32 skins would end at 68 +
  // 64 * 32 = 2116 of 208 bytes. The 0x40000000 texture coordinates of 4 bytes each would wrap to
  // a size of 0 in 32 bits, which is why the count itself has a cap.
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
    // Emptied for each case so that a message left by the previous one cannot satisfy the
    // comparison.
    fault.clear();
    EXPECT_FALSE(parseMd2(c.data, &fault)) << c.what;
    // rfind from position 0 succeeds only when the message starts with the expected text, so a
    // case may leave out the tail of its message.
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
  // Axis names in the messages are the file's own, before the swap to game axes. The box is tested
  // against the whole byte range rather than the vertices present: the default file has Y = 0
  // everywhere, yet a y scale of 257.1 is refused because 255 * 257.1 = 65560.5 exceeds 65536.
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
  // Compared whole, unlike the cases above, so nothing may follow the text.
  EXPECT_EQ(fault, "no triangles: nothing to draw");

  // The edges of the box still load, and so does a mirrored (negative) scale.
  Md2File edge;
  // With bytes from 0 to 255, x runs from -65536 to -256, y from 65280 down to 0 and z from 65280
  // to 65535. The x range starts exactly on the box, so the limit itself counts as inside.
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
  // Corners 1e-30 apart give cross products near 1e-60, far below the smallest float, so they
  // round to zero; dividing by that length would give NaN.
  md2.scale = {1e-30f, 1e-30f, 1e-30f};
  md2.vertices = {{1, 0, 0}, {0, 0, 1}, {0, 0, 0}, {9, 9, 9}};
  const auto mesh = parseMd2(md2.bytes());
  ASSERT_TRUE(mesh);
  for (const Vec3& n : mesh->normals) {
    EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
  }
  // Vertex 3 is in no triangle and has no face vectors to average, so its normal is expected to be
  // exactly zero.
  expectVec3(mesh->normals[3], 0, 0, 0);
}

}  // namespace
