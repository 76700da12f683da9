#pragma once
// MD2 model files (version 8) read into one static mesh: the first frame's vertices mapped to
// the game's axes, texture coordinates, faces and per-vertex normals. Pure byte parsing (no
// file access, no OpenGL). Every offset, count and index is checked, so a damaged or hostile
// file is rejected instead of read out of range.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/vec.h"

struct Md2Face {
  std::array<std::int32_t, 3> vertices;
  std::array<std::int32_t, 3> texCoords;
};

struct Md2Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;  // one per vertex; drawn negated
  std::vector<Vec2> texCoords;
  std::vector<Md2Face> faces;
};

inline constexpr std::int32_t kMd2Version = 8;
// The largest first frame read: its 40-byte head and 2070 vertices of four bytes.
inline constexpr std::int32_t kMaxMd2FrameBytes = 8320;

// Nothing when the version is not 8 or the contents do not fit the file and the limits above.
std::optional<Md2Mesh> parseMd2(std::span<const unsigned char> file);
