/*
 * Answers yes-or-no questions about the current OpenGL context, asking it again on each call; a
 * version or renderer string that is missing counts as a no.
 */
#include "platform/gl_features.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/gl.h"

namespace platform {

bool glVersionAtLeast(int major, int minor) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int haveMajor = 0, haveMinor = 0;
  if (!version || std::sscanf(version, "%d.%d", &haveMajor, &haveMinor) != 2) return false;
  // The minor number matters only when the majors are equal: "4.1" satisfies 3.2, while "3.1" does
  // not.
  return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

bool glExtension(const char* name) { return SDL_GL_ExtensionSupported(name) == SDL_TRUE; }

bool npotTextures() { return glVersionAtLeast(2, 0) || glExtension("GL_ARB_texture_non_power_of_two"); }

bool softwareRasterizer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (std::strstr(renderer, name) != nullptr) return true;
  return false;
}

}  // namespace platform
