#pragma once
// Helpers of the asset tests: scratch data directories, small files built byte by byte, and
// the headless GL context the upload and drawing tests share.
#include <cstdint>
#include <functional>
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

// An 18-byte TGA header followed by an ID field of idLength bytes (filled with 0xEE).
Bytes tgaHeader(int imageType, int width, int height, int depth, int idLength = 0);

void appendU16(Bytes& bytes, std::uint16_t value);
void appendI32(Bytes& bytes, std::int32_t value);
void appendFloat(Bytes& bytes, float value);

// A 64 x 64 viewport showing the given width and height of units from the origin, texturing
// on, lighting off, colour white.
void beginView(double width = 64, double height = 64);

// What OpenGL would draw, caught in feedback mode: each polygon's vertices in window
// coordinates with their colour and texture coordinates. Nothing is rasterised, so the tests
// never run the driver's generated pixel code (which deadlocks under the sanitiser's slow
// unwinder).
struct FeedbackVertex {
  float x, y, z;
  float r, g, b, a;
  float s, t, p, q;
};
using FeedbackPolygon = std::vector<FeedbackVertex>;
std::vector<FeedbackPolygon> captureFeedback(const std::function<void()>& draw);

// The extent of a set of polygons in window coordinates.
struct Extent {
  float left, right, bottom, top;
};
Extent extentOf(const std::vector<FeedbackPolygon>& polygons);

}  // namespace asset_fixtures
