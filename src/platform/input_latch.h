#pragma once
// Presses latched between two polls. The system delivers key, button and text events between two
// frames; a press whose release arrives before the game polls again must still count, and two
// presses between two polls must count twice. The window's events and the scripted input both
// note their presses here; the keyboard and controller polls take them.
//
// The window toggle (Alt+Enter, F11) is the window layer's own: the key that toggled is withheld
// from the game until it is released, and its press counts nowhere.
#include <string>
#include <vector>

#include "platform/controller.h"
#include "platform/keyboard.h"

namespace platform {

// Text the system typed (capitals, layouts and accents as the player typed them), in UTF-8, with
// the key whose press produced it (-1 when unknown), so text from a key held since before a text
// field opened can be told apart.
struct TypedText {
  std::string utf8;
  int key = -1;
};

// A key went down or up (auto-repeat excluded). Returns true when the press toggled the window
// between full screen and windowed; the game then sees neither the press nor the held key.
bool noteKeyEvent(int code, bool down, bool altHeld);
// A controller button (our numbering) went down.
void noteControllerPress(int button);
// A held key repeated: text that follows belongs to it.
void noteKeyRepeat(int code);
// The key last pressed or repeated (-1 before any), which the system's text comes from.
int lastKey();
// The system (or a script, with key -1) typed text.
void noteTextInput(const std::string& utf8, int key);

// The presses since the last take, per code (saturating at 255); the counts start again at 0.
void takeKeyPresses(unsigned char presses[KeyCodeCount]);
void takeControllerPresses(unsigned char presses[ControllerButtonCount]);
// The text typed since the last take.
std::vector<TypedText> takeTypedText();
// Text waiting for the next take, without taking it (the recorder writes it down).
const std::vector<TypedText>& pendingTypedText();
// Press counts waiting for the next take, without taking them.
const unsigned char* pendingKeyPresses();

// The key that toggled the window stays withheld while it is held.
bool keyWithheld(int code);
// How many times the window was toggled in this run.
int windowToggles();

}  // namespace platform
