#include <SDL.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/data_files.h"
#include "platform/display.h"
#include "platform/frame_fence.h"
#include "platform/gl.h"
#include "platform/message_box.h"
#include "platform/sdl_window.h"
#include "platform/texel_copy.h"
#include "platform/window_system.h"

namespace platform {
namespace {

SDL_Window* gWindow = nullptr;
SDL_GLContext gContext = nullptr;
bool gHeadless = false;
bool gLibraryHeld = false;
int gWindowedWidth = 1024;  // the window's size to return to when it leaves the full screen
int gWindowedHeight = 768;

std::uint32_t gHeadlessFlags = 0;

DisplayResult failWith(DisplayFailure failure) {
  DisplayResult result{failure, SDL_GetError()};
  closeDisplay();
  return result;
}

void requestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The game's emblem from the data directory as the window's icon; without it the window
// simply keeps the desktop's default icon.
void setWindowIcon(SDL_Window* window) {
  std::vector<unsigned char> file;
  if (!readDataFile("Pics/icon.png", file, DataKind::Image)) return;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return;
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), int(image.width), int(image.height), 32,
                                                         int(PNG_IMAGE_ROW_STRIDE(image)), SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// A window manager resizes a window that asks for the full screen; without one nothing does,
// and the window would keep its size while SDL reports the desktop's, so the picture was drawn
// cropped. A full-screen window is therefore always laid over the whole display itself (taken at
// once where no manager intervenes), and given its windowed size back, centred, when it leaves.
SDL_Rect fullscreenPlace(int display) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(display, &bounds) == 0) return bounds;
  return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), gWindowedWidth, gWindowedHeight};
}

void enterFullscreen() {
  SDL_GetWindowSize(gWindow, &gWindowedWidth, &gWindowedHeight);
  SDL_Rect place = fullscreenPlace(SDL_GetWindowDisplayIndex(gWindow));
  SDL_SetWindowPosition(gWindow, place.x, place.y);
  SDL_SetWindowSize(gWindow, place.w, place.h);
  SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void leaveFullscreen() {
  SDL_SetWindowFullscreen(gWindow, 0);
  SDL_SetWindowSize(gWindow, gWindowedWidth, gWindowedHeight);
  SDL_SetWindowPosition(gWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

SDL_Window* sdlWindow() { return gWindow; }

DisplayResult openDisplay(const DisplayConfig& config) {
  gHeadless = config.headless;
  const std::string missing = gHeadless ? std::string() : missingWindowSystem();
  if (gHeadless) {
    gHeadlessFlags = prepareHeadlessVideo();
  } else if (!missing.empty()) {
    return {DisplayFailure::NoDisplay, missing};
  } else {
    prepareWindowSystem();
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failWith(DisplayFailure::VideoInit);
  // SDL quietly falls back to its offscreen driver when no window system answers.
  if (!gHeadless && std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    DisplayResult result{DisplayFailure::NoDisplay, "only the offscreen video driver is available"};
    closeDisplay();
    return result;
  }
  requestContextAttributes();
  // Holding our own reference to the GL library keeps the driver loaded until the process ends,
  // even after the window is destroyed, so nothing it allocated outlives its code.
  if (!gLibraryHeld) gLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;

  gWindowedWidth = config.width;
  gWindowedHeight = config.height;
  SDL_Rect place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), config.width, config.height};
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= gHeadless ? gHeadlessFlags : std::uint32_t(SDL_WINDOW_RESIZABLE);
  const bool fullscreen = !gHeadless && config.fullscreen;
  if (fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    place = fullscreenPlace(0);  // where a centred window would open
  }
  gWindow = SDL_CreateWindow(config.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!gWindow) return failWith(fullscreen ? DisplayFailure::FullscreenMode : DisplayFailure::Window);
  gContext = SDL_GL_CreateContext(gWindow);
  if (!gContext) return failWith(DisplayFailure::Context);
  if (SDL_GL_MakeCurrent(gWindow, gContext) != 0) return failWith(DisplayFailure::MakeCurrent);
  SDL_GL_SetSwapInterval(config.vsync && !gHeadless ? 1 : 0);
  setMessageBoxesEnabled(!gHeadless && config.messageBoxes);
  if (!gHeadless) {
    setWindowIcon(gWindow);
    SDL_RaiseWindow(gWindow);
  }
  return {};
}

void closeDisplay() {
  setMessageBoxesEnabled(false);
  if (gContext) {
    releaseFrameFence();
    releaseTexelCopy();
    SDL_GL_DeleteContext(gContext);
  }
  gContext = nullptr;
  if (gWindow) SDL_DestroyWindow(gWindow);
  gWindow = nullptr;
}

bool displayOpen() { return gContext != nullptr; }
bool displayHeadless() { return gHeadless; }

void swapBuffers() {
  if (!gWindow) return;
  SDL_GL_SwapWindow(gWindow);
  fenceFrame();
}

int refreshRate() {
  SDL_DisplayMode mode;
  if (!gWindow || gHeadless || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(gWindow), &mode) != 0) return 0;
  return mode.refresh_rate;
}

void toggleFullscreen() {
  if (!gWindow || gHeadless) return;
  if (isFullscreen()) leaveFullscreen();
  else enterFullscreen();
}

bool isFullscreen() { return gWindow && (SDL_GetWindowFlags(gWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void setCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

PixelRect drawableRect() {
  PixelRect rect;
  if (gWindow) SDL_GL_GetDrawableSize(gWindow, &rect.width, &rect.height);
  return rect;
}

PixelRect gameViewport() {
  PixelRect drawable = drawableRect();
  PixelRect view = drawable;
  // The largest 4:3 area that fits, centred: bars left and right, or above and below.
  if (drawable.width * 3 > drawable.height * 4) {
    view.width = drawable.height * 4 / 3;
    view.x = (drawable.width - view.width) / 2;
  } else {
    view.height = drawable.width * 3 / 4;
    view.y = (drawable.height - view.height) / 2;
  }
  return view;
}

void windowToOverlay(int windowX, int windowY, float& overlayX, float& overlayY) {
  PixelRect view = gameViewport();
  int windowWidth = 0, windowHeight = 0;
  if (gWindow) SDL_GetWindowSize(gWindow, &windowWidth, &windowHeight);
  PixelRect drawable = drawableRect();
  // Window coordinates may differ from drawable pixels on high-density screens.
  float sx = windowWidth > 0 ? float(drawable.width) / float(windowWidth) : 1.0f;
  float sy = windowHeight > 0 ? float(drawable.height) / float(windowHeight) : 1.0f;
  float px = windowX * sx - float(view.x);
  float pyFromBottom = float(drawable.height) - windowY * sy - float(view.y);
  overlayX = view.width > 0 ? px * 1024.0f / float(view.width) : 0.0f;
  overlayY = view.height > 0 ? pyFromBottom * 768.0f / float(view.height) : 0.0f;
}

bool readBackBuffer(std::vector<unsigned char>& rgb, int& width, int& height) {
  if (!gContext) return false;
  PixelRect drawable = drawableRect();
  width = drawable.width;
  height = drawable.height;
  rgb.assign(size_t(width) * size_t(height) * 3, 0);
  std::vector<unsigned char> bottomUp(rgb.size());
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  holdDriverWork();  // the read finished the frame's drawing so far
  size_t row = size_t(width) * 3;
  for (int y = 0; y < height; ++y) std::memcpy(&rgb[size_t(y) * row], &bottomUp[size_t(height - 1 - y) * row], row);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace platform
