#pragma once
// Window events, translated from SDL into what the game's window procedure handles. Alt+Enter
// and F11 toggle full screen here (the game then sees a Resize); controller hot-plug is handled
// here too.
namespace platform {

enum class EventKind { Quit, Activation, FocusLost, Resize, MouseMove, MouseButton, Other };
enum class MouseButton { Left, Right, Middle };

struct Event {
  EventKind kind = EventKind::Other;
  bool active = true;                // Activation: false while minimised (FocusLost: another window took the keys)
  int width = 0, height = 0;         // Resize: the new drawable size in pixels
  float overlayX = 0, overlayY = 0;  // MouseMove: the pointer in 1024x768 overlay space
  MouseButton button = MouseButton::Left;  // MouseButton
  bool down = false;                       // MouseButton: pressed or released
};

// Takes the next waiting event; false when none is waiting.
bool pollEvent(Event& event);

}  // namespace platform
