#pragma once
// Cosine and sine of every whole degree 0..359, in single precision. Whole-degree headings are
// turned into directions through these tables everywhere, so every caller rounds alike.
extern float gCosTable[360];
extern float gSinTable[360];

void buildDegreeTables();
// Table index of an angle in degrees: truncated to an integer and wrapped into 0..359.
int degreeIndex(float angle);
