#include <SDL.h>

#include "platform/window_system.h"

namespace platform {

// Every Windows session has a desktop.
std::string missingWindowSystem() { return ""; }

// Aware of each monitor's scaling, so that Windows does not stretch (and blur) the window: the
// game draws at the window's real pixel size.
void prepareWindowSystem() {
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_APP_NAME, "Void Sentry");
}

// SDL's offscreen driver needs EGL, which Windows lacks: a window that is never shown gives the
// same real GL context.
std::uint32_t prepareHeadlessVideo() { return SDL_WINDOW_HIDDEN; }

}  // namespace platform
