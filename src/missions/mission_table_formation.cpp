// Where the ships of a group stand: rows, rings, spirals, scattered fields and lanes, all
// computed without random numbers so that a level always opens the same way.
#include <algorithm>
#include <cmath>

#include "core/degree_tables.h"
#include "missions/mission_table_rows.h"

namespace {

constexpr float kGoldenAngle = 137.5f;        // degrees between neighbours of a sunflower field
constexpr float kGoldenFraction = 0.618034f;  // spreads a lane's ships across its width

// The point at distance radius along heading degrees from (x, y), by the degree tables.
Vec2 along(float x, float y, float heading, float radius) {
  const int index = degreeIndex(heading);
  return {x - gSinTable[index] * radius, y + gCosTable[index] * radius};
}

Vec2 gridPoint(const Formation& f, int k) {
  const int columns = std::max(1, int(f.a));
  const float column = float(k % columns) - float(columns - 1) / 2.0f;
  return {f.x + column * f.b, f.y - float(k / columns) * f.b};
}

Vec2 lanePoint(const Formation& f, int k, int count) {
  const float length = std::sqrt(f.a * f.a + f.b * f.b);
  const float t = (float(k) + 0.5f) / float(count);
  const float spread = float(k) * kGoldenFraction;
  const float across = (spread - std::floor(spread) - 0.5f) * f.c;
  const float sideX = length > 0 ? -f.b / length : 0.0f;
  const float sideY = length > 0 ? f.a / length : 0.0f;
  return {f.x + t * f.a + across * sideX, f.y + t * f.b + across * sideY};
}

}  // namespace

Vec2 formationPoint(const Formation& f, int k, int count) {
  switch (f.shape) {
    case Shape::Line: return {f.x + float(k) * f.a, f.y + float(k) * f.b};
    case Shape::Ring: return along(f.x, f.y, f.c + 360.0f * float(k) / float(std::max(count, 1)), f.a);
    case Shape::Grid: return gridPoint(f, k);
    case Shape::Spiral: return along(f.x, f.y, f.c * float(k), f.a + f.b * float(k));
    case Shape::Field: return along(f.x, f.y, kGoldenAngle * float(k), f.a + f.b * std::sqrt(float(k)));
    case Shape::Lane: return lanePoint(f, k, count);
    case Shape::Points: return std::size_t(k) < f.points.size() ? f.points[std::size_t(k)] : Vec2(f.x, f.y);
  }
  return {f.x, f.y};
}
