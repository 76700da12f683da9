#pragma once
// The scripted input device: keys, stick and buttons pressed by a script or a replay rather than
// by hands. It sits beside the real keyboard and controller, which merge it over what they read,
// so a headless run and a windowed one see scripted input the same way.
#include <string>

#include "platform/controller.h"
#include "platform/keyboard.h"

namespace platform {

// A scripted key press or release takes the same way as the keyboard's: its press is latched (so
// a press and release within one frame count) and Alt+Enter or F11 toggles the window.
void scriptKey(int code, bool down);
// Text typed by the script, as a system's text input would deliver it.
void scriptText(const std::string& utf8);
void releaseScriptedKeys();
// The axis ('x' or 'y') replaces the stick's from now on; the button adds to the device's and
// latches its press.
void scriptControllerAxis(char axis, int value);
void scriptControllerButton(int button, bool down);

// For the device readers: scripted keys are copied over raw (0x80 while down); a scripted
// controller counts as attached and overrides or adds to what the device reported.
void readScriptedKeys(unsigned char raw[KeyCodeCount]);
bool scriptedControllerActive();
void mergeScriptedController(ControllerState& state);

}  // namespace platform
