/*
 * Composes the story scenes from back to front: a tiled nebula, then world discs where the scene
 * has them, then streaks or light, then ships and blasts. storyPicture picks the scene and
 * supplies its size, positions, colours and seeds. fleet scatters ships, a ship is two triangles
 * and two glows, and fillTriangle smooths the edges. The painters draw over what is already there,
 * so the order of calls within a scene decides what covers what.
 */
#include "art/story.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "art/noise.h"
#include "art/planets.h"
#include "art/space.h"

namespace contentgen::art {

namespace {

// A filled triangle with 4x4 supersampled edges.
void fillTriangle(Image& img, float ax, float ay, float bx, float by, float cx, float cy, Rgba c) {
  // The bounding box is rounded outwards so that partly covered border pixels are visited too.
  const int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx}))),
            x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
  const int y0 = static_cast<int>(std::floor(std::min({ay, by, cy}))),
            y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
  auto edge = [](float px, float py, float qx, float qy, float x, float y) {
    return (qx - px) * (y - py) - (qy - py) * (x - px);
  };
  // Twice the signed area, with a sign that depends on the winding. Dividing the edge values by it
  // makes them positive inside for either corner order, and the early return keeps a collapsed
  // triangle from dividing by zero.
  const float area = edge(ax, ay, bx, by, cx, cy);
  if (std::fabs(area) < 1e-4f) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int s = 0; s < 16; ++s) {
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions. If 4 of the 16
        // fall inside, the pixel is blended with a quarter of the colour's alpha.
        const float sx = x + (s % 4 + 0.5f) / 4, sy = y + (s / 4 + 0.5f) / 4;
        const float w0 = edge(bx, by, cx, cy, sx, sy) / area, w1 = edge(cx, cy, ax, ay, sx, sy) / area,
                    w2 = edge(ax, ay, bx, by, sx, sy) / area;
        if (w0 >= 0 && w1 >= 0 && w2 >= 0) ++hits;
      }
      if (hits) blendOver(img, x, y, {c.r, c.g, c.b, c.a * hits / 16.0f});
    }
}

// A small ship seen from afar: a dart with a lit edge and an engine glow behind it.
void ship(Image& img, float x, float y, float size, float angle, Rgba hull, Rgba engine) {
  const float c = std::cos(angle), s = std::sin(angle);
  // In ship coordinates the nose points to +y; picture rows grow downwards, hence the minus. Angle
  // 0 points up and a positive angle turns left: at 1.5 the nose lies about (-1.0, -0.07) times
  // size from the centre.
  auto pt = [&](float fx, float fy) {
    return std::array<float, 2>{x + (fx * c - fy * s) * size, y - (fx * s + fy * c) * size};
  };
  const auto nose = pt(0, 1), left = pt(-0.6f, -0.7f), right = pt(0.6f, -0.7f), notch = pt(0, -0.4f),
             tail = pt(0, -0.75f);
  fillTriangle(img, nose[0], nose[1], left[0], left[1], notch[0], notch[1], scaled(hull, 0.55f));
  fillTriangle(img, nose[0], nose[1], notch[0], notch[1], right[0], right[1], hull);
  addGlow(img, tail[0], tail[1], size * 0.35f, {engine.r, engine.g, engine.b, 0.9f});
  addGlow(img, tail[0], tail[1], size * 0.9f, {engine.r, engine.g, engine.b, 0.25f});
}

void fleet(Image& img, uint32_t seed, int count, float cx, float cy, float spread, float size, float angle, Rgba hull,
           Rgba engine) {
  Random rnd(seed);
  for (int i = 0; i < count; ++i) {
    // Depth scales both size and hull brightness, so a ship at 0.5 is half as large and half as
    // bright. The engine colour is not dimmed.
    const float depth = rnd.range(0.5f, 1.0f);
    ship(img, cx + rnd.range(-spread, spread), cy + rnd.range(-spread, spread) * 0.5f, size * depth,
         angle + rnd.range(-0.05f, 0.05f), scaled(hull, depth), engine);
  }
}

void explosion(Image& img, float x, float y, float r) {
  // The widest and faintest glow goes first and the small white core last.
  addGlow(img, x, y, r * 1.6f, {1.0f, 0.45f, 0.1f, 0.45f});
  addGlow(img, x, y, r * 0.8f, {1.0f, 0.8f, 0.4f, 0.8f});
  addGlow(img, x, y, r * 0.3f, {1, 1, 1, 1});
}

Image spaceBackground(int w, int h, int palette) {
  const int size = 256;  // tiled: story pictures are small
  // The nebula wraps seamlessly, so repeating it by modulo shows no joins; a 512 pixel wide scene
  // holds two copies side by side.
  Image sky = nebulaSky(size, skyPalette(palette));
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.at(x, y) = sky.at(x % size, y % size);
  return out;
}

}  // namespace

Image storyPicture(int index) {
  switch (index) {
    case 1: {  // The home world and its fleet setting out.
      Image img = spaceBackground(512, 350, 1);
      drawWorldDisc(img, World::Earth, 370, 330, 230, {-0.7f, 0.5f, 0.5f}, 40);
      drawWorldDisc(img, World::Moon, 90, 80, 28, {-0.7f, 0.5f, 0.5f}, 10);
      fleet(img, 11, 9, 190, 170, 90, 12, 0.5f, rgb(0.75f, 0.8f, 0.9f), rgb(0.4f, 0.7f, 1.0f));
      return img;
    }
    case 2: {  // Fleets clash in an ember nebula.
      Image img = spaceBackground(412, 320, 3);
      Random rnd(21);
      for (int i = 0; i < 14; ++i) {
        const float x0 = rnd.range(40, 200), y0 = rnd.range(60, 280), x1 = rnd.range(220, 380), y1 = rnd.range(40, 280);
        const bool green = i % 2;
        // A streak covers the first 30% of its path: from x0 = 100 towards x1 = 300 it ends at
        // 160.
        drawLine(img, x0, y0, x0 + (x1 - x0) * 0.3f, y0 + (y1 - y0) * 0.3f, 2,
                 green ? Rgba{0.4f, 1, 0.5f, 0.9f} : Rgba{1, 0.4f, 0.3f, 0.9f});
      }
      // The angles make the fleets face each other: -1.3 turns this one to the right, 1.5 turns
      // the next to the left.
      fleet(img, 23, 7, 110, 170, 70, 14, -1.3f, rgb(0.3f, 0.7f, 0.4f), rgb(0.4f, 1.0f, 0.8f));
      fleet(img, 29, 7, 310, 150, 70, 14, 1.5f, rgb(0.8f, 0.3f, 0.2f), rgb(1.0f, 0.6f, 0.2f));
      explosion(img, 200, 140, 18);
      explosion(img, 250, 210, 10);
      explosion(img, 160, 90, 7);
      return img;
    }
    case 3: {  // The spaceport above a red world.
      Image img = spaceBackground(512, 160, 6);
      drawWorldDisc(img, World::Desert, 256, 900, 800, {0.2f, 0.9f, 0.4f}, 0);
      drawWorldDisc(img, World::Spaceport, 380, 60, 42, {-0.5f, 0.6f, 0.6f}, 30);
      fleet(img, 31, 5, 180, 70, 60, 7, 1.2f, rgb(0.7f, 0.75f, 0.8f), rgb(0.5f, 0.8f, 1.0f));
      return img;
    }
    case 4: {  // Vudariia, green and violet.
      Image img = spaceBackground(256, 256, 2);
      drawWorldDisc(img, World::Vudariia, 128, 140, 95, {-0.6f, 0.6f, 0.5f}, 120);
      drawWorldDisc(img, World::Moon, 215, 40, 16, {-0.6f, 0.6f, 0.5f}, 0);
      return img;
    }
    case 5: {  // The Lords' swarm crosses a red dusk.
      Image img = spaceBackground(350, 264, 3);
      drawWorldDisc(img, World::Desert, 60, 250, 120, {0.7f, 0.6f, 0.4f}, 200);
      fleet(img, 51, 22, 220, 120, 110, 9, -0.8f, rgb(0.75f, 0.25f, 0.15f), rgb(1.0f, 0.55f, 0.15f));
      return img;
    }
    // Index 6 lands here, and so does any other value outside 1..5.
    default: {  // Dawn over Earth: the war is won or lost here.
      Image img = spaceBackground(512, 256, 4);
      // Centre row 1050 less radius 900 puts the top of the globe at row 150, the row where the
      // sun glows and the flare are drawn.
      drawWorldDisc(img, World::Earth, 256, 1050, 900, {0.35f, 0.9f, 0.25f}, 75);
      addGlow(img, 330, 150, 30, {1.0f, 0.9f, 0.7f, 1.0f});
      addGlow(img, 330, 150, 90, {1.0f, 0.7f, 0.4f, 0.35f});
      // The flare spans columns 150 to 510, inside the 512 pixel picture. Dividing by 181 instead
      // of 180 leaves the end pixels just above zero.
      for (int k = -180; k <= 180; ++k)
        addLight(img, 330 + k, 150, {1.0f, 0.85f, 0.6f, 0.6f * (1 - static_cast<float>(std::abs(k)) / 181.0f)});
      fleet(img, 61, 8, 170, 80, 80, 9, 0.3f, rgb(0.8f, 0.85f, 0.95f), rgb(0.4f, 0.7f, 1.0f));
      return img;
    }
  }
}

}  // namespace contentgen::art
