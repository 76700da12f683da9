// MD2 parsing of arbitrary bytes: every offset, count and index is checked before use, so a
// parsed mesh only holds faces whose indices lie inside its arrays; a refused file always says
// why, an accepted one never does. A parsed mesh has triangles and is finite: every vertex lies
// inside the loader's box, every normal is a unit vector or zero, every texture coordinate is a
// number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/md2_parser.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string fault;
  const auto mesh = parseMd2({data, size}, &fault);
  check(mesh.has_value() == fault.empty());
  if (!mesh) return 0;
  check(mesh->normals.size() == mesh->vertices.size());
  check(!mesh->faces.empty());
  for (const Md2Face& face : mesh->faces) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      check(std::size_t(face.vertices[corner]) < mesh->vertices.size());
      check(mesh->texCoords.empty() || std::size_t(face.texCoords[corner]) < mesh->texCoords.size());
    }
  }
  for (const Vec3& v : mesh->vertices) {
    check(finite(v));
    check(std::fabs(v.x) <= kMaxMd2Extent && std::fabs(v.y) <= kMaxMd2Extent && std::fabs(v.z) <= kMaxMd2Extent);
  }
  for (const Vec3& n : mesh->normals) {
    check(finite(n));
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    check(length == 0.0f || std::fabs(length - 1.0f) < 1e-3f);
  }
  for (const Vec2& uv : mesh->texCoords) check(std::isfinite(uv.x) && std::isfinite(uv.y));
  return 0;
}
