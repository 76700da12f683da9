#pragma once
// MD2 model files (version 8) read into one static mesh: the first frame's vertices mapped to
// the game's axes, texture coordinates, faces and per-vertex normals. Pure byte parsing (no
// file access, no OpenGL). Every offset, count and index is checked, so a damaged or hostile
// file is rejected instead of read out of range.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
inline constexpr std::int32_t kMaxMd2Vertices = 2070;
inline constexpr std::int32_t kMaxMd2FrameBytes = 40 + 4 * kMaxMd2Vertices;
// The other counts are capped at the format's own limits (every corner with its own texture
// coordinate at most), so no count makes the loader allocate or loop without end.
inline constexpr std::int32_t kMaxMd2Skins = 32;
inline constexpr std::int32_t kMaxMd2Triangles = 4096;
inline constexpr std::int32_t kMaxMd2TexCoords = 3 * kMaxMd2Triangles;

// Every vertex lies inside this box (on each axis, in file units): far beyond any real model,
// small enough that the normals computed from the vertices stay finite.
inline constexpr float kMaxMd2Extent = 65536.0f;

// Nothing when the version is not 8 or the contents do not fit the file and the limits above;
// `fault`, when given, then says why (truncated, bad magic, wrong version, a count over its cap,
// an offset outside the file, an index outside its array, no triangles, a scale or translate
// that is not finite or would place vertices outside the box above) and is emptied on success.
// The ident is only looked at to tell a file that is no model from one of another version. A
// parsed mesh is finite: every vertex, normal and texture coordinate.
std::optional<Md2Mesh> parseMd2(std::span<const unsigned char> file, std::string* fault = nullptr);
