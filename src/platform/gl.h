#pragma once
// OpenGL 1.1 and GLU, the only graphics API the game draws with, with the declarations of the
// later features it looks up at run time (glext.h, which Windows' gl.h leaves out). Safe to
// include anywhere: it pulls in no windowing system.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
