/*
 * Remembers the state last sent to OpenGL and skips calls that would change nothing.
 * initRenderState has to run first, because it sends every value unconditionally and so makes the
 * cache true; setRenderState and the blend and depth-write helpers then compare against that cache
 * and update it with each change they send. Texture binding has a separate one-name cache. Lights,
 * fog and the overlay matrices are not cached and go straight to OpenGL.
 */
#include "core/render_state.h"

namespace {

RenderState gCache{};
// 0 is also the binding of a new context. A texture bound by a direct glBindTexture call would
// leave this out of step, and a later bindTexture could then be skipped wrongly.
GLuint gBoundTexture = 0;

void setCapability(GLenum capability, bool on) {
  if (on) glEnable(capability);
  else glDisable(capability);
}

void sendLighting(bool on) {
  // Turning lighting off leaves light 0 enabled, so turning it on again is one change.
  if (on) {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
  } else {
    glDisable(GL_LIGHTING);
  }
}

void sendDepthTest(bool on) {
  // The depth function is not cached, so it is stated again whenever the test comes on.
  if (on) glDepthFunc(GL_LEQUAL);
  setCapability(GL_DEPTH_TEST, on);
}

}  // namespace

void initRenderState(const RenderState& state) {
  gCache = state;
  glShadeModel(GL_SMOOTH);
  glClearDepth(1.0);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_NORMALIZE);
  // Has to come before the glDepthMask call below: glClear leaves the depth buffer alone while
  // depth writes are off.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const GLfloat light[4] = {0.9f, 0.9f, 0.9f, 1.0f};
  // The fourth component 0 makes this a directional light, shining from the direction (3, 10, 10).
  const GLfloat position[4] = {3.0f, 10.0f, 10.0f, 0.0f};
  setLightColours(GL_LIGHT0, light, light, light);
  setLightPosition(GL_LIGHT0, position);

  sendLighting(state.lighting);
  setCapability(GL_BLEND, state.blending);
  setCapability(GL_TEXTURE_2D, state.texturing);
  setCapability(GL_FOG, state.fog);
  setCapability(GL_DEPTH_TEST, state.depthTest);
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  glBlendFunc(state.blendSrc, state.blendDst);
  setCapability(GL_CULL_FACE, state.cullFace);
  glFrontFace(state.frontFace);
  glCullFace(GL_BACK);
}

// Each assignment inside a call updates the cache and passes on the new value. Going from
// kBlendedShapeState to kBlendedPictureState, for example, differs only in texturing and costs a
// single glEnable.
void setRenderState(const RenderState& state) {
  if (state.lighting != gCache.lighting) sendLighting(gCache.lighting = state.lighting);
  if (state.blending != gCache.blending) setCapability(GL_BLEND, gCache.blending = state.blending);
  // One call carries both factors, so a change in either sends both.
  if (state.blendSrc != gCache.blendSrc || state.blendDst != gCache.blendDst) {
    gCache.blendSrc = state.blendSrc;
    gCache.blendDst = state.blendDst;
    glBlendFunc(state.blendSrc, state.blendDst);
  }
  if (state.texturing != gCache.texturing) setCapability(GL_TEXTURE_2D, gCache.texturing = state.texturing);
  if (state.fog != gCache.fog) setCapability(GL_FOG, gCache.fog = state.fog);
  if (state.depthTest != gCache.depthTest) sendDepthTest(gCache.depthTest = state.depthTest);
  if (state.depthWrite != gCache.depthWrite) glDepthMask((gCache.depthWrite = state.depthWrite) ? GL_TRUE : GL_FALSE);
  if (state.cullFace != gCache.cullFace) setCapability(GL_CULL_FACE, gCache.cullFace = state.cullFace);
  if (state.frontFace != gCache.frontFace) glFrontFace(gCache.frontFace = state.frontFace);
}

const RenderState& cachedRenderState() { return gCache; }

void bindTexture(GLuint name) {
  if (name == gBoundTexture) return;
  gBoundTexture = name;
  glBindTexture(GL_TEXTURE_2D, name);
}

// Touches only blending and its factors. The change stays in the cache, so the next setRenderState
// call sees it and corrects it if its own state differs.
void enableBlend(GLenum src, GLenum dst) {
  if (!gCache.blending) setCapability(GL_BLEND, gCache.blending = true);
  if (src != gCache.blendSrc || dst != gCache.blendDst) {
    gCache.blendSrc = src;
    gCache.blendDst = dst;
    glBlendFunc(src, dst);
  }
}

// The factors stay cached, as OpenGL keeps them too; enabling again with the same pair sends only
// the glEnable.
void disableBlend() {
  if (gCache.blending) setCapability(GL_BLEND, gCache.blending = false);
}

void enableDepthWrite() {
  if (!gCache.depthWrite) glDepthMask(gCache.depthWrite = true);
}

void setLightColours(GLenum light, const GLfloat ambient[4], const GLfloat diffuse[4], const GLfloat specular[4]) {
  glLightfv(light, GL_AMBIENT, ambient);
  glLightfv(light, GL_DIFFUSE, diffuse);
  glLightfv(light, GL_SPECULAR, specular);
}

// OpenGL transforms the position by the modelview matrix current at this call, so the matrix has
// to be set up beforehand.
void setLightPosition(GLenum light, const GLfloat position[4]) { glLightfv(light, GL_POSITION, position); }

void setFog(GLint mode, const GLfloat colour[4], GLfloat start, GLfloat end, GLfloat density) {
  glFogi(GL_FOG_MODE, mode);
  glFogfv(GL_FOG_COLOR, colour);
  glHint(GL_FOG_HINT, GL_NICEST);
  // Density matters only to the exponential modes, start and end only to GL_LINEAR; all are sent
  // whatever the mode.
  glFogf(GL_FOG_DENSITY, density);
  glFogf(GL_FOG_START, start);
  glFogf(GL_FOG_END, end);
}

void enterOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, 1024, 0, 768, -1, 500);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

// Pops what enterOverlay pushed on both stacks and, like it, ends with the modelview matrix
// selected.
void leaveOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
