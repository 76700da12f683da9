#pragma once
// The game's window procedure: every window event passes through here. It keeps the mouse state
// and latches its clicks, the window's activity, the viewport after a resize, and steers the
// player's ship towards the pointer while the mouse steers.
#include "platform/events.h"

void handleWindowEvent(const platform::Event& event);
