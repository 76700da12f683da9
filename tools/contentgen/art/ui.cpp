/*
 * Paints the interface art: the title logo, the side selection panels with their emblems and
 * highlight box, and the HUD frame. Text arrives as coverage masks from renderLine and is blended
 * in by stampText or, in the HUD, by Frame::paint. The HUD is defined once as a function of screen
 * position, with y growing upwards from the bottom; cutPiece samples that function into the
 * separate textures, so bevels, rivets and labels line up across pieces. The other pictures are
 * painted directly in rows that grow downwards. Colours, names and noise seeds for a side come
 * from the style table.
 */
#include "art/ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "art/noise.h"
#include "art/space.h"
#include "art/text.h"

namespace contentgen::art {

namespace {

struct SideStyle {
  const char* name;
  const char* motto;
  Rgba colour;  // the side colour
  Rgba metal;   // frame metal tint
  uint32_t seed;
};

// The table is indexed by the enum's value, so its rows must stay in the order of Side. It is
// static, which lets callers such as Frame keep the returned reference.
const SideStyle& style(Side s) {
  static const SideStyle styles[4] = {
      {"EARTH", "United Earth Navy", rgb(0.30f, 0.55f, 1.00f), rgb(0.62f, 0.66f, 0.72f), 1701},
      {"VUDARIIAN", "Children of the Green Deep", rgb(0.25f, 1.00f, 0.45f), rgb(0.45f, 0.58f, 0.50f), 1703},
      {"BLACK FAITH", "Shadows of the Void", rgb(1.00f, 0.85f, 0.25f), rgb(0.26f, 0.25f, 0.27f), 1705},
      {"LORDS OF POLIS", "The Iron Swarm", rgb(1.00f, 0.25f, 0.15f), rgb(0.50f, 0.40f, 0.38f), 1707},
  };
  return styles[static_cast<int>(s)];
}

// Paints a text mask into an image: fill colour with a soft dark shadow and optional glow.
void stampText(Image& img, const TextMask& m, int x, int y, Rgba fill, Rgba glow, float glowRadius) {
  if (glow.a > 0) {
    // The halo picture is 20 pixels larger on each side to give the blur room to spread. It
    // already holds the glow colour everywhere at zero alpha, so the mask needs to set nothing but
    // alpha.
    Image halo(m.width + 40, m.height + 40, {glow.r, glow.g, glow.b, 0});
    for (int j = 0; j < m.height; ++j)
      for (int i = 0; i < m.width; ++i) halo.at(i + 20, j + 20).a = m.at(i, j);
    blur(halo, static_cast<int>(glowRadius), 3, false);
    for (int j = 0; j < halo.height; ++j)
      for (int i = 0; i < halo.width; ++i) {
        Rgba h = halo.at(i, j);
        h.a = clamp01(h.a * glow.a);
        blendOver(img, x + i - 20, y + j - 20, h);
      }
  }
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) {
      // The shadow lies 2 pixels right and down. It gets its own full pass before the fill,
      // because otherwise the shadow of one pixel would darken letter pixels already painted.
      blendOver(img, x + i + 2, y + j + 2, {0, 0, 0, m.at(i, j) * 0.6f});
    }
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) blendOver(img, x + i, y + j, {fill.r, fill.g, fill.b, m.at(i, j) * fill.a});
}

// Noise that changes far faster along y than along x (1.2 against 0.02) stretches into horizontal
// streaks like brushed metal. The last term varies equally both ways and adds broad blotches. The
// weights sum to 1, so the result keeps the range of the noise.
float brushed(float x, float y, uint32_t seed) {
  return 0.5f * valueNoise2(x * 0.02f, y * 1.2f, seed) + 0.3f * valueNoise2(x * 0.08f, y * 3.0f, seed + 1) +
         0.2f * fbm2(x * 0.01f, y * 0.01f, seed + 2, 3);
}

}  // namespace

Image titleLogo() {
  Image img(1024, 512, {0.6f, 0.8f, 1.0f, 0});
  Typeface face(Face::SansBold, 112);
  const TextMask mask = renderLine(face, "VOID SENTRY", 4);
  // The baseline cancels out and always lands on row 240; the flare at 22 below it is row 262 and
  // the subtitle starts at row 274.
  const int ox = (1024 - mask.width) / 2, oy = 150 - mask.baseline + 90;
  // Height field from the blurred mask gives the bevel; the fill is polished steel with a
  // horizon line, the glow an ice-blue halo.
  std::vector<float> height(mask.coverage);
  // Blurring turns the flat mask into slopes near the letter edges, which the bevel code below
  // reads as gradients.
  blurMask(height, mask.width, mask.height, 3, 2);
  Image halo(1024, 512, {0.35f, 0.65f, 1.0f, 0});
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i)
      if (img.inside(ox + i, oy + j)) halo.at(ox + i, oy + j).a = mask.at(i, j);
  blur(halo, 14, 3, false);
  for (Rgba& p : halo.pixels) p.a = clamp01(p.a * 1.6f);
  // This replaces the whole canvas, so the flare, letters and subtitle have to be painted after
  // it.
  img = halo;
  // A thin flare line under the letters.
  for (int x = 60; x < 964; ++x) {
    // t is 1 at column 512 and falls to 0 at column 60. The line uses t squared, so it dies away
    // towards the ends sooner than the glow around it.
    const float t = 1 - std::fabs(x - 512.0f) / 452.0f;
    addGlow(img, static_cast<float>(x), static_cast<float>(oy + mask.baseline + 22), 1.6f,
            {0.6f, 0.85f, 1.0f, 0.05f * t});
    blendOver(img, x, oy + mask.baseline + 22, {0.8f, 0.95f, 1.0f, 0.8f * t * t});
  }
  for (int j = 0; j < mask.height; ++j)
    for (int i = 0; i < mask.width; ++i) {
      const float a = mask.at(i, j);
      if (a <= 0) continue;
      // Central differences of the height field; a neighbour beyond the mask counts as height 0.
      const float gx =
          (i + 1 < mask.width ? height[j * mask.width + i + 1] : 0) - (i > 0 ? height[j * mask.width + i - 1] : 0);
      const float gy =
          (j + 1 < mask.height ? height[(j + 1) * mask.width + i] : 0) - (j > 0 ? height[(j - 1) * mask.width + i] : 0);
      // A flat area gives 0.5. Height that rises to the right or downwards lowers the value, so
      // the right and lower edges of the letters catch the light.
      const float light = clamp01(0.5f - 1.6f * (gx * 0.6f + gy * 0.8f));
      const float v = static_cast<float>(j) / mask.baseline;  // 0 at the ascender, 1 at the baseline
      // Steel darkens from 0.95 to 0.69 on the way down to v = 0.52, drops at once to 0.35 and
      // climbs again to about 0.78 at the baseline. That jump is the horizon line.
      float steel = v < 0.52f ? 0.95f - 0.5f * v : 0.35f + 0.9f * (v - 0.52f);
      steel = clamp01(steel + 0.08f * (brushed(static_cast<float>(i), static_cast<float>(j), 1801) - 0.5f));
      Rgba c = mix(rgb(0.30f, 0.40f, 0.55f), rgb(0.92f, 0.97f, 1.0f), steel);
      // The sixth power confines the highlight to strongly lit edges: light 0.5 adds under 1% of
      // the tint, light 1 adds half of it.
      c = added(scaled(c, 0.65f + 0.5f * light), scaled(rgb(0.6f, 0.8f, 1.0f), std::pow(light, 6.0f) * 0.5f));
      c.a = a;
      blendOver(img, ox + i, oy + j, c);
    }
  // Subtitle under the flare.
  Typeface small(Face::SansBold, 22);
  const TextMask sub = renderLine(small, "DEFENDERS OF THE FOUR WORLDS", 6);
  stampText(img, sub, (1024 - sub.width) / 2, oy + mask.baseline + 34, rgb(0.75f, 0.88f, 1.0f),
            {0.3f, 0.6f, 1.0f, 0.8f}, 4);
  return img;
}

namespace {

// Emblems: a few bold shapes in the side colour, drawn around (cx, cy).
void drawEmblem(Image& img, Side side, float cx, float cy, float r) {
  const Rgba c = style(side).colour;
  const Rgba dark{0.05f, 0.05f, 0.07f, 0.85f};
  fillDisc(img, cx, cy, r * 1.08f, {0, 0, 0, 0.55f}, 3);
  // Draws the circle as 720 chords of half a degree each, short enough to look round at emblem
  // size.
  auto ring = [&](float rad, float w, Rgba col) {
    for (int k = 0; k < 720; ++k) {
      const float a = k * 3.14159265f / 360, b = (k + 1) * 3.14159265f / 360;
      drawLine(img, cx + rad * std::cos(a), cy + rad * std::sin(a), cx + rad * std::cos(b), cy + rad * std::sin(b), w,
               col);
    }
  };
  ring(r, 4, c);
  ring(r * 0.86f, 1.5f, scaled(c, 0.7f));
  switch (side) {
    case Side::Earth:  // a winged chevron and a star
      for (int k = 0; k < 3; ++k) {
        // The three chevrons are 0.22 r apart, with outer ends higher than the middle, so they
        // point down.
        const float yy = cy + r * (0.05f + 0.22f * k);
        drawLine(img, cx - r * 0.62f, yy - r * 0.3f, cx, yy + r * 0.1f, 9, c);
        drawLine(img, cx, yy + r * 0.1f, cx + r * 0.62f, yy - r * 0.3f, 9, c);
      }
      for (int k = 0; k < 5; ++k) {
        // Angles start at the top, since -pi/2 points up when rows grow downwards. A step of 144
        // degrees joins every second corner of a pentagon, so five strokes close a five-pointed
        // star.
        const float a = -1.5707963f + k * 2.5132741f, b = a + 2.5132741f;
        drawLine(img, cx + r * 0.32f * std::cos(a), cy - r * 0.3f + r * 0.32f * std::sin(a),
                 cx + r * 0.32f * std::cos(b), cy - r * 0.3f + r * 0.32f * std::sin(b), 5, rgb(0.9f, 0.95f, 1.0f));
      }
      break;
    case Side::Vudariian:  // a leaf-like eye with three tendrils
      for (int k = 0; k < 3; ++k) {
        const float a = -1.5707963f + k * 2.0943951f;
        for (int s = 0; s < 40; ++s) {
          const float t0 = s / 40.0f, t1 = (s + 1) / 40.0f;
          auto pt = [&](float t) {
            // A tendril runs from 0.2 r out to 0.8 r while turning 1.2 radians, and its strokes
            // thin from 10 pixels to about 2. The roots start at the rim of the central disc,
            // which is drawn afterwards and covers them.
            const float rr = r * (0.2f + 0.6f * t), aa = a + 1.2f * t;
            return std::array<float, 2>{cx + rr * std::cos(aa), cy + rr * std::sin(aa)};
          };
          const auto p0 = pt(t0), p1 = pt(t1);
          drawLine(img, p0[0], p0[1], p1[0], p1[1], 8 * (1 - t0) + 2, c);
        }
      }
      fillDisc(img, cx, cy, r * 0.2f, c, 2);
      fillDisc(img, cx, cy, r * 0.09f, dark, 2);
      break;
    case Side::BlackFaith:  // a downward blade in gold over a black star
      for (int k = 0; k < 8; ++k) {
        const float a = k * 0.7853982f;
        drawLine(img, cx, cy, cx + r * 0.75f * std::cos(a), cy + r * 0.75f * std::sin(a), 3, scaled(c, 0.6f));
      }
      // The blade is stacked from horizontal strokes one row apart and 1.2 wide, so they overlap
      // without gaps. At r = 86 it has 120 rows and its half width shrinks from about 19 pixels to
      // almost nothing.
      for (int y = 0; y < static_cast<int>(r * 1.4f); ++y) {
        const float t = y / (r * 1.4f);
        const float half = r * 0.22f * (1 - t);
        drawLine(img, cx - half, cy - r * 0.6f + y, cx + half, cy - r * 0.6f + y, 1.2f, c);
      }
      drawLine(img, cx - r * 0.45f, cy - r * 0.35f, cx + r * 0.45f, cy - r * 0.35f, 7, c);
      break;
    case Side::Lords:  // an armoured insect head: hexagon with mandibles
      for (int k = 0; k < 6; ++k) {
        // Corners sit at 30, 90, 150 degrees and so on, which gives the hexagon a corner at the
        // top and one at the bottom.
        const float a = k * 1.0471976f + 0.5235988f, b = a + 1.0471976f;
        drawLine(img, cx + r * 0.45f * std::cos(a), cy + r * 0.45f * std::sin(a), cx + r * 0.45f * std::cos(b),
                 cy + r * 0.45f * std::sin(b), 7, c);
      }
      drawLine(img, cx - r * 0.3f, cy + r * 0.35f, cx - r * 0.15f, cy + r * 0.75f, 8, c);
      drawLine(img, cx + r * 0.3f, cy + r * 0.35f, cx + r * 0.15f, cy + r * 0.75f, 8, c);
      fillDisc(img, cx - r * 0.17f, cy - r * 0.05f, r * 0.09f, rgb(1, 0.75f, 0.3f), 2);
      fillDisc(img, cx + r * 0.17f, cy - r * 0.05f, r * 0.09f, rgb(1, 0.75f, 0.3f), 2);
      break;
  }
}

}  // namespace

Image sidePanel(Side side) {
  const SideStyle& s = style(side);
  Image img(256, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 256; ++x) {
      const float v = y / 768.0f;
      const float n = fbm2(x * 0.012f, y * 0.012f, s.seed, 5);
      // The side colour shows where the noise is high and grows stronger towards the bottom, as v
      // runs from 0 to 1.
      Rgba c = mix(rgb(0.02f, 0.02f, 0.03f), scaled(s.colour, 0.22f), smoothstep(0.35f, 0.85f, n) * (0.5f + 0.5f * v));
      c = scaled(c, 0.7f + 0.6f * v);
      img.at(x, y) = c;
    }
  // The stars come before the plates, so the metal covers those that fall in the header or footer.
  scatterStars(img, s.seed + 1, 160, false, 0.7f);
  // Metal header and footer plates.
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 256; ++x) {
      const bool header = y<110, footer = y> 740;
      if (!header && !footer) continue;
      // Distance from the plate's inner border. It starts at 1, so the test below colours two rows
      // per plate: 108 and 109 in the header, 741 and 742 in the footer.
      const float edge = header ? 110 - y : y - 740;
      Rgba m = scaled(s.metal, 0.45f + 0.5f * brushed(static_cast<float>(x), static_cast<float>(y), s.seed + 3));
      if (edge < 3) m = scaled(s.colour, 0.9f);
      img.at(x, y) = m;
    }
  // Long names get the smaller size to fit the 256 pixel panel: "BLACK FAITH" has 11 characters
  // and uses 26, "VUDARIIAN" has 9 and uses 34.
  Typeface big(Face::SansCondensedBold, std::string(s.name).size() > 10 ? 26 : 34);
  const TextMask title = renderLine(big, s.name, 2);
  stampText(img, title, (256 - title.width) / 2, 52 - title.baseline + 10, rgb(0.95f, 0.95f, 0.95f),
            {s.colour.r, s.colour.g, s.colour.b, 0.9f}, 5);
  Typeface small(Face::SansBold, 13);
  const TextMask motto = renderLine(small, s.motto, 1);
  // A glow alpha of 0 makes stampText skip the halo and its blur.
  stampText(img, motto, (256 - motto.width) / 2, 80, scaled(s.colour, 1.0f), {0, 0, 0, 0}, 0);
  drawEmblem(img, side, 128, 300, 86);
  // The pedestal the side's ship turns above.
  for (int y = 640; y < 740; ++y)
    for (int x = 0; x < 256; ++x) {
      // Scaled by 110 across and 22 down, so d = 1 traces a flat ellipse around (128, 700) that
      // looks like a circle seen at a slant. The ring peaks on that ellipse and the pool at its
      // centre.
      const float dx = (x - 128) / 110.0f, dy = (y - 700) / 22.0f;
      const float d = dx * dx + dy * dy;
      const float ring = std::exp(-std::pow((std::sqrt(d) - 1) / 0.08f, 2.0f));
      const float pool = std::exp(-d * 1.5f) * 0.35f;
      addLight(img, x, y, {s.colour.r, s.colour.g, s.colour.b, ring * 0.8f + pool});
    }
  // Side rails.
  for (int y = 110; y < 740; ++y) {
    blendOver(img, 0, y, {s.colour.r, s.colour.g, s.colour.b, 0.8f});
    blendOver(img, 1, y, {0, 0, 0, 0.6f});
    blendOver(img, 255, y, {s.colour.r, s.colour.g, s.colour.b, 0.8f});
    blendOver(img, 254, y, {0, 0, 0, 0.6f});
  }
  return img;
}

Image selectionBox() {
  Image img(256, 768, {1, 1, 1, 0});
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 256; ++x) {
      // Distance to the nearest border, 0 on the outermost pixels. The line peaks 4 pixels in and
      // the brackets 8 pixels in.
      const float d = static_cast<float>(std::min({x, y, 255 - x, 767 - y}));
      const float line = std::exp(-std::pow((d - 4) / 1.6f, 2.0f));
      const float glow = std::exp(-d / 14.0f) * 0.45f;
      // Corner brackets: brighter and thicker near the corners.
      const bool corner = (std::min(x, 255 - x) < 40) && (std::min(y, 767 - y) < 40);
      const float bracket = corner ? std::exp(-std::pow((d - 8) / 3.0f, 2.0f)) : 0.0f;
      img.at(x, y) = {1.0f, 0.95f, 0.75f, clamp01(line + glow + bracket)};
    }
  return img;
}

// ---- HUD frame ----

namespace {

constexpr float kStrip = 41;                   // height of the top and bottom strips
constexpr float kColumn = 40;                  // visible width of the side columns
constexpr float kRadarX = 882, kRadarY = 616;  // inner corner of the radar frame bars

// Describes the whole HUD frame as a function of screen position. depth gives the shape, inTray
// the recessed fields, and paint combines them with the side's style into a colour. The labels
// must be filled in before painting, as paint reads them for each point it colours.
struct Frame {
  const SideStyle& s;
  Side side;
  std::vector<std::pair<TextMask, std::array<float, 2>>> labels;  // mask, screen (x, y) of its top-left

  // How far inside the frame a screen point lies (pixels), negative outside.
  float depth(float x, float y) const {
    // The shape is a union of parts, so the largest depth wins; starting far below zero lets the
    // first part replace it.
    float d = -1e9f;
    d = std::max(d, kStrip - y);            // bottom strip
    d = std::max(d, y - (768 - kStrip));    // top strip
    d = std::max(d, kColumn - x);           // left column
    d = std::max(d, x - (1024 - kColumn));  // right column
    // Radar corner: a bar left of the radar and one below it, joined at the corner.
    const float left = std::min({x - kRadarX + 14, kRadarX - x + 0.0f, y - kRadarY + 14});
    // A bar is an intersection of limits, hence the minimum. This one covers y from 602 to 616 and
    // x from 868 on, and its depth peaks at 7 along y = 609.
    const float below = std::min({y - kRadarY + 14, kRadarY - y + 0.0f, x - kRadarX + 14});
    d = std::max(d, std::min(left, 14.0f));
    d = std::max(d, std::min(below, 14.0f));
    return d;
  }

  // On a hit, edge receives the distance to the nearest side of the tray; on a miss it is left
  // untouched, so read it only after a true result.
  bool inTray(float x, float y, float* edge) const {
    struct Box {
      float x0, y0, x1, y1;
    };
    static const Box trays[] = {{59, 8, 192, 29},  {248, 8, 381, 29},  {437, 8, 570, 29},
                                {622, 6, 806, 28}, {814, 6, 1000, 28}, {604, 727, 876, 748}};
    for (const Box& b : trays)
      if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) {
        *edge = std::min({x - b.x0, b.x1 - x, y - b.y0, b.y1 - y});
        return true;
      }
    return false;
  }

  Rgba paint(float x, float y) const {
    const float d = depth(x, y);
    if (d < 0) return {0, 0, 0, 0};
    // Softens the outline: coverage is 0.5 right on the border and full from half a pixel inside.
    const float cover = clamp01(d + 0.5f);
    Rgba metal = scaled(s.metal, 0.55f + 0.45f * brushed(x, y, s.seed));
    // Bevel: light on edges facing up-left, dark facing down-right, over the first pixels.
    const float dx = depth(x + 1, y) - depth(x - 1, y), dy = depth(x, y + 1) - depth(x, y - 1);
    const float bevel = 1 - smoothstep(0.0f, 5.0f, d);
    // The 0.5 in the clamp cancels against the 0.45, so a point without slope keeps its
    // brightness. At a straight edge the depth difference is 2, which swings the factor between
    // 0.55 and 1.45.
    metal = scaled(metal, 1 + bevel * clamp01(0.5f + 0.25f * (dy - dx)) * 0.9f - bevel * 0.45f);
    // The side colour runs as a glowing trim line a few pixels inside the inner edge.
    const float trim = std::exp(-std::pow((d - 6.5f) / 1.1f, 2.0f));
    metal = mix(metal, added(s.colour, scaled(rgb(1, 1, 1), 0.2f)), trim * 0.85f);
    float edge;
    if (inTray(x, y, &edge)) {
      const Rgba glass = added(rgb(0.02f, 0.03f, 0.04f), scaled(s.colour, 0.08f));
      // Inside a tray the metal painted so far is replaced: a dark rim at the edge gives way to
      // glass within 2 pixels.
      metal = mix(glass, scaled(s.metal, 0.25f), 1 - smoothstep(0.0f, 2.0f, edge));
    }
    // Rivets along the strips and columns.
    const float along = (y < kStrip || y > 768 - kStrip) ? x : y;
    // Distance from the line of rivets, which lies at y = 36 and y = 732 on the strips and at x =
    // 7 and x = 991 on the columns.
    const float across = (y < kStrip)         ? kStrip - 5 - y
                         : (y > 768 - kStrip) ? y - (768 - kStrip) - 5
                                              : (x < 512 ? kColumn - 33 - x : x - (1024 - kColumn) - 33 + 26);
    // Rivets repeat every 56 pixels, at 36, 92, 148 and so on. One that falls in a tray is left
    // out, such as the one at x = 652 in the top strip.
    const float rv = std::hypot(std::fmod(along + 1000, 56.0f) - 28, across);
    if (rv < 3.2f && !inTray(x, y, &edge)) {
      const float hl = clamp01(0.6f - 0.25f * (std::fmod(along + 1000, 56.0f) - 28) + 0.25f * across);
      metal = mix(scaled(s.metal, 0.3f), scaled(s.metal, 1.5f), hl);
      metal = mix(metal, s.colour, side == Side::Vudariian ? 0.7f : 0.0f);
    }
    // Hazard stripes on the ends of the Lords' strips, gold inlay for Black Faith.
    if (side == Side::Lords && (y < kStrip || y > 768 - kStrip) && (x < 40 || x > 984) &&
        std::fmod(x + y + 1000, 16.0f) < 8)
      metal = mix(metal, rgb(0.9f, 0.6f, 0.1f), 0.6f);
    // A depth near 11 occurs on the strips and columns but not on the radar bars themselves, so
    // those carry no inlay.
    if (side == Side::BlackFaith && std::fabs(d - 11) < 0.8f) metal = mix(metal, s.colour, 0.7f);
    for (const auto& [m, pos] : labels) {
      // Screen y grows upwards and mask rows grow downwards, so the row is counted down from the
      // label's top. Points off the mask read as 0.
      const float a = m.at(static_cast<int>(x - pos[0]), static_cast<int>(pos[1] - y));
      if (a > 0) metal = mix(metal, added(s.colour, scaled(rgb(1, 1, 1), 0.3f)), a);
    }
    // Set last, so that coverage alone decides the alpha whatever the blends above did to it.
    metal.a = cover;
    return metal;
  }
};

// A piece is the screen rectangle (x, y, w, h) drawn with texture u in [u0, u1] and v in
// [v0, v1]; every texel is painted from the screen point it lands on. Texture row 0 is
// v = 0, the bottom of the rectangle, as the TGA rows go.
struct Band {
  float x, y, w, h, u0, u1, v0, v1;
};

// Maps texels through the bands to screen points and lets the frame paint them. The band list must
// not be empty, because the first band is the starting choice.
Image cutPiece(const Frame& f, int width, int height, const std::vector<Band>& bands) {
  Image img(width, height, {0, 0, 0, 0});
  for (int r = 0; r < height; ++r) {
    const float v = 1 - (r + 0.5f) / height;  // the picture's top row is the texture's last
    // Rows outside every band take the nearest band's edge so filtering stays clean.
    const Band* best = &bands[0];
    float bestDist = 1e9f;
    for (const Band& b : bands) {
      const float dist = v < b.v0 ? b.v0 - v : v > b.v1 ? v - b.v1 : 0;
      if (dist < bestDist) {
        bestDist = dist;
        best = &b;
      }
    }
    // For v = 0.2 in the strip texture the nearest band starts at 0.34375, so the row repeats that
    // band's lowest screen row, y = 727.
    const float vv = std::clamp(v, best->v0, best->v1);
    for (int c = 0; c < width; ++c) {
      const float u = (c + 0.5f) / width;
      const float sx = best->x + (u - best->u0) / (best->u1 - best->u0) * best->w;
      const float sy = best->y + (vv - best->v0) / (best->v1 - best->v0) * best->h;
      // The right column pieces are 64 wide from x = 984 and would run to 1048; texels past the
      // screen repeat its last column.
      img.at(c, r) = f.paint(std::min(sx, 1023.5f), sy);
    }
  }
  return img;
}

}  // namespace

std::string overlayFolder(Side side) {
  // Indexed by the enum's value like the style table, so the order must match Side.
  static const char* names[4] = {"Earth Overlay", "Arch Overlay", "BF Overlay", "Lords Overlay"};
  return names[static_cast<int>(side)];
}

std::vector<HudPiece> hudPieces(Side side) {
  Frame f{style(side), side, {}};
  Typeface tiny(Face::SansBold, 8);
  // Positions are the mask's top-left corner in screen pixels, y up. The labels go in before the
  // first cutPiece call, since the pieces read them while being painted.
  auto label = [&](const char* text, float x, float y) { f.labels.push_back({renderLine(tiny, text, 1), {x, y}}); };
  label("HULL", 62, 40);
  label("SHIELD", 251, 40);
  label(side == Side::Vudariian ? "LAUNCHER" : "ENERGY", 440, 40);
  label("WEAPON", 625, 40);
  label("EXPERIENCE", 817, 40);
  std::vector<HudPiece> pieces;
  // The v ranges match the strip height at one texel per pixel: (0.67188 - 0.51172) * 256 is 41
  // rows. Both strips are split at x = 512 into left and right halves.
  pieces.push_back({"top_and_bottom.tga", cutPiece(f, 512, 256,
                                                   {{0, 727, 512, 41, 0, 1, 0.51172f, 0.67188f},
                                                    {512, 727, 512, 41, 0, 1, 0.34375f, 0.5039f},
                                                    {0, 0, 512, 41, 0, 1, 0.83984f, 1.0f},
                                                    {512, 0, 512, 41, 0, 1, 0.67969f, 0.83984f}})});
  pieces.push_back({"left_top.tga", cutPiece(f, 64, 512, {{0, 215, 64, 512, 0, 1, 0, 1}})});
  // The 175 rows from y = 41 reach 216, one row into the upper piece that starts at 215. Both
  // sample the same screen points there, so they hold the same picture.
  pieces.push_back({"left_bottom.tga", cutPiece(f, 64, 256, {{0, 41, 64, 175, 0, 1, 0.31641f, 1}})});
  pieces.push_back({"right_bottom.tga", cutPiece(f, 64, 256, {{984, 41, 64, 175, 0, 1, 0.31641f, 1}})});
  pieces.push_back({"right_top.tga", cutPiece(f, 64, 512, {{984, 215, 64, 512, 0, 1, 0, 1}})});
  // The 94 pixels fill 0.73438 of the 128 texels; columns beyond that keep sampling the screen to
  // the right at the same scale.
  pieces.push_back({"map_bottom.tga", cutPiece(f, 128, 32, {{890, 598, 94, 32, 0, 0.73438f, 0, 1}})});
  pieces.push_back({"map_left.tga", cutPiece(f, 32, 128, {{864, 599, 32, 128, 0, 1, 0, 1}})});
  return pieces;
}

}  // namespace contentgen::art
