/*
 * Passes colours to OpenGL, scaled by the fade level in gFade unless the unfaded call is used.
 */
#include "core/colour.h"

#include "core/fade.h"
#include "platform/gl.h"

void setColor(float r, float g, float b, float a) {
  const float level = gFade.level;
  glColor4f(r * level, g * level, b * level, a);
}

void setColorUnfaded(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

// The colour is stored unscaled, so repeated fades never compound: 0.8 at level 0.5 clears with
// 0.4 while 0.8 stays remembered.
void setClearColor(float r, float g, float b, float a) {
  gFade.clearRed = r;
  gFade.clearGreen = g;
  gFade.clearBlue = b;
  const float level = gFade.level;
  glClearColor(r * level, g * level, b * level, a);
}

void applyStoredClearColor() {
  const float level = gFade.level;
  glClearColor(gFade.clearRed * level, gFade.clearGreen * level, gFade.clearBlue * level, 0.0f);
}
