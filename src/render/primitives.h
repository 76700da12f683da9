#pragma once
// Immediate-mode drawing primitives. The caller binds the texture and sets colour and render
// state; none of them changes the matrix stack except the matrix wrappers at the end.

// Textured quads as triangle fans, corners in the order bottom-left, top-left, top-right,
// bottom-right with texture coordinates (0,0), (0,1), (1,1), (1,0).
void drawRect(float x, float y, float w, float h);
void drawRectUV(float x, float y, float w, float h, float uLeft, float uRight, float vBottom, float vTop);
// Whether overlay units are screen pixels: the game's view is exactly 1024x768.
bool overlayAtPixelScale();
// drawRectUV for a picture laid at one texel per pixel with its texel centres on pixel centres
// (at pixel scale, a whole-texel offset): sampled nearest, which gives the same picture as
// filtering and is much cheaper on a software renderer. The bound texture filters linearly after.
void drawRectUVTexelPerPixel(float x, float y, float w, float h, float uLeft, float uRight, float vBottom, float vTop);
// Centred on (x, y) at depth z with half-width hw and half-height hh.
void drawCentredRect(float x, float y, float z, float hw, float hh);
// The billboard of particles and icons: a quad of half-size s around the origin.
void drawSquare(float s);
void drawLine2D(float x1, float y1, float x2, float y2);
// Eight edges of a pyramid with its apex at (0, s, 0) and base corners at (+-s, -s, +-s).
void drawWirePyramid(float s);

// The GLU quadric the sphere primitives draw with: filled, smooth normals, texture coordinates.
void createSharedQuadric();
void destroySharedQuadric();
// A GLU sphere with n slices and n stacks; nothing is drawn before createSharedQuadric.
void drawQuadricSphere(float radius, int n);
// A sphere of line segments joining neighbouring latitude rings, with normals and texture
// coordinates; a single point when n < 4 or radius <= 0.
void drawLineSphere(float radius, int n);

// True when the rectangles overlap or touch.
bool rectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);

void translate(float x, float y, float z);
void scale(float x, float y, float z);
void pushMatrix();
void popMatrix();
void loadIdentity();
// The game only rotates about the coordinate axes, hence the integer axis.
void rotate(float angle, int ax, int ay, int az);
