#pragma once
// Input scripts: what --script feeds, --record writes and --replay plays back. One event per
// line, by frame number; '#' starts a comment:
//   <frame> key down|up <KEY>         KEY: a DirectInput code 10..255 or a name (ESCAPE, SPACE, W, 1, ...);
//                                     a down and an up in one frame are a press shorter than a frame
//   <frame> text <TEXT>               text typed through the system's text input: the rest of the
//                                     line after one space, UTF-8
//   <frame> mouse <x> <y>             overlay coordinates (1024x768, origin bottom-left)
//   <frame> button down|up left|right|middle
//   <frame> click left|right|middle   down on <frame>, up on the next frame
//   <frame> pad axis x|y <value>      -1000..1000
//   <frame> pad button <n> down|up
//   <frame> step <ms>                 the frame step of that frame (recorded files)
#include <string>
#include <vector>

#include "platform/events.h"

enum class ScriptEventKind { Key, MouseMove, Button, PadAxis, PadButton, Step, Text };

struct ScriptEvent {
  long frame = 0;
  ScriptEventKind kind = ScriptEventKind::Key;
  int code = 0;        // Key: scan code; PadButton: button number; Step: milliseconds; PadAxis: value
  bool down = false;   // Key, Button, PadButton
  float x = 0, y = 0;  // MouseMove
  platform::MouseButton button = platform::MouseButton::Left;
  char axis = 'x';   // PadAxis
  std::string text;  // Text
};

struct Script {
  std::vector<ScriptEvent> events;  // sorted by frame, file order within a frame
};

// Parses a script; on error returns false with "line N: what is wrong" in error.
bool parseScript(const std::string& text, Script& script, std::string& error);
bool loadScript(const std::string& path, Script& script, std::string& error);

// The scan code of a key name or number, or -1.
int keyCodeFromName(const std::string& name);
// One script line for an event (without the newline).
std::string formatScriptEvent(const ScriptEvent& event);
