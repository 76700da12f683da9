/*
 * Draws the emblem from one list of vector shapes and writes it as PNG, SVG and Windows icon
 * files. makeEmblem lists the shapes back to front, and both renderers keep that order:
 * emblemRaster blends them at sample points through samplePremultiplied, and emblemSvg turns each
 * into markup through svgElement. A change to the list thus reaches both, but a new kind of shape
 * must be handled in shapeColour as well as svgElement. Coordinates are canvas units with y
 * downward, whatever the output size.
 */
#include "art/icon.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "art/image_io.h"

namespace contentgen::art {

namespace {

IconShape disc(float cx, float cy, float r, Rgba inner, Rgba outer) {
  IconShape s;
  s.cx = cx, s.cy = cy, s.radius = r, s.inner = inner, s.outer = outer;
  return s;
}

IconShape flatDisc(float cx, float cy, float r, Rgba c) { return disc(cx, cy, r, c, c); }

// The radius runs along the middle of the band, as an SVG stroke does: radius 116 and width 9
// cover 111.5 to 120.5.
IconShape ring(float cx, float cy, float r, float width, Rgba c) {
  IconShape s = flatDisc(cx, cy, r, c);
  s.kind = IconShape::Kind::Ring;
  s.width = width;
  return s;
}

// Points are a flat list of x, y pairs, so the count must be even; the last point joins back to
// the first.
IconShape polygon(std::vector<float> points, Rgba c) {
  IconShape s;
  s.kind = IconShape::Kind::Polygon;
  s.points = std::move(points);
  s.inner = c;
  return s;
}

Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// Order matters here, since later shapes cover earlier ones.
std::vector<IconShape> makeEmblem() {
  const Rgba steel = rgb(0.62f, 0.74f, 0.90f), glow = rgb(0.35f, 0.80f, 1.00f), nebula = rgb(0.50f, 0.28f, 0.80f);
  std::vector<IconShape> shapes = {
      disc(128, 128, 122, rgb(0.13f, 0.21f, 0.43f), rgb(0.02f, 0.03f, 0.08f)),  // the badge
      disc(154, 96, 92, withAlpha(nebula, 0.45f), withAlpha(nebula, 0)),
  };
  // A scatter of stars, placed by hand clear of the ship.
  const float stars[][3] = {{62, 84, 2.6f},  {84, 58, 1.8f},  {176, 62, 2.2f}, {198, 118, 2.8f}, {206, 152, 1.8f},
                            {52, 130, 2.0f}, {70, 170, 1.6f}, {186, 86, 1.6f}, {102, 210, 1.8f}, {158, 212, 2.2f}};
  for (const auto& s : stars) shapes.push_back(flatDisc(s[0], s[1], s[2], rgb(0.92f, 0.95f, 1.0f)));
  shapes.push_back(ring(128, 128, 116, 9, steel));
  shapes.push_back(ring(128, 128, 103, 2.5f, rgb(0.25f, 0.45f, 0.80f)));
  shapes.push_back(disc(128, 184, 38, withAlpha(glow, 0.9f), withAlpha(glow, 0)));  // the engine's light
  // The ship: an arrowhead lit from the left, nose up, wings swept back past the tail.
  shapes.push_back(polygon({128, 38, 128, 170, 108, 158, 56, 192}, rgb(0.90f, 0.94f, 0.99f)));
  // Both halves of the hull share the edge from (128, 38) to (128, 170); move it in both or a gap
  // or overlap appears.
  shapes.push_back(polygon({128, 38, 200, 192, 148, 158, 128, 170}, rgb(0.52f, 0.61f, 0.76f)));
  // The sentry's eye: the cockpit glowing cyan, with a dark rim and a glint.
  shapes.push_back(disc(128, 114, 15, rgb(0.75f, 0.97f, 1.0f), rgb(0.10f, 0.50f, 0.90f)));
  shapes.push_back(ring(128, 114, 15, 3, rgb(0.05f, 0.08f, 0.15f)));
  shapes.push_back(flatDisc(123.5f, 109.5f, 4, withAlpha(rgb(1, 1, 1), 0.9f)));
  return shapes;
}

// Even-odd test: a ray toward larger x flips the answer at each edge it crosses. j trails i and
// starts at the last point, which closes the outline.
bool insidePolygon(const std::vector<float>& p, float x, float y) {
  bool inside = false;
  const size_t n = p.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
    // The first test compares the same way at both ends, so a corner level with the ray is not
    // counted twice. It also rejects horizontal edges, for which the division would be by zero.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// The shape's colour at a canvas point, with alpha 0 outside it.
Rgba shapeColour(const IconShape& s, float x, float y) {
  const Rgba none{0, 0, 0, 0};
  if (s.kind == IconShape::Kind::Polygon) return insidePolygon(s.points, x, y) ? s.inner : none;
  const float d = std::hypot(x - s.cx, y - s.cy);
  if (s.kind == IconShape::Kind::Ring) return std::fabs(d - s.radius) <= s.width / 2 ? s.inner : none;
  // The colour runs from inner at the centre to outer at the rim, as in the SVG gradient.
  return d <= s.radius ? mix(s.inner, s.outer, d / s.radius) : none;
}

// One sample of the emblem, premultiplied by its alpha.
Rgba samplePremultiplied(const std::vector<IconShape>& shapes, float x, float y) {
  Rgba out{0, 0, 0, 0};
  for (const IconShape& s : shapes) {
    const Rgba c = shapeColour(s, x, y);
    // Each shape goes over what is already there. White at alpha 0.5 over opaque black gives 0.5
    // in each colour and alpha 1.
    out = {c.r * c.a + out.r * (1 - c.a), c.g * c.a + out.g * (1 - c.a), c.b * c.a + out.b * (1 - c.a),
           c.a + out.a * (1 - c.a)};
  }
  return out;
}

// %g drops trailing zeros, so 128 prints as 128 and 2.5 as 2.5.
std::string number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string hexColour(const Rgba& c) {
  // Eight bytes hold the hash, six digits and the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", unitToByte(c.r), unitToByte(c.g), unitToByte(c.b));
  return text;
}

// Alpha goes in an opacity attribute of its own because the hex colour has none. The leading space
// lets callers append the result directly.
std::string paint(const char* attribute, const Rgba& c) {
  return std::string(" ") + attribute + "=\"" + hexColour(c) + "\" " + attribute + "-opacity=\"" + number(c.a) + "\"";
}

std::string gradient(const IconShape& s, int id) {
  auto stop = [](const char* offset, const Rgba& c) {
    return std::string("<stop offset=\"") + offset + "\" stop-color=\"" + hexColour(c) + "\" stop-opacity=\"" +
           number(c.a) + "\"/>";
  };
  // userSpaceOnUse makes the centre and radius canvas units, the same numbers the circle uses.
  return "<radialGradient id=\"g" + std::to_string(id) + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + number(s.cx) +
         "\" cy=\"" + number(s.cy) + "\" r=\"" + number(s.radius) + "\">" + stop("0", s.inner) + stop("1", s.outer) +
         "</radialGradient>\n";
}

// Returns the element to draw and, for a shaded disc, also appends the gradient it refers to onto
// defs. The id must be unique within the document, as it links the two.
std::string svgElement(const IconShape& s, int id, std::string& defs) {
  const std::string circle =
      "<circle cx=\"" + number(s.cx) + "\" cy=\"" + number(s.cy) + "\" r=\"" + number(s.radius) + "\"";
  switch (s.kind) {
    case IconShape::Kind::Ring:
      return circle + " fill=\"none\"" + paint("stroke", s.inner) + " stroke-width=\"" + number(s.width) + "\"/>\n";
    case IconShape::Kind::Polygon: {
      std::string points;
      for (size_t i = 0; i < s.points.size(); i += 2) {
        if (i) points += ' ';
        points += number(s.points[i]) + "," + number(s.points[i + 1]);
      }
      return "<polygon points=\"" + points + "\"" + paint("fill", s.inner) + "/>\n";
    }
    case IconShape::Kind::Disc: break;
  }
  // A disc of one colour and alpha needs no gradient and gets a plain fill.
  if (s.inner.r == s.outer.r && s.inner.g == s.outer.g && s.inner.b == s.outer.b && s.inner.a == s.outer.a)
    return circle + paint("fill", s.inner) + "/>\n";
  defs += gradient(s, id);
  return circle + " fill=\"url(#g" + std::to_string(id) + ")\"/>\n";
}

bool writeText(const std::string& path, const std::string& text) {
  if (!makeParentDirs(path)) return false;
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing before the test flushes the buffer, so a write that fails only then is still reported.
  out.close();
  return bool(out);
}

// Lowest byte first: 258 in two bytes is written as 2, 1.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// Adding 0.5 rounds to nearest, as the cast cuts off the fraction; 0.5 becomes 128.
std::uint8_t channelByte(float value) { return std::uint8_t(clamp01(value) * 255.0f + 0.5f); }

// One icon image as Windows stores it: a bitmap header of twice the height (the colour rows,
// then the transparency mask), 32-bit BGRA rows from the bottom up, and an all-clear mask (the
// alpha channel decides).
std::string iconBitmap(const Image& img) {
  std::string out;
  for (std::uint32_t v : {40u, std::uint32_t(img.width), std::uint32_t(img.height * 2)}) appendLittleEndian(out, v, 4);
  appendLittleEndian(out, 1, 2);   // planes
  appendLittleEndian(out, 32, 2);  // bits per pixel
  // Six zero fields complete the header: 12 + 2 + 2 + 24 = 40 bytes, the size given in its first
  // field.
  for (int i = 0; i < 6; ++i) appendLittleEndian(out, 0, 4);
  for (int y = img.height - 1; y >= 0; --y) {
    for (int x = 0; x < img.width; ++x) {
      const Rgba& p = img.at(x, y);
      out += char(channelByte(p.b));
      out += char(channelByte(p.g));
      out += char(channelByte(p.r));
      out += char(channelByte(p.a));
    }
  }
  // The mask has one bit per pixel, with rows padded to four bytes: a width of 48 takes 8 bytes,
  // not 6.
  const std::size_t maskRow = std::size_t((img.width + 31) / 32) * 4;
  out.append(maskRow * std::size_t(img.height), '\0');
  return out;
}

}  // namespace

// The list is built on the first call and shared afterwards.
const std::vector<IconShape>& emblemShapes() {
  static const std::vector<IconShape> shapes = makeEmblem();
  return shapes;
}

// Averages a 4 by 4 grid of samples in each pixel to smooth the edges, taking each sample at the
// centre of its sub-square.
Image emblemRaster(int size) {
  constexpr int kSamples = 4;
  Image img(size, size, {0, 0, 0, 0});
  const float scale = kIconCanvas / static_cast<float>(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) * scale;
          const float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) * scale;
          const Rgba p = samplePremultiplied(emblemShapes(), u, v);
          sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
        }
      const float a = sum.a / (kSamples * kSamples);
      // Dividing by the summed alpha undoes the premultiplying, so clear samples do not darken the
      // edges. With 8 of 16 samples opaque white, the colour is 8/8 = 1 and alpha 0.5. The test
      // avoids dividing by zero where nothing was hit.
      img.at(x, y) = a > 0 ? Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : Rgba{0, 0, 0, 0};
    }
  return img;
}

std::string emblemSvg(int size) {
  std::string defs, body;
  int id = 0;
  // This loop must finish before the document is put together, because it fills defs, which is
  // written ahead of the body.
  for (const IconShape& s : emblemShapes()) body += svgElement(s, id++, defs);
  const std::string side = std::to_string(size), canvas = number(kIconCanvas);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side +
         "\" height=\"" + side + "\" viewBox=\"0 0 " + canvas + " " + canvas +
         "\">\n<title>Void Sentry</title>\n<defs>\n" + defs + "</defs>\n" + body + "</svg>\n";
}

bool writeWindowIcon(const std::string& dataDir) { return writePng(dataDir + "/Pics/icon.png", emblemRaster(64)); }

bool writeWindowsIcon(const std::string& path) {
  const int sizes[] = {16, 32, 48, 64, 256};
  std::string directory, images;
  appendLittleEndian(directory, 0, 2);  // reserved
  appendLittleEndian(directory, 1, 2);  // an icon, not a cursor
  appendLittleEndian(directory, std::size(sizes), 2);
  // Bitmaps start after the 6-byte header and a 16-byte entry for each size, so five sizes put the
  // first at 86. Entries and bitmaps are gathered separately since all entries come first in the
  // file.
  std::uint32_t offset = 6 + 16 * std::uint32_t(std::size(sizes));
  for (int size : sizes) {
    const std::string bitmap = iconBitmap(emblemRaster(size));
    appendLittleEndian(directory, size % 256, 1);  // 256 is written as 0
    appendLittleEndian(directory, size % 256, 1);
    appendLittleEndian(directory, 0, 2);  // no palette, reserved
    appendLittleEndian(directory, 1, 2);
    appendLittleEndian(directory, 32, 2);
    appendLittleEndian(directory, std::uint32_t(bitmap.size()), 4);
    appendLittleEndian(directory, offset, 4);
    // The next entry points just past this bitmap, so images must be appended in the same order as
    // the entries.
    offset += std::uint32_t(bitmap.size());
    images += bitmap;
  }
  return writeText(path, directory + images);
}

bool writeDesktopIcons(const std::string& iconDir, const std::string& name) {
  bool ok = true;
  for (int size : {48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    // The write comes before ok, so one failed size does not skip the others; the SVG below is
    // likewise written regardless.
    ok = writePng(iconDir + "/hicolor/" + folder + "/apps/" + name + ".png", emblemRaster(size)) && ok;
  }
  return writeText(iconDir + "/hicolor/scalable/apps/" + name + ".svg", emblemSvg(256)) && ok;
}

}  // namespace contentgen::art
