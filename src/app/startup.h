#pragma once
// Start-up loading in three steps, so that the title shows as early as it can:
// prefetchStartUpImages, before the display is opened, starts decoding every start-up picture
// on a worker thread; startUp, inside window creation once the OpenGL context is current, loads
// what the title's first frame needs and enters it; finishStartUp loads the rest of the shared
// art after the first frame, or before a screen other than the title is entered if that comes
// first.

void prefetchStartUpImages();
// Returns false only when the sound system cannot be initialised.
bool startUp();
// Loads the shared art that startUp left out; does nothing before startUp or once it has run.
void finishStartUp();
