#include <SDL.h>

#include <cstdlib>

#include "platform/window_system.h"

namespace platform {

std::string missingWindowSystem() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 && *x11) || (wayland && *wayland)) return "";
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// Desktops group the window under the game's desktop entry, and show its icon, by this class
// (X11) or application id (Wayland). A player's own setting of either variable still wins.
void prepareWindowSystem() {
  setenv("SDL_VIDEO_X11_WMCLASS", VS_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", VS_APP_ID, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Void Sentry");
}

// SDL's offscreen driver: EGL without any surface, no X server needed.
std::uint32_t prepareHeadlessVideo() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return 0;
}

}  // namespace platform
