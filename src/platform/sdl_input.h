#pragma once
// Shared between the SDL files of the platform layer only: SDL's keys and controller buttons in
// the game's numbering, for the event layer that latches their presses.
#include <SDL.h>

namespace platform {
// The DirectInput code of an SDL scan code, or -1 for a key the game does not know.
int keyCodeOf(SDL_Scancode scancode);
// A controller or raw joystick button went down: its press is latched when it belongs to the
// open device.
void controllerButtonDown(const SDL_ControllerButtonEvent& button);
void joystickButtonDown(const SDL_JoyButtonEvent& button);
}  // namespace platform
