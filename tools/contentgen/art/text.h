#pragma once
// Anti-aliased text from the DejaVu fonts through FreeType: glyph coverage for the font
// sheets and whole lines for the titles and labels painted into the art.
#include <string>
#include <vector>

namespace contentgen::art {

enum class Face { Sans, SansBold, SansCondensedBold };
std::string facePath(Face face);

struct Glyph {
  int width = 0, height = 0;    // bitmap size
  int left = 0, top = 0;        // bitmap offset from the pen (top above the baseline)
  int advance = 0;              // pen advance in whole pixels
  std::vector<float> coverage;  // rows from the top
};

struct FontMetrics {
  int ascender = 0, descender = 0;  // pixels above and below the baseline
};

// Loads a face at a pixel size; every call of a Typeface is independent of others, so
// generator threads each open their own.
class Typeface {
 public:
  Typeface(Face face, int pixelSize);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  bool ok() const { return face_ != nullptr; }
  Glyph glyph(char c) const;
  FontMetrics metrics() const;

 private:
  void* library_ = nullptr;
  void* face_ = nullptr;
};

// A line of text as a coverage mask, with `spacing` extra pixels between letters.
struct TextMask {
  int width = 0, height = 0, baseline = 0;
  std::vector<float> coverage;
  float at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : coverage[y * width + x]; }
};
TextMask renderLine(const Typeface& face, const std::string& text, int spacing = 0);

}  // namespace contentgen::art
