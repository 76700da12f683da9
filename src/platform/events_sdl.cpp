#include <SDL.h>

#include "platform/controller.h"
#include "platform/display.h"
#include "platform/events.h"

namespace platform {
namespace {

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
  return key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT);
}

Event resizeEvent() {
  Event event;
  event.kind = EventKind::Resize;
  PixelRect drawable = drawableRect();
  event.width = drawable.width;
  event.height = drawable.height;
  return event;
}

bool translateWindowEvent(const SDL_WindowEvent& window, Event& event) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      event.kind = EventKind::Activation;
      event.active = false;
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      event.kind = EventKind::Activation;
      event.active = true;
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = EventKind::FocusLost; return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED: event = resizeEvent(); return true;
    case SDL_WINDOWEVENT_CLOSE: event.kind = EventKind::Quit; return true;
    default: return false;
  }
}

bool translateButton(Uint8 sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;
  }
}

}  // namespace

bool pollEvent(Event& event) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    event = Event{};
    switch (sdl.type) {
      case SDL_QUIT: event.kind = EventKind::Quit; return true;
      case SDL_WINDOWEVENT:
        if (translateWindowEvent(sdl.window, event)) return true;
        break;
      case SDL_MOUSEMOTION:
        event.kind = EventKind::MouseMove;
        windowToOverlay(sdl.motion.x, sdl.motion.y, event.overlayX, event.overlayY);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (!translateButton(sdl.button.button, event.button)) break;
        event.kind = EventKind::MouseButton;
        event.down = sdl.type == SDL_MOUSEBUTTONDOWN;
        return true;
      case SDL_KEYDOWN:
        if (isFullscreenToggle(sdl.key)) {
          toggleFullscreen();
          event = resizeEvent();
        }
        return true;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_JOYDEVICEADDED: controllerAdded(); return true;
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEREMOVED: controllerRemoved(sdl.jdevice.which); return true;
      default: return true;  // every other message still passes the game's default branch
    }
  }
  return false;
}

}  // namespace platform
