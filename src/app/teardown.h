#pragma once
// The exit teardown: releases the game's models, display lists, input devices and sounds after
// the main loop has ended.
void exitTeardown();
