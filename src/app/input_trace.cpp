/*
 * Adds the keys held at each call to a growing set.
 */
#include "app/input_trace.h"

#include "core/keyboard_state.h"

void InputTrace::noteKeys(const KeyboardState& keyboard) {
  for (int code = 0; code < 256; ++code)
    if (keyboard.held(code)) keysSeen.set(size_t(code));
}
