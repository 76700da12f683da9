#pragma once
// The cached OpenGL state layer: every drawing pass states the ten values it needs and only the
// differences reach OpenGL. The cache lives as long as the context and is never reset, so code
// that changes a cached state behind its back must undo the change itself.
#include "platform/gl.h"

// A drawing pass's state. Presets name only what differs from everything off with normal alpha
// blending factors and counter-clockwise front faces.
struct RenderState {
  bool lighting = false;
  bool blending = false;
  bool texturing = false;
  bool fog = false;
  bool depthTest = false;
  bool depthWrite = false;
  GLenum blendSrc = GL_SRC_ALPHA;
  GLenum blendDst = GL_ONE_MINUS_SRC_ALPHA;
  bool cullFace = false;
  GLenum frontFace = GL_CCW;
};

// The presets that several subsystems share.
// Start-up: lit, additive, depth-tested, back faces culled.
inline constexpr RenderState kStartUpState{
    .lighting = true, .blending = true, .texturing = true, .depthTest = true, .blendDst = GL_ONE, .cullFace = true};
// Flat shapes and pictures over the scene: alpha-blended, no depth work.
inline constexpr RenderState kBlendedShapeState{.blending = true};
inline constexpr RenderState kBlendedPictureState{.blending = true, .texturing = true};
// Opaque pictures that replace what lies beneath them (the sky, the briefing's background).
inline constexpr RenderState kOpaquePictureState{.texturing = true};
// Additive sprites over the scene, and glows that are hidden behind nearer geometry.
inline constexpr RenderState kAdditivePictureState{.blending = true, .texturing = true, .blendDst = GL_ONE};
inline constexpr RenderState kDepthTestedGlowState{
    .blending = true, .texturing = true, .depthTest = true, .blendDst = GL_ONE};
// Pictures that also write depth (pointers, launchers), and unlit depth-tested pictures.
inline constexpr RenderState kPictureWritingDepthState{.blending = true, .texturing = true, .depthWrite = true};
inline constexpr RenderState kUnlitDepthState{
    .blending = true, .texturing = true, .depthTest = true, .depthWrite = true};
// Fogged text in the play scene, clockwise front faces culled.
inline constexpr RenderState kFoggedTextState{
    .blending = true, .texturing = true, .fog = true, .cullFace = true, .frontFace = GL_CW};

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
