/*
 * Takes SDL events from the queue until one can be reported to pollEvent's caller. Window, pointer
 * and mouse button events are translated into an Event; key, text and controller events are handed
 * to the input code and come back as kind Other, except that a key which toggles full screen
 * yields a Resize.
 */
#include <SDL.h>

#include "platform/controller.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/input_latch.h"
#include "platform/sdl_input.h"

namespace platform {
namespace {

Event resizeEvent() {
  Event event;
  event.kind = EventKind::Resize;
  // Asks for the drawable because window sizes may not be pixels on high-density screens; this
  // also serves a key toggle, whose event carries no size.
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

// Latches the key's press (or release); true when it toggled the window.
bool noteKey(const SDL_KeyboardEvent& key) {
  const int code = keyCodeOf(key.keysym.scancode);
  // Repeats of a held key bypass noteKeyEvent, so they never produce a Resize.
  if (key.repeat) {
    noteKeyRepeat(code);
    return false;
  }
  return noteKeyEvent(code, key.type == SDL_KEYDOWN, (key.keysym.mod & KMOD_ALT) != 0);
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
    // Clears fields left from the caller's previous event or from one skipped earlier in this
    // loop.
    event = Event{};
    switch (sdl.type) {
      case SDL_QUIT: event.kind = EventKind::Quit; return true;
      case SDL_WINDOWEVENT:
        if (translateWindowEvent(sdl.window, event)) return true;
        // Leaves the switch but not the loop: an untranslated window event is dropped and the next
        // one is tried.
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
      case SDL_KEYUP:
        if (noteKey(sdl.key)) event = resizeEvent();
        return true;
      case SDL_TEXTINPUT: noteTextInput(sdl.text.text, lastKey()); return true;
      case SDL_CONTROLLERBUTTONDOWN: controllerButtonDown(sdl.cbutton); return true;
      case SDL_JOYBUTTONDOWN: joystickButtonDown(sdl.jbutton); return true;
      // A mapped controller raises both added events; once the first has opened it, the second
      // changes nothing.
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_JOYDEVICEADDED: controllerAdded(); return true;
      case SDL_CONTROLLERDEVICEREMOVED:
      // Both removal events carry the instance id in the same position, so jdevice can be read for
      // either.
      case SDL_JOYDEVICEREMOVED: controllerRemoved(sdl.jdevice.which); return true;
      default: return true;  // every other message still passes the game's default branch
    }
  }
  return false;
}

}  // namespace platform
