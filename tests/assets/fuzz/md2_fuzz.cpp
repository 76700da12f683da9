// MD2 parsing of arbitrary bytes: every offset, count and index is checked before use, so a
// parsed mesh only holds faces whose indices lie inside its arrays; a refused file always says
// why, an accepted one never does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/md2_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string fault;
  const auto mesh = parseMd2({data, size}, &fault);
  if (mesh.has_value() == !fault.empty()) std::abort();
  if (!mesh) return 0;
  if (mesh->normals.size() != mesh->vertices.size()) std::abort();
  for (const Md2Face& face : mesh->faces) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      if (std::size_t(face.vertices[corner]) >= mesh->vertices.size()) std::abort();
      if (!mesh->texCoords.empty() && std::size_t(face.texCoords[corner]) >= mesh->texCoords.size()) std::abort();
    }
  }
  return 0;
}
