/*
 * Turns a few members into the bytes of a complete MD2 file, which a test can then damage.
 * header() derives the sizes and offsets from the members, and bytes(fields) writes the header it
 * is given, followed by a body that depends on the members alone. Changing a member therefore
 * gives a file that agrees with itself, while changing the array from header() gives a header that
 * contradicts the body.
 */
#pragma once
// MD2 model files built field by field for the parser and loader tests.
#include <array>
#include <cstdint>
#include <vector>

#include "asset_fixtures.h"

namespace asset_fixtures {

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
    // A frame is 24 bytes of scale and translate, a 16-byte name and 4 bytes per vertex. With the
    // default members it takes 52 bytes, the sections start at bytes 68, 132, 144 and 156, and the
    // file ends at 208.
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

// Positions in the array from header(), not byte offsets: field n is written at byte 4 * n, so
// kFrameSize lies at byte 16.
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

}  // namespace asset_fixtures
