/*
 * Routes each platform event to the state it changes: window activity, mouse position and buttons,
 * viewport or quit request. A pointer move also turns the player's ship when the mouse is
 * steering.
 */
#include "app/window_events.h"

#include "app/window.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/screens.h"

namespace {

// A mission fading out to resume a saved game no longer takes the pointer.
bool mouseSteers() {
  return gShell.screen == Playing && !screenSwitchPending() && !gPlay.paused && gInputSettings.controlType == 1;
}

// Runs only on a pointer move, so a ship flying past a resting pointer is not turned again from
// here.
void steerTowardsPointer() {
  float heading = headingTowardsPointer(gMouse.x, gMouse.y, gPlay.cameraEye.x, gPlay.cameraEye.y, gPlayer.position.x,
                                        gPlayer.position.y);
  setPlayerHeading(gPlayer, heading);
}

}  // namespace

void handleWindowEvent(const platform::Event& event) {
  switch (event.kind) {
    case platform::EventKind::Activation: gShell.windowActive = event.active; return;
    case platform::EventKind::FocusLost: noteFocusLost(); return;
    case platform::EventKind::Quit: postQuitMessage(); return;
    case platform::EventKind::Resize: resize(event.width, event.height); return;
    case platform::EventKind::MouseMove:
      // Stored even while the mouse does not steer, and before the steering check, because
      // steerTowardsPointer reads the new position from gMouse.
      gMouse.x = event.overlayX;
      gMouse.y = event.overlayY;
      if (mouseSteers()) steerTowardsPointer();
      return;
    case platform::EventKind::MouseButton: noteMouseButton(event.button, event.down); return;
    case platform::EventKind::Other: return;
  }
}
