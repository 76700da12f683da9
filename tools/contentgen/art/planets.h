#pragma once
// The worlds: surface colour functions over the unit sphere, baked into the equirectangular
// maps the game wraps around its backdrop sphere, and drawn as lit discs in the story art.
#include "art/geometry.h"
#include "art/image.h"

namespace contentgen::art {

enum class World { Earth, Vudariia, Moon, Desert, Spaceport, Spaceport2 };

struct Surface {
  Rgba day;          // the surface in full daylight, clouds included
  float nightLight;  // 0..1 city or station lights visible on the dark side
};
Surface worldSurface(World w, Vec3 dir);
Rgba atmosphereColour(World w);

// Equirectangular map: north at the top row, longitude across; a soft night side spans part
// of the longitudes so the turning body shows a terminator with lights.
Image worldMap(World w, int width, int height);

// A lit disc of the world into a picture (centre, radius in pixels), light direction in
// picture space (x right, y up, z towards the viewer), with an atmosphere rim.
void drawWorldDisc(Image& img, World w, float cx, float cy, float radius, Vec3 light, float spinDegrees);

// Tileable pictures for surfaces: rock for the asteroids, the hexagonal shield field.
Image stoneTexture(int size);
Image shieldTexture(int size);

}  // namespace contentgen::art
