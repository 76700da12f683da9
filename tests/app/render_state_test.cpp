/*
 * Compares the render-state cache with what OpenGL itself reports. initRenderState gives both a
 * known start, setRenderState and the single-state calls then send only differences, and glGet or
 * glIsEnabled shows what arrived. Calling OpenGL directly leaves the cache unaware, which is how a
 * skipped call becomes visible. The last test checks the overlay's coordinates and its matrix
 * stack.
 */
#include <gtest/gtest.h>

#include "core/render_state.h"
#include "support/gl_environment.h"

namespace {

class RenderStateCache : public GlTest {};
class OverlaySpace : public GlTest {};

// The cache's promise is that it sends nothing for unchanged values. To see that, state is
// changed behind its back: a call that reached OpenGL would undo the change.
TEST_F(RenderStateCache, UnchangedValuesSendNothing) {
  initRenderState(kStartUpState);
  glDisable(GL_BLEND);
  glEnable(GL_FOG);
  glBlendFunc(GL_ONE, GL_ZERO);
  // The cache already holds these values, so the direct changes above must survive this call.
  setRenderState(kStartUpState);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  GLint src = 0;
  glGetIntegerv(GL_BLEND_SRC, &src);
  EXPECT_EQ(src, GL_ONE);
}

TEST_F(RenderStateCache, ChangedValuesAreSentAndCached) {
  initRenderState(kStartUpState);
  // A copy of the start-up state, so that the fields set below are the ones that can differ.
  RenderState overlay = kStartUpState;
  overlay.blendDst = GL_ONE_MINUS_SRC_ALPHA;
  overlay.depthTest = false;
  overlay.depthWrite = true;
  overlay.frontFace = GL_CW;
  setRenderState(overlay);
  GLint dst = 0, front = 0;
  GLboolean depthMask = GL_FALSE;
  glGetIntegerv(GL_BLEND_DST, &dst);
  glGetIntegerv(GL_FRONT_FACE, &front);
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(front, GL_CW);
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(depthMask);
  // The cache must take over the new value as well, or the next comparison would be made against
  // an old one.
  EXPECT_EQ(cachedRenderState().blendDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
}

// Switching lighting off leaves GL_LIGHT0 enabled. It has no effect while GL_LIGHTING is off, and
// switching back needs no second call.
TEST_F(RenderStateCache, LightingOffLeavesLightZeroOnSoLightingOnIsOneChange) {
  initRenderState(kStartUpState);
  RenderState unlit = kStartUpState;
  unlit.lighting = false;
  setRenderState(unlit);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  setRenderState(kStartUpState);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(RenderStateCache, DepthTestOnAlsoSelectsLessOrEqual) {
  RenderState noDepth = kStartUpState;
  noDepth.depthTest = false;
  // Starting with the depth test off makes the later switch a real change; otherwise the cache
  // would send nothing.
  initRenderState(noDepth);
  // A wrong comparison set by hand, which only an explicit glDepthFunc call can turn into
  // GL_LEQUAL.
  glDepthFunc(GL_ALWAYS);
  setRenderState(kStartUpState);
  GLint func = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  EXPECT_EQ(func, GL_LEQUAL);
}

TEST_F(RenderStateCache, BindingTheBoundTextureAgainSendsNothing) {
  GLuint names[2];
  glGenTextures(2, names);
  bindTexture(names[0]);
  glBindTexture(GL_TEXTURE_2D, names[1]);  // behind the cache's back
  // The cache still holds names[0], so this bind is skipped and names[1] stays bound in OpenGL.
  bindTexture(names[0]);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(GLuint(bound), names[1]);
  // Zero differs from the cached name and is sent. It also clears the cache before the textures
  // are deleted: OpenGL may hand out the same name again, and a stale entry would then suppress a
  // bind that is needed.
  bindTexture(0);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  glDeleteTextures(2, names);
}

TEST_F(RenderStateCache, SingleStateOperationsFollowTheCache) {
  initRenderState(kStartUpState);
  disableBlend();
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // Turning blending on also sets its factors, and both must reach the cache for later
  // comparisons.
  enableBlend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(cachedRenderState().blendDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
  enableDepthWrite();
  GLboolean depthMask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
  EXPECT_TRUE(depthMask);
}

TEST_F(OverlaySpace, MapsTheCornersOfTheScreen) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  enterOverlay();
  GLdouble model[16], projection[16];
  // With a viewport of 1024 by 768 one overlay unit is one pixel, so the corner (1024, 768) must
  // project to itself, whatever the real window size.
  GLint viewport[4] = {0, 0, 1024, 768};
  glGetDoublev(GL_MODELVIEW_MATRIX, model);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  GLdouble wx, wy, wz;
  gluProject(1024, 768, 0, model, projection, viewport, &wx, &wy, &wz);
  EXPECT_NEAR(wx, 1024, 1e-3);
  EXPECT_NEAR(wy, 768, 1e-3);
  leaveOverlay();
  GLint depth = 0;
  // A depth of 1 is the bottom of the stack: leaveOverlay has popped the projection that
  // enterOverlay pushed.
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
}

}  // namespace
