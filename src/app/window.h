#pragma once
// The game's window and OpenGL context, and the projection that follows the window size.
#include "app/options.h"
#include "platform/display.h"

// The window the command line asks for.
platform::DisplayConfig displayConfig(const RunOptions& options);

// Opens the window (or the headless context), sets the projection, runs start-up loading and
// hides the pointer. On failure the player has been told why and false is returned.
bool createWindow(const platform::DisplayConfig& config);
void destroyWindow();

// Viewport of the letterboxed 4:3 area, 45 degree perspective, near 0.1, far 350.
void resize(int width, int height);

// The window's close request: the main loop ends at its next message pass.
void postQuitMessage();
bool quitMessagePosted();
