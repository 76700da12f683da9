#pragma once
// Helpers of the asset tests: scratch data directories and small files built byte by byte (the
// GL context of the upload and drawing tests is in asset_gl.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace asset_fixtures {

using Bytes = std::vector<unsigned char>;

// An empty directory $VS_TEST_TMP/assets/<name>/<running test> (created afresh, one per test, so
// tests running in parallel processes never share one), with a Pics/ folder inside.
std::string freshDataDirectory(const std::string& name);

void writeFile(const std::string& path, const Bytes& bytes);
void writeFile(const std::string& path, std::string_view text);
Bytes readFile(const std::string& path);

// TGA image type 2: uncompressed true-colour pixels.
constexpr int kTgaUncompressed = 2;
// An 18-byte TGA header followed by an ID field of idLength bytes (filled with 0xEE).
Bytes tgaHeader(int imageType, int width, int height, int depth, int idLength = 0);

void appendU16(Bytes& bytes, std::uint16_t value);
void appendI32(Bytes& bytes, std::int32_t value);
void appendFloat(Bytes& bytes, float value);

}  // namespace asset_fixtures
