#include "render/sky.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/colour.h"
#include "core/fade.h"
#include "core/render_state.h"
#include "platform/display.h"
#include "platform/texel_copy.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr float kSkyTravel = 4000.0f;  // camera travel per sky texture width
constexpr int kSkySide = 1024;         // the texel-per-pixel sky is a 1024x1024 picture
constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;

// The texels at the view's lower left corner of a sky copied but not yet drawn.
struct PendingSky {
  bool pending = false;
  int column = 0, row = 0;  // of the picture as decoded, 0..1023
};

PendingSky gPending;

// At one texel per pixel (the 4:3 view exactly 1024x768) the sky is laid at a whole-texel offset.
bool skyAtTexelPerPixel() { return overlayAtPixelScale() && gArt.sky.width == kSkySide && gArt.sky.height == kSkySide; }

// The sky's rectangle from (u, v) at the lower left; a texture kept last row first is read from
// the other end.
void drawSkyRect(float u, float v, bool texelPerPixel) {
  const float vBottom = gArt.sky.rowsReversed ? 1.0f - v : v;
  const float vTop = gArt.sky.rowsReversed ? vBottom - 0.75f : vBottom + 0.75f;
  if (texelPerPixel) drawRectUVTexelPerPixel(0, 0, kViewWidth, kViewHeight, u, u + 1, vBottom, vTop);
  else drawRectUV(0, 0, kViewWidth, kViewHeight, u, u + 1, vBottom, vTop);
}

// Up to two spans of [0, length) that read texels start.. of a repeating picture without wrapping.
struct Span {
  int screen, texel, length;
};
int wrappedSpans(int start, int length, std::array<Span, 2>& spans) {
  const int first = std::min(length, kSkySide - start);
  spans[0] = {0, start, first};
  if (first == length) return 1;
  spans[1] = {first, 0, length - first};
  return 2;
}

}  // namespace

void drawSky(const Vec3& eye) {
  const float u = eye.x / kSkyTravel;
  const float v = eye.y / kSkyTravel;
  const bool texelPerPixel = skyAtTexelPerPixel();
  if (texelPerPixel && gFade.level == 1.0f && gArt.sky.rowsReversed && platform::texelCopyAvailable()) {
    gPending = {true, int(std::floor(u * kSkySide)) & (kSkySide - 1), int(std::floor(v * kSkySide)) & (kSkySide - 1)};
    return;
  }
  enterOverlay();
  setRenderState(kOpaquePictureState);
  bindTexture(gArt.sky.name);
  setColor(1, 1, 1, 1);
  if (texelPerPixel) drawSkyRect(std::floor(u * kSkySide) / kSkySide, std::floor(v * kSkySide) / kSkySide, true);
  else drawSkyRect(u, v, false);
  leaveOverlay();
}

// The view's columns and rows split where the repeating picture wraps: up to four rectangles. The
// texture holds decoded row r at row 1023 - r, so a span of decoded rows copied upside down lands
// the right way up.
void copyPendingSky() {
  if (!gPending.pending) return;
  gPending.pending = false;
  const platform::PixelRect view = platform::gameViewport();
  std::array<Span, 2> columns{}, rows{};
  const int columnCount = wrappedSpans(gPending.column, kViewWidth, columns);
  const int rowCount = wrappedSpans(gPending.row, kViewHeight, rows);
  std::array<platform::TexelCopy, 4> copies{};
  int count = 0;
  for (int c = 0; c < columnCount; ++c)
    for (int r = 0; r < rowCount; ++r) {
      const Span& column = columns[std::size_t(c)];
      const Span& row = rows[std::size_t(r)];
      copies[std::size_t(count++)] = {.sourceX = column.texel,
                                      .sourceY = kSkySide - row.texel - row.length,
                                      .width = column.length,
                                      .height = row.length,
                                      .windowX = view.x + column.screen,
                                      .windowY = view.y + row.screen};
    }
  platform::copyTexelsUpsideDown(gArt.sky.name, std::span(copies.data(), std::size_t(count)));
}
