#include "unpacker/sdl_library.h"

#include <dlfcn.h>

namespace unpacker {
namespace {

// The libraries' stable names, as their Debian packages install them.
constexpr char kSdlName[] = "libSDL2-2.0.so.0";
constexpr char kTtfName[] = "libSDL2_ttf-2.0.so.0";

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

bool loadSdlLibrary(SdlLibrary& library) {
  library = SdlLibrary{};
  library.sdl = dlopen(kSdlName, RTLD_NOW | RTLD_LOCAL);
  library.ttf = library.sdl == nullptr ? nullptr : dlopen(kTtfName, RTLD_NOW | RTLD_LOCAL);
  bool found = library.ttf != nullptr;
  // SDL_ttf's handle finds SDL's functions too, SDL being one of its dependencies.
#define UNPACKER_SDL_RESOLVE(name) found = found && resolve(library.ttf, #name, library.name);
  UNPACKER_SDL_FUNCTIONS(UNPACKER_SDL_RESOLVE)
#undef UNPACKER_SDL_RESOLVE
  if (!found) {
    if (library.ttf != nullptr) dlclose(library.ttf);
    if (library.sdl != nullptr) dlclose(library.sdl);
    library = SdlLibrary{};
  }
  return found;
}

}  // namespace unpacker
