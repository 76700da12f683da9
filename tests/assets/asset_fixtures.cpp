/*
 * Builds the scratch directories and byte-exact small files that asset tests read. Multi-byte
 * values are put together byte by byte, low byte first, so the files come out the same whatever
 * the byte order of the host. The append functions grow a buffer that may have begun as a TGA
 * header, and writeFile then puts it on disk.
 */
#include "asset_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace asset_fixtures {

std::string freshDataDirectory(const std::string& name) {
  const char* root = std::getenv("VS_TEST_TMP");
  // This is null outside a running test and is dereferenced next, so the function may be called
  // only from within a test.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string testName = std::string(test->test_suite_name()) + "." + test->name();
  // Names of parameterised tests contain slashes, which would otherwise split the name into nested
  // directories.
  std::replace(testName.begin(), testName.end(), '/', '_');
  const std::filesystem::path dir =
      std::filesystem::path(root ? root : testing::TempDir()) / "assets" / name / testName;
  // Files left by an earlier run of the same test must not be seen by this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "Pics");
  return dir.string();
}

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE returns from this function only, so the calling test runs on after a failed write.
  ASSERT_TRUE(out.good()) << path;
}

void writeFile(const std::string& path, std::string_view text) { writeFile(path, Bytes(text.begin(), text.end())); }

Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty result, not an error.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes tgaHeader(int imageType, int width, int height, int depth, int idLength) {
  // The image ID field follows the 18 header bytes; the whole is sized at once.
  Bytes header(18 + std::size_t(idLength), 0xEE);
  // Only the header proper is cleared; the ID bytes keep their 0xEE filling.
  std::fill(header.begin(), header.begin() + 18, 0);
  header[0] = static_cast<unsigned char>(idLength);
  header[2] = static_cast<unsigned char>(imageType);
  // Low byte first: a width of 300 is stored as 44, 1.
  header[12] = static_cast<unsigned char>(width & 0xFF);
  header[13] = static_cast<unsigned char>(width >> 8);
  header[14] = static_cast<unsigned char>(height & 0xFF);
  header[15] = static_cast<unsigned char>(height >> 8);
  header[16] = static_cast<unsigned char>(depth);
  return header;
}

void appendU16(Bytes& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<unsigned char>(value & 0xFF));
  bytes.push_back(static_cast<unsigned char>(value >> 8));
}

void appendI32(Bytes& bytes, std::int32_t value) {
  // The bit pattern is taken as unsigned, so -2 is written as FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(bits >> shift));
}

void appendFloat(Bytes& bytes, float value) { appendI32(bytes, std::bit_cast<std::int32_t>(value)); }

}  // namespace asset_fixtures
