/*
 * Keeps at most one SDL device open, as a mapped controller or else a raw joystick, and answers
 * polls from it. A poll copies the axes and held buttons and then merges scripted input, while SDL
 * button events separately note presses under the same button numbers. Opening, polling, press
 * events and hot-plug all share the two device pointers.
 */
#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "platform/controller.h"
#include "platform/input_latch.h"
#include "platform/scripted_input.h"
#include "platform/sdl_input.h"

namespace platform {
namespace {

SDL_GameController* gPad = nullptr;  // a controller SDL knows a mapping for
SDL_Joystick* gJoystick = nullptr;   // or a raw joystick without one

// Integer division truncates toward zero: 16384 gives 500, and -32768 gives -1000 although it lies
// one step past -32767.
int scaleAxis(Sint16 value) { return std::clamp(int(value) * 1000 / 32767, -1000, 1000); }

// Our button numbering (see the header; 9 to 12 are the D-pad up, down, left and right, which
// the menus use) in SDL's terms.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

void closeController() {
  if (gPad) SDL_GameControllerClose(gPad);
  else if (gJoystick) SDL_JoystickClose(gJoystick);
  gPad = nullptr;
  gJoystick = nullptr;
}

void readDevice(ControllerState& state) {
  if (gPad) {
    state.x = scaleAxis(SDL_GameControllerGetAxis(gPad, SDL_CONTROLLER_AXIS_LEFTX));
    state.y = scaleAxis(SDL_GameControllerGetAxis(gPad, SDL_CONTROLLER_AXIS_LEFTY));
    for (int i = 0; i < int(std::size(kPadButtons)); ++i)
      state.buttons[i] = SDL_GameControllerGetButton(gPad, kPadButtons[i]) ? 0x80 : 0;
  } else if (gJoystick) {
    // A raw joystick may have fewer than two axes; a missing one reads as centred.
    state.x = SDL_JoystickNumAxes(gJoystick) > 0 ? scaleAxis(SDL_JoystickGetAxis(gJoystick, 0)) : 0;
    state.y = SDL_JoystickNumAxes(gJoystick) > 1 ? scaleAxis(SDL_JoystickGetAxis(gJoystick, 1)) : 0;
    int buttons = std::min(SDL_JoystickNumButtons(gJoystick), ControllerButtonCount);
    for (int i = 0; i < buttons; ++i) state.buttons[i] = SDL_JoystickGetButton(gJoystick, i) ? 0x80 : 0;
  }
}

}  // namespace

void openFirstController() {
  if (gPad || gJoystick) return;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) gPad = SDL_GameControllerOpen(i);
    else gJoystick = SDL_JoystickOpen(i);
    // A device that fails to open leaves both pointers null, so the next index is tried.
    if (gPad || gJoystick) return;
  }
}

bool controllerOpen() { return gPad || gJoystick || scriptedControllerActive(); }

bool readController(ControllerState& state) {
  if (!controllerOpen()) return false;
  state = ControllerState{};  // a full read replaces every axis and button
  SDL_GameControllerUpdate();
  // Comes before the merge because it assigns axes and buttons outright; with only a scripted
  // controller active it changes nothing.
  readDevice(state);
  mergeScriptedController(state);
  return true;
}

void controllerButtonDown(const SDL_ControllerButtonEvent& button) {
  // SDL also reports a mapped controller's press as a raw joystick event; joystickButtonDown drops
  // that one because gJoystick is null here.
  if (!gPad || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gPad)) != button.which) return;
  // The table position is the game's button number: Start is found at index 8. Buttons outside the
  // table are ignored.
  const auto* found = std::find(std::begin(kPadButtons), std::end(kPadButtons), button.button);
  if (found != std::end(kPadButtons)) noteControllerPress(int(found - std::begin(kPadButtons)));
}

void joystickButtonDown(const SDL_JoyButtonEvent& button) {
  if (gJoystick && SDL_JoystickInstanceID(gJoystick) == button.which) noteControllerPress(button.button);
}

void controllerAdded() { openFirstController(); }

void controllerRemoved(int instanceId) {
  SDL_Joystick* open = gPad ? SDL_GameControllerGetJoystick(gPad) : gJoystick;
  if (open && SDL_JoystickInstanceID(open) == instanceId) {
    // Closing comes first, since openFirstController returns at once while either pointer is set.
    closeController();
    openFirstController();
  }
}

}  // namespace platform
