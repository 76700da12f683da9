// The unpacker tests' file and byte helpers, which need nothing of the system (unpack_fixture.cpp
// holds the ones that run programs).
#include <fstream>
#include <iterator>

#include "unpacker/unpack_fixture.h"

namespace unpack_test {

namespace fs = std::filesystem;

std::vector<unsigned char> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::uint32_t readU32(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return readU16(bytes, offset) | (static_cast<std::uint32_t>(readU16(bytes, offset + 2)) << 16);
}

std::uint16_t readU16(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

}  // namespace unpack_test
