#pragma once
// The fixed material presets 1..21 and the setter that sends them scaled by the screen fade.
#include "platform/gl.h"

struct MaterialPreset {
  float ambient[4];
  float diffuse[4];
  float specular[4];
  float shininess;
};

constexpr int MaterialPresetCount = 21;

// Preset n (1..21), or nullptr for any other number.
const MaterialPreset* materialPreset(int n);

// Sends preset n for the given face(s) with its colours scaled by the fade level. Skipped when
// n was the last material applied and the level is exactly 1; numbers outside 1..21 send
// nothing. Either way n becomes the last material, so 0 makes the next preset be sent again.
void setMaterial(int n, GLenum face);
