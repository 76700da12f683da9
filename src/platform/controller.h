#pragma once
// The first attached game controller. Axes read -1000..1000; a button is pressed while its byte
// is not 0. Button numbers: 0 A (primary fire), 1 B (secondary), 2 X (bonus-weapon change),
// 3 Y, 4 Back, 5 Guide, 6 left shoulder, 7 right shoulder, 8 Start (closes the pause menu).
namespace platform {

constexpr int ControllerButtonCount = 128;

struct ControllerState {
  int x = 0;
  int y = 0;
  unsigned char buttons[ControllerButtonCount] = {};
  // Presses since the poll before, per button: a button pressed and released between two polls
  // counts (its byte in buttons then reads down for that one poll).
  unsigned char presses[ControllerButtonCount] = {};
};

// Opens the first attached controller if none is open; quiet when there is none.
void openFirstController();
bool controllerOpen();
// Reads the open controller; false (state left as it was) when none is open.
bool readController(ControllerState& state);
// Controller hot-plug: called by the event layer when a device arrives or leaves.
void controllerAdded();
void controllerRemoved(int instanceId);

}  // namespace platform
