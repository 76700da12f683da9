#include <SDL.h>

#include "platform/user_folders.h"

namespace platform {
namespace {

// SDL gives the roaming application data folder (%APPDATA%\void-sentry\) in UTF-8, and creates it.
UserFolder applicationDataFolder() {
  char* path = SDL_GetPrefPath("", "void-sentry");
  if (!path) return {"", std::string("no application data folder: ") + SDL_GetError()};
  UserFolder folder{path, ""};
  SDL_free(path);
  return folder;
}

}  // namespace

UserFolder systemPlayerDataFolder() { return applicationDataFolder(); }

UserFolder systemPlayerSettingsFolder() { return applicationDataFolder(); }

}  // namespace platform
