#pragma once
// OpenGL 1.1 and GLU, the only graphics API the game draws with. Safe to include anywhere:
// it pulls in no windowing system.
#include <GL/gl.h>
#include <GL/glu.h>
