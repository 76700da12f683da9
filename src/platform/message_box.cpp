/*
 * Reports messages on stderr and, once boxes are enabled, in an SDL message box as well. Boxes
 * start disabled, so earlier messages reach stderr only.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"
#include "platform/sdl_window.h"

namespace platform {
namespace {
bool gBoxesEnabled = false;

Uint32 sdlFlags(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return SDL_MESSAGEBOX_WARNING;
    case MessageIcon::Information: return SDL_MESSAGEBOX_INFORMATION;
    case MessageIcon::Error: break;
  }
  // Error leaves the switch and shares this return with any value outside the enum.
  return SDL_MESSAGEBOX_ERROR;
}
}  // namespace

void setMessageBoxesEnabled(bool enabled) { gBoxesEnabled = enabled; }

void showMessage(const char* caption, const char* text, MessageIcon icon) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  if (gBoxesEnabled) SDL_ShowSimpleMessageBox(sdlFlags(icon), caption, text, sdlWindow());
}

void fatalError(const char* caption, const char* text) {
  showMessage(caption, text, MessageIcon::Error);
  std::exit(1);
}

}  // namespace platform
