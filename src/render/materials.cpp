/*
 * Holds a constant table of lighting presets and sends one of them to OpenGL, dimmed by the screen
 * fade. setMaterial looks the preset up through materialPreset, passes its three colours through
 * sendFaded and remembers the number in gFade.lastMaterial. That memory lets a repeat at full
 * level cost no GL calls.
 */
#include "render/materials.h"

#include "core/fade.h"

namespace {

// Preset 4 carries 10.3 in its diffuse alpha; OpenGL clamps the lit colour, so it lights as 1.
constexpr MaterialPreset Presets[MaterialPresetCount] = {
    {{0.329412f, 0.223529f, 0.027451f, 1},
     {0.780392f, 0.568627f, 0.113725f, 1},
     {0.992157f, 0.941176f, 0.807843f, 1},
     27.8974f},
    {{0.2125f, 0.1275f, 0.054f, 1}, {0.714f, 0.4284f, 0.18144f, 1}, {0.393548f, 0.271906f, 0.166721f, 1}, 25.6f},
    {{0.25f, 0.148f, 0.06475f, 1}, {0.4f, 0.2368f, 0.1036f, 1}, {0.774597f, 0.458561f, 0.200621f, 1}, 76.8f},
    {{0.25f, 0.25f, 0.25f, 0.3f}, {0.4f, 0.4f, 0.4f, 10.3f}, {0.774597f, 0.774597f, 0.774597f, 0.3f}, 76.8f},
    {{0.19125f, 0.0735f, 0.0225f, 1}, {0.7038f, 0.27048f, 0.0828f, 1}, {0.256777f, 0.137622f, 0.086014f, 1}, 12.8f},
    {{0.2295f, 0.08825f, 0.0275f, 1}, {0.5508f, 0.2118f, 0.066f, 1}, {0.580594f, 0.223257f, 0.0695701f, 1}, 51.2f},
    {{0.24725f, 0.1995f, 0.0745f, 1}, {0.75164f, 0.60648f, 0.22648f, 1}, {0.628281f, 0.555802f, 0.366065f, 1}, 51.2f},
    {{0.24725f, 0.2245f, 0.0645f, 1}, {0.34615f, 0.3143f, 0.0903f, 1}, {0.797357f, 0.723991f, 0.208006f, 1}, 83.2f},
    {{0.105882f, 0.058824f, 0.113725f, 1},
     {0.427451f, 0.470588f, 0.541176f, 1},
     {0.333333f, 0.333333f, 0.521569f, 1},
     9.84615f},
    {{0.19225f, 0.19225f, 0.19225f, 1}, {0.50754f, 0.50754f, 0.50754f, 1}, {0.508273f, 0.508273f, 0.508273f, 1}, 51.2f},
    {{0.23125f, 0.23125f, 0.23125f, 1}, {0.2775f, 0.2775f, 0.2775f, 1}, {0.773911f, 0.773911f, 0.773911f, 1}, 89.6f},
    {{0.0215f, 0.1745f, 0.0215f, 0.55f},
     {0.07568f, 0.61424f, 0.07568f, 0.55f},
     {0.633f, 0.727811f, 0.633f, 0.55f},
     76.8f},
    {{0.135f, 0.2225f, 0.1575f, 0.95f}, {0.54f, 0.89f, 0.63f, 0.95f}, {0.316228f, 0.316228f, 0.316228f, 0.95f}, 12.8f},
    {{0.05375f, 0.05f, 0.06625f, 0.82f},
     {0.18275f, 0.17f, 0.22525f, 0.82f},
     {0.332741f, 0.328634f, 0.346435f, 0.82f},
     38.4f},
    {{0.25f, 0.20725f, 0.20725f, 0.922f},
     {1, 0.829f, 0.829f, 0.922f},
     {0.296648f, 0.296648f, 0.296648f, 0.922f},
     11.264f},
    {{0.1745f, 0.01175f, 0.01175f, 0.55f},
     {0.61424f, 0.04136f, 0.04136f, 0.55f},
     {0.727811f, 0.626959f, 0.626959f, 0.55f},
     76.8f},
    {{0.1f, 0.18725f, 0.1745f, 0.8f},
     {0.396f, 0.74151f, 0.69102f, 0.8f},
     {0.297254f, 0.30829f, 0.306678f, 0.8f},
     12.8f},
    {{0, 0, 0, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.5f, 0.5f, 0.5f, 1}, 32},
    {{0.02f, 0.02f, 0.02f, 1}, {0.01f, 0.01f, 0.01f, 1}, {0.4f, 0.4f, 0.4f, 1}, 10},
    {{0.4f, 0.4f, 0.4f, 1}, {0.75f, 0.75f, 0.75f, 1}, {0.75f, 0.75f, 0.75f, 1}, 90},
    {{0.3f, 0.3f, 0.3f, 1}, {0.7f, 0.7f, 0.7f, 1}, {0.7f, 0.7f, 0.7f, 1}, 9.84615f},
};

// Alpha is left out of the scaling, so a fade darkens a material without changing its opacity: at
// level 0.5 the diffuse red of preset 1 goes from 0.780392 to 0.390196 while its alpha stays 1.
void sendFaded(GLenum face, GLenum parameter, const float colour[4], float level) {
  const float faded[4] = {colour[0] * level, colour[1] * level, colour[2] * level, colour[3]};
  glMaterialfv(face, parameter, level == 1.0f ? colour : faded);
}

}  // namespace

const MaterialPreset* materialPreset(int n) {
  // Presets count from 1 and the array from 0: 1 gives Presets[0], 21 gives Presets[20]. The
  // pointer leads into the constant table, so callers neither free it nor see it expire.
  if (n < 1 || n > MaterialPresetCount) return nullptr;
  return &Presets[n - 1];
}

void setMaterial(int n, GLenum face) {
  const float level = gFade.level;
  // Has to be worked out before lastMaterial is overwritten below; afterwards n would match itself
  // and nothing would be sent at full level. At any other level the preset is sent again on each
  // call, since the level may have moved in between.
  const bool alreadySent = n == gFade.lastMaterial && level == 1.0f;
  gFade.lastMaterial = n;
  const MaterialPreset* preset = materialPreset(n);
  if (alreadySent || preset == nullptr) return;
  sendFaded(face, GL_AMBIENT, preset->ambient, level);
  sendFaded(face, GL_DIFFUSE, preset->diffuse, level);
  sendFaded(face, GL_SPECULAR, preset->specular, level);
  // Shininess is an exponent, not a colour, so the fade does not scale it.
  glMaterialf(face, GL_SHININESS, preset->shininess);
}
