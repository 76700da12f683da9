#pragma once
// The cached OpenGL state layer: every drawing pass states the ten values it needs and only the
// differences reach OpenGL. The cache lives as long as the context and is never reset, so code
// that changes a cached state behind its back must undo the change itself.
#include "platform/gl.h"

struct RenderState {
  bool lighting;
  bool blending;
  bool texturing;
  bool fog;
  bool depthTest;
  bool depthWrite;
  GLenum blendSrc;
  GLenum blendDst;
  bool cullFace;
  GLenum frontFace;
};

// The first, unconditional setting of every cached state plus the fixed initial GL state.
void initRenderState(const RenderState& state);
// Sends only what differs from the cache.
void setRenderState(const RenderState& state);
const RenderState& cachedRenderState();

void bindTexture(GLuint name);
void enableBlend(GLenum src, GLenum dst);
void disableBlend();
void enableDepthWrite();

void setLightColours(GLenum light, const GLfloat ambient[4], const GLfloat diffuse[4], const GLfloat specular[4]);
void setLightPosition(GLenum light, const GLfloat position[4]);
void setFog(GLint mode, const GLfloat colour[4], GLfloat start, GLfloat end, GLfloat density);

// The 1024x768 overlay space, origin bottom-left. Calls are paired.
void enterOverlay();
void leaveOverlay();
