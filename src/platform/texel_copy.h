#pragma once
// Copies a texture's texels into the window unchanged (no filtering, colour or blending), through
// a framebuffer object (OpenGL 3.0 or ARB_framebuffer_object). A software renderer copies them as
// memory where the texture holds the window's own kind of texel (BGRA) laid out as the window's
// rows are (top row first, so last row first in the texture): far cheaper than drawing them.
#include <span>

namespace platform {

struct TexelCopy {
  int sourceX = 0, sourceY = 0;  // the lower left texel of the rectangle
  int width = 0, height = 0;
  int windowX = 0, windowY = 0;  // the lower left window pixel it covers, counted from the bottom left
};

// Whether the current context can copy texels into the window.
bool texelCopyAvailable();
// Copies rectangles of the 2D texture into the window upside down: the texture's row
// sourceY + height - 1 - k lands on window row windowY + k. The window must be the draw
// framebuffer and the scissor test off.
void copyTexelsUpsideDown(unsigned texture, std::span<const TexelCopy> copies);
// Deletes the framebuffer object the copies read through; called while the context is current.
void releaseTexelCopy();

}  // namespace platform
