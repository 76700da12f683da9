#pragma once
// The eight keys the control options rebind: the four movement keys and the fire, secondary,
// bonus-change and pause keys. A binding takes a letter, digit, Backspace, Enter or Space key
// (the action keys also a Control key), never a key that another binding or a fixed control
// (Q changes the bonus weapon, Escape pauses, the arrows steer) already uses.
#include <string>

enum KeyBinding : int {
  ForwardBinding = 0,
  LeftBinding = 1,
  RightBinding = 2,
  BackBinding = 3,
  FireBinding = 4,
  SecondaryBinding = 5,
  BonusChangeBinding = 6,
  PauseBinding = 7,
  KeyBindingCount = 8,
};

inline constexpr int kFirstActionBinding = FireBinding;

// The key (DirectInput code) a binding holds now.
int boundKey(int binding);
// Binds the lowest held key the binding may take; false (binding kept) when no such key is held.
bool captureBinding(int binding);
// The fire, secondary, bonus-change and pause keys are those the game starts with.
bool actionKeysAreDefaults();
// The name an action key is shown by: "Space", "Enter", "Right Ctrl", "K", "7"...
std::string actionKeyLabel(int code);
