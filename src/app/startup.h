#pragma once
// Start-up loading: runs once, inside window creation, as soon as the OpenGL context is current.
// Returns false only when the sound system cannot be initialised.
bool startUp();
