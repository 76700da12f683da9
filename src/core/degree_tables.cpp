#include "core/degree_tables.h"

#include <cmath>

float gCosTable[360];
float gSinTable[360];

void buildDegreeTables() {
  for (int degree = 0; degree < 360; ++degree) {
    float radians = float(degree) * 3.14159265358979f / 180.0f;
    gCosTable[degree] = std::cos(radians);
    gSinTable[degree] = std::sin(radians);
  }
}

int degreeIndex(float angle) {
  int index = int(angle) % 360;
  return index < 0 ? index + 360 : index;
}
