#include "platform/texel_copy.h"

#include <SDL.h>

#include "platform/gl.h"
#include "platform/gl_features.h"

namespace platform {
namespace {

// Framebuffer objects are OpenGL 3.0 (ARB_framebuffer_object): their entry points are fetched
// from the driver.
struct CopyApi {
  bool probed = false;
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  GLuint readFramebuffer = 0;  // made on the first copy
};

CopyApi gCopy;

template <typename Fn>
Fn entryPoint(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

CopyApi& copyApi() {
  CopyApi& api = gCopy;
  if (api.probed) return api;
  api.probed = true;
  if (!glVersionAtLeast(3, 0) && !glExtension("GL_ARB_framebuffer_object")) return api;
  api.genFramebuffers = entryPoint<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers");
  api.deleteFramebuffers = entryPoint<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers");
  api.bindFramebuffer = entryPoint<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer");
  api.framebufferTexture2D = entryPoint<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D");
  api.blitFramebuffer = entryPoint<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer");
  if (!api.genFramebuffers || !api.deleteFramebuffers || !api.bindFramebuffer || !api.framebufferTexture2D ||
      !api.blitFramebuffer)
    api = CopyApi{.probed = true};
  return api;
}

}  // namespace

bool texelCopyAvailable() { return copyApi().blitFramebuffer != nullptr; }

void copyTexelsUpsideDown(unsigned texture, std::span<const TexelCopy> copies) {
  CopyApi& api = copyApi();
  if (!api.blitFramebuffer) return;
  if (api.readFramebuffer == 0) api.genFramebuffers(1, &api.readFramebuffer);
  api.bindFramebuffer(GL_READ_FRAMEBUFFER, api.readFramebuffer);
  api.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  for (const TexelCopy& c : copies) {
    // The source rectangle named top to bottom turns it upside down.
    api.blitFramebuffer(c.sourceX, c.sourceY + c.height, c.sourceX + c.width, c.sourceY, c.windowX, c.windowY,
                        c.windowX + c.width, c.windowY + c.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Detached at once: the texture may be deleted, and its name given to another, before the next copy.
  api.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  api.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void releaseTexelCopy() {
  CopyApi& api = gCopy;
  if (api.readFramebuffer != 0) api.deleteFramebuffers(1, &api.readFramebuffer);
  api = CopyApi{};
}

}  // namespace platform
