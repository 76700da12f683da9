#pragma once
// Shared between the SDL files of the platform layer only: the window they all act on.
#include <SDL.h>

namespace platform {
SDL_Window* sdlWindow();  // null while no display is open
}
