#pragma once
// The game's emblem, used as the application and window icon: a sentry ship rising out of a
// starry badge. It is drawn from a short list of flat shapes so that the same picture comes out
// as a raster at any size and as a scalable SVG.
#include <string>
#include <vector>

#include "art/image.h"

namespace contentgen::art {

// A shape on the emblem's 256 x 256 canvas (x right, y down). Discs fill with a radial gradient
// from `inner` at the centre to `outer` at the rim (the same colour twice for a flat fill).
struct IconShape {
  enum class Kind { Disc, Ring, Polygon } kind = Kind::Disc;
  float cx = 0, cy = 0, radius = 0;  // disc and ring
  float width = 0;                   // ring stroke width
  std::vector<float> points;         // polygon: x0, y0, x1, y1, ...
  Rgba inner, outer;                 // polygon and ring use inner
};

constexpr float kIconCanvas = 256;

// The emblem's shapes, back to front.
const std::vector<IconShape>& emblemShapes();

// The emblem as a size x size raster, each pixel sampled 4 x 4 times.
Image emblemRaster(int size);
// The emblem as an SVG document of the given pixel size.
std::string emblemSvg(int size);

// Writes the window icon Pics/icon.png into a data directory.
bool writeWindowIcon(const std::string& dataDir);
// Writes the Windows program icon (.ico) with the emblem at 16 to 256 pixels.
bool writeWindowsIcon(const std::string& path);
// Writes the desktop icons into iconDir as the hicolor theme lays them out:
// hicolor/<n>x<n>/apps/<name>.png for n = 48, 64, 128, 256 and hicolor/scalable/apps/<name>.svg.
bool writeDesktopIcons(const std::string& iconDir, const std::string& name);

}  // namespace contentgen::art
