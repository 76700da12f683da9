#pragma once
// SDL and SDL_ttf, loaded only when a progress window is wanted: a run without a display then
// neither maps nor starts the dozens of libraries that SDL brings along, which would cost the
// unpacker a good share of its running time on a short list.
// The unpacker has its own main: SDL must not rename it (as it does on Windows).
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>

namespace unpacker {

// Every SDL and SDL_ttf function the progress window calls.
// clang-format off
#define UNPACKER_SDL_FUNCTIONS(X) \
  X(SDL_Init) \
  X(SDL_Quit) \
  X(SDL_GetError) \
  X(SDL_GetCurrentVideoDriver) \
  X(SDL_CreateWindow) \
  X(SDL_DestroyWindow) \
  X(SDL_CreateRenderer) \
  X(SDL_DestroyRenderer) \
  X(SDL_GetRendererOutputSize) \
  X(SDL_SetRenderDrawColor) \
  X(SDL_RenderFillRect) \
  X(SDL_RenderCopy) \
  X(SDL_RenderPresent) \
  X(SDL_CreateTextureFromSurface) \
  X(SDL_DestroyTexture) \
  X(SDL_FreeSurface) \
  X(SDL_PollEvent) \
  X(SDL_ShowSimpleMessageBox) \
  X(TTF_Init) \
  X(TTF_Quit) \
  X(TTF_OpenFont) \
  X(TTF_CloseFont) \
  X(TTF_RenderUTF8_Blended)
// clang-format on

struct SdlLibrary {
  void* sdl;
  void* ttf;
#define UNPACKER_SDL_POINTER(name) decltype(&::name) name;
  UNPACKER_SDL_FUNCTIONS(UNPACKER_SDL_POINTER)
#undef UNPACKER_SDL_POINTER
};

// False (and nothing left loaded) when either library or one of its functions is missing. Once
// loaded, the libraries stay until the program ends: unloading SDL's dependencies while they
// may still hold exit handlers is not safe.
bool loadSdlLibrary(SdlLibrary& library);

}  // namespace unpacker
