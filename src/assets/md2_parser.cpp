#include "assets/md2_parser.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kHeaderBytes = 68;
constexpr std::int64_t kSkinBytes = 64;
constexpr std::int64_t kTexCoordBytes = 4;
constexpr std::int64_t kTriangleBytes = 12;
constexpr std::int64_t kFrameHeadBytes = 40;  // scale, translate, name
constexpr std::int64_t kFrameVertexBytes = 4;

struct Md2Header {
  std::int32_t ident;
  std::int32_t version;
  std::int32_t skinWidth, skinHeight;
  std::int32_t frameSize;
  std::int32_t skinCount, vertexCount, texCoordCount, triangleCount;
  std::int32_t skinsOffset, texCoordsOffset, trianglesOffset, framesOffset;
};

std::uint32_t readU32(std::span<const unsigned char> file, std::size_t at) {
  return std::uint32_t(file[at]) | std::uint32_t(file[at + 1]) << 8 | std::uint32_t(file[at + 2]) << 16 |
         std::uint32_t(file[at + 3]) << 24;
}

std::int32_t readI32(std::span<const unsigned char> file, std::size_t at) {
  return static_cast<std::int32_t>(readU32(file, at));
}

std::int32_t readI16(std::span<const unsigned char> file, std::size_t at) {
  return static_cast<std::int16_t>(std::uint16_t(file[at] | file[at + 1] << 8));
}

float readFloat(std::span<const unsigned char> file, std::size_t at) { return std::bit_cast<float>(readU32(file, at)); }

// The header's 17 integers: ident, version, skin width, skin height, frame size, then the counts
// of skins, vertices, texture coordinates, triangles, commands and frames, then the offsets of
// skins, texture coordinates, triangles, frames, commands and the end.
Md2Header readHeader(std::span<const unsigned char> file) {
  auto field = [&](int index) { return readI32(file, std::size_t(index) * 4); };
  return {field(0), field(1), field(2),  field(3),  field(4),  field(5), field(6),
          field(7), field(8), field(11), field(12), field(13), field(14)};
}

constexpr std::int32_t kIdent = 0x32504449;  // "IDP2"

// Why `bytes` bytes at `offset` do not lie within the file; empty when they do.
std::string regionFault(const char* what, std::int32_t offset, std::int64_t bytes, std::size_t fileSize) {
  const std::int64_t size = std::int64_t(fileSize);
  if (offset < 0 || offset > size) {
    return std::string(what) + " offset " + std::to_string(offset) + " outside the " + std::to_string(size) +
           "-byte file";
  }
  if (std::int64_t(offset) + bytes <= size) return "";
  return "truncated: " + std::string(what) + " past the end (byte " + std::to_string(std::int64_t(offset) + bytes) +
         " of a " + std::to_string(size) + "-byte file)";
}

std::string countFault(const char* item, const char* items, std::int32_t count, std::int32_t cap) {
  if (count < 0) return "negative " + std::string(item) + " count " + std::to_string(count);
  if (count > cap) return std::to_string(count) + " " + items + ", over the cap of " + std::to_string(cap);
  return "";
}

// The first thing that keeps the header from describing a model this file holds; empty when none.
std::string headerFault(const Md2Header& h, std::size_t fileSize) {
  if (h.version != kMd2Version) {
    if (h.ident != kIdent) return "not an MD2 model: bad magic";
    return "version " + std::to_string(h.version) + ", not " + std::to_string(kMd2Version);
  }
  if (h.triangleCount == 0) return "no triangles: nothing to draw";
  for (const std::string& fault :
       {countFault("skin", "skins", h.skinCount, kMaxMd2Skins),
        countFault("vertex", "vertices", h.vertexCount, kMaxMd2Vertices),
        countFault("texture coordinate", "texture coordinates", h.texCoordCount, kMaxMd2TexCoords),
        countFault("triangle", "triangles", h.triangleCount, kMaxMd2Triangles)}) {
    if (!fault.empty()) return fault;
  }
  if (h.frameSize > kMaxMd2FrameBytes) {
    return "frame of " + std::to_string(h.frameSize) + " bytes, over the cap of " + std::to_string(kMaxMd2FrameBytes);
  }
  if (kFrameHeadBytes + kFrameVertexBytes * h.vertexCount > h.frameSize) {
    return std::to_string(h.vertexCount) + " vertices do not fit a frame of " + std::to_string(h.frameSize) + " bytes";
  }
  if (h.texCoordCount > 0 && (h.skinWidth <= 0 || h.skinHeight <= 0)) {
    return "texture coordinates on a skin of " + std::to_string(h.skinWidth) + " x " + std::to_string(h.skinHeight);
  }
  for (const std::string& fault :
       {regionFault("skins", h.skinsOffset, kSkinBytes * h.skinCount, fileSize),
        regionFault("texture coordinates", h.texCoordsOffset, kTexCoordBytes * h.texCoordCount, fileSize),
        regionFault("triangles", h.trianglesOffset, kTriangleBytes * h.triangleCount, fileSize),
        regionFault("first frame", h.framesOffset, h.frameSize, fileSize)}) {
    if (!fault.empty()) return fault;
  }
  return "";
}

struct FramePlacement {
  Vec3 scale;
  Vec3 translate;
};

FramePlacement readPlacement(const Md2Header& h, std::span<const unsigned char> file) {
  const std::size_t frame = std::size_t(h.framesOffset);
  return {Vec3(readFloat(file, frame), readFloat(file, frame + 4), readFloat(file, frame + 8)),
          Vec3(readFloat(file, frame + 12), readFloat(file, frame + 16), readFloat(file, frame + 20))};
}

// Why the first frame's scale and translate cannot place a model in the game; empty when they
// can. A vertex is a byte 0..255 times the scale plus the translate, so when both ends of that
// range lie inside the box on every axis, so does every vertex the frame can hold.
std::string placementFault(const FramePlacement& placement) {
  const char* const axes[3] = {"x", "y", "z"};
  const float scales[3] = {placement.scale.x, placement.scale.y, placement.scale.z};
  const float translates[3] = {placement.translate.x, placement.translate.y, placement.translate.z};
  for (int axis = 0; axis < 3; ++axis) {
    const double scale = scales[axis];
    const double translate = translates[axis];
    if (!std::isfinite(scale)) return std::string("the ") + axes[axis] + " scale is not a finite number";
    if (!std::isfinite(translate)) return std::string("the ") + axes[axis] + " translate is not a finite number";
    const double far = translate + 255.0 * scale;
    if (std::fabs(translate) > kMaxMd2Extent || std::fabs(far) > kMaxMd2Extent) {
      return std::string("vertices outside the box of +-") + std::to_string(int(kMaxMd2Extent)) + " on the " +
             axes[axis] + " axis (scale " + std::to_string(scale) + ", translate " + std::to_string(translate) + ")";
    }
  }
  return "";
}

// The file's up axis (z) becomes the game's y axis, its y axis the game's negative z axis.
std::vector<Vec3> readFirstFrame(const Md2Header& h, std::span<const unsigned char> file,
                                 const FramePlacement& placement) {
  const std::size_t frame = std::size_t(h.framesOffset);
  const Vec3& scale = placement.scale;
  const Vec3& translate = placement.translate;
  std::vector<Vec3> vertices(std::size_t(h.vertexCount));
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const unsigned char* packed = &file[frame + kFrameHeadBytes + i * kFrameVertexBytes];
    vertices[i] = Vec3(packed[0] * scale.x + translate.x, packed[2] * scale.z + translate.z,
                       -(packed[1] * scale.y + translate.y));
  }
  return vertices;
}

std::vector<Vec2> readTexCoords(const Md2Header& h, std::span<const unsigned char> file) {
  std::vector<Vec2> texCoords(std::size_t(h.texCoordCount));
  const float width = static_cast<float>(h.skinWidth);
  const float height = static_cast<float>(h.skinHeight);
  for (std::size_t i = 0; i < texCoords.size(); ++i) {
    const std::size_t at = std::size_t(h.texCoordsOffset) + i * kTexCoordBytes;
    texCoords[i] = Vec2(float(readI16(file, at)) / width, 1.0f - float(readI16(file, at + 2)) / height);
  }
  return texCoords;
}

bool indexValid(std::int32_t index, std::size_t size) { return index >= 0 && std::size_t(index) < size; }

std::string indexFault(const char* what, std::size_t triangle, std::int32_t index, std::int32_t count) {
  return "triangle " + std::to_string(triangle) + " uses " + what + " " + std::to_string(index) + " of " +
         std::to_string(count);
}

// Faces in file order; nothing, with the fault, when an index lies outside its array
// (texture-coordinate indices are only used, and so only checked, when the mesh has texture
// coordinates).
std::optional<std::vector<Md2Face>> readFaces(const Md2Header& h, std::span<const unsigned char> file,
                                              std::string& fault) {
  std::vector<Md2Face> faces(std::size_t(h.triangleCount));
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::size_t at = std::size_t(h.trianglesOffset) + i * kTriangleBytes;
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::int32_t vertex = faces[i].vertices[corner] = readI16(file, at + 2 * corner);
      const std::int32_t texCoord = faces[i].texCoords[corner] = readI16(file, at + 6 + 2 * corner);
      if (!indexValid(vertex, std::size_t(h.vertexCount))) fault = indexFault("vertex", i, vertex, h.vertexCount);
      if (h.texCoordCount > 0 && !indexValid(texCoord, std::size_t(h.texCoordCount))) {
        fault = indexFault("texture coordinate", i, texCoord, h.texCoordCount);
      }
      if (!fault.empty()) return std::nullopt;
    }
  }
  return faces;
}

// Per vertex: S, the sum of the (unnormalised) face vectors (P0 - P2) x (P2 - P1) of every face
// using it, and c, the number of those faces; the normal is normalise(S / -c). A vertex no face
// uses, or whose sum is zero, gets (0, 0, 0).
std::vector<Vec3> computeNormals(const std::vector<Vec3>& vertices, const std::vector<Md2Face>& faces) {
  std::vector<Vec3> sums(vertices.size());
  std::vector<int> counts(vertices.size(), 0);
  for (const Md2Face& face : faces) {
    const Vec3& p0 = vertices[std::size_t(face.vertices[0])];
    const Vec3& p1 = vertices[std::size_t(face.vertices[1])];
    const Vec3& p2 = vertices[std::size_t(face.vertices[2])];
    const Vec3 faceVector = cross(p0 - p2, p2 - p1);
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const std::int32_t v = face.vertices[corner];
      const bool seenEarlierCorner = (corner > 0 && face.vertices[0] == v) || (corner > 1 && face.vertices[1] == v);
      if (seenEarlierCorner) continue;  // a face counts once per vertex
      sums[std::size_t(v)] = sums[std::size_t(v)] + faceVector;
      ++counts[std::size_t(v)];
    }
  }
  std::vector<Vec3> normals(vertices.size());
  for (std::size_t i = 0; i < normals.size(); ++i) {
    // normalise(S / -c) = -S / |S|, in double: a sum too small for its length to be inverted in
    // float (a denormal) still gives a unit normal, never an infinite one.
    const double x = sums[i].x, y = sums[i].y, z = sums[i].z;
    const double length = std::sqrt(x * x + y * y + z * z);
    if (counts[i] > 0 && length > 0) normals[i] = Vec3(float(-x / length), float(-y / length), float(-z / length));
  }
  return normals;
}

std::optional<Md2Mesh> readMesh(std::span<const unsigned char> file, std::string& fault) {
  if (file.size() < kHeaderBytes) {
    fault = "truncated: " + std::to_string(file.size()) + " bytes, shorter than the " + std::to_string(kHeaderBytes) +
            "-byte header";
    return std::nullopt;
  }
  const Md2Header header = readHeader(file);
  fault = headerFault(header, file.size());
  if (!fault.empty()) return std::nullopt;
  const FramePlacement placement = readPlacement(header, file);
  fault = placementFault(placement);
  if (!fault.empty()) return std::nullopt;
  std::optional<std::vector<Md2Face>> faces = readFaces(header, file, fault);
  if (!faces) return std::nullopt;

  Md2Mesh mesh;
  mesh.vertices = readFirstFrame(header, file, placement);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // The placement keeps them inside already; this holds against the float rounding at its edge.
    const Vec3& v = mesh.vertices[i];
    if (std::fabs(v.x) > kMaxMd2Extent || std::fabs(v.y) > kMaxMd2Extent || std::fabs(v.z) > kMaxMd2Extent) {
      fault = "vertex " + std::to_string(i) + " lies outside the box of +-" + std::to_string(int(kMaxMd2Extent));
      return std::nullopt;
    }
  }
  mesh.texCoords = readTexCoords(header, file);
  mesh.faces = std::move(*faces);
  mesh.normals = computeNormals(mesh.vertices, mesh.faces);
  return mesh;
}

}  // namespace

std::optional<Md2Mesh> parseMd2(std::span<const unsigned char> file, std::string* fault) {
  std::string found;
  std::optional<Md2Mesh> mesh = readMesh(file, found);
  if (fault) *fault = std::move(found);
  return mesh;
}
