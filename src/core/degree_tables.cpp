/*
 * Builds the tables, which hold zeros until buildDegreeTables has run.
 */
#include "core/degree_tables.h"

#include "core/stable_math.h"

float gCosTable[360];
float gSinTable[360];

void buildDegreeTables() {
  for (int degree = 0; degree < 360; ++degree) {
    float radians = float(degree) * 3.14159265358979f / 180.0f;
    gCosTable[degree] = float(stableCos(radians));
    gSinTable[degree] = float(stableSin(radians));
  }
}

int degreeIndex(float angle) {
  // The remainder keeps its sign: -30.7 truncates to -30, which becomes 330.
  int index = int(angle) % 360;
  return index < 0 ? index + 360 : index;
}
