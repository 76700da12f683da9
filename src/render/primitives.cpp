/*
 * Turns simple shapes into immediate-mode OpenGL calls, sent at once or recorded into whichever
 * display list is open. The rectangle helpers all end in one textured triangle fan, and the sphere
 * helpers go either through a shared GLU quadric or through hand-computed latitude rings. That
 * quadric is the one piece of state kept here, so it has to be created before quadric spheres are
 * drawn or compiled into lists. The remaining functions are thin wrappers over the current OpenGL
 * matrix.
 */
#include "render/primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/display.h"
#include "platform/gl.h"

namespace {

// Null outside the span between createSharedQuadric and destroySharedQuadric; drawQuadricSphere
// then draws nothing.
GLUquadric* gQuadric = nullptr;

void vertex(float u, float v, float x, float y, float z) {
  // The texture coordinate must come first, because glVertex3f emits the vertex with whatever
  // coordinate is current.
  glTexCoord2f(u, v);
  glVertex3f(x, y, z);
}

// One vertex of a latitude ring: unit direction e at latitude theta and longitude phi.
void lineSphereVertex(float radius, double theta, double phi, float u, float v) {
  const float ex = static_cast<float>(std::cos(theta) * std::cos(phi));
  const float ey = static_cast<float>(std::sin(theta));
  const float ez = static_cast<float>(std::cos(theta) * std::sin(phi));
  glNormal3f(ex, ey, ez);
  glTexCoord2f(u, v);
  glVertex3f(radius * ex, radius * ey, radius * ez);
}

// Covers the sphere from the south pole upwards in n / 2 bands of 360 / n degrees. With n = 10
// that is five bands of 36 degrees, the first from -90 to -54, the last from 54 to 90.
void lineSphereBands(float radius, int n) {
  const double turn = 2.0 * std::numbers::pi / n;
  const double quarter = std::numbers::pi / 2.0;
  for (int i = 0; i < n / 2; ++i) {
    const double theta1 = i * turn - quarter;
    const double theta2 = (i + 1) * turn - quarter;
    glBegin(GL_LINES);
    // Runs to n inclusive, so longitude 0 is drawn again with u = 1 and the texture closes at the
    // seam.
    for (int j = 0; j <= n; ++j) {
      const double theta3 = j * turn;
      const float u = static_cast<float>(j) / n;
      lineSphereVertex(radius, theta2, theta3, u, 2.0f * (i + 1) / n);
      lineSphereVertex(radius, theta1, theta3, u, 2.0f * i / n);
    }
    glEnd();
  }
}

}  // namespace

void drawRect(float x, float y, float w, float h) { drawRectUV(x, y, w, h, 0.0f, 1.0f, 0.0f, 1.0f); }

void drawRectUV(float x, float y, float w, float h, float uLeft, float uRight, float vBottom, float vTop) {
  glBegin(GL_TRIANGLE_FAN);
  vertex(uLeft, vBottom, x, y, 0.0f);
  vertex(uLeft, vTop, x, y + h, 0.0f);
  vertex(uRight, vTop, x + w, y + h, 0.0f);
  vertex(uRight, vBottom, x + w, y, 0.0f);
  glEnd();
}

bool overlayAtPixelScale() {
  const platform::PixelRect view = platform::gameViewport();
  return view.width == 1024 && view.height == 768;
}

namespace {

void setFilter(GLint filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

void drawRectUVTexelPerPixel(float x, float y, float w, float h, float uLeft, float uRight, float vBottom, float vTop) {
  // Filtering belongs to the bound texture, not to the draw call, so it has to be put back
  // afterwards or later draws of that texture would stay unfiltered.
  setFilter(GL_NEAREST);
  drawRectUV(x, y, w, h, uLeft, uRight, vBottom, vTop);
  setFilter(GL_LINEAR);
}

void drawCentredRect(float x, float y, float z, float hw, float hh) {
  glBegin(GL_TRIANGLE_FAN);
  vertex(0.0f, 0.0f, x - hw, y - hh, z);
  vertex(0.0f, 1.0f, x - hw, y + hh, z);
  vertex(1.0f, 1.0f, x + hw, y + hh, z);
  vertex(1.0f, 0.0f, x + hw, y - hh, z);
  glEnd();
}

void drawSquare(float s) { drawCentredRect(0.0f, 0.0f, 0.0f, s, s); }

void drawLine2D(float x1, float y1, float x2, float y2) {
  glBegin(GL_LINES);
  glVertex3f(x1, y1, 0.0f);
  glVertex3f(x2, y2, 0.0f);
  glEnd();
}

void drawWirePyramid(float s) {
  const float apex[3] = {0.0f, s, 0.0f};
  const float frontLeft[3] = {-s, -s, s};
  const float frontRight[3] = {s, -s, s};
  const float backLeft[3] = {-s, -s, -s};
  const float backRight[3] = {s, -s, -s};
  const float* const edges[8][2] = {
      {frontLeft, frontRight}, {apex, frontLeft}, {apex, frontRight}, {frontLeft, backLeft},
      {frontRight, backRight}, {apex, backLeft},  {apex, backRight},  {backLeft, backRight},
  };
  glBegin(GL_LINES);
  for (const auto& edge : edges) {
    glVertex3fv(edge[0]);
    glVertex3fv(edge[1]);
  }
  glEnd();
}

void createSharedQuadric() {
  if (gQuadric != nullptr) return;
  gQuadric = gluNewQuadric();
  if (gQuadric == nullptr) return;
  gluQuadricDrawStyle(gQuadric, GLU_FILL);
  gluQuadricNormals(gQuadric, GLU_SMOOTH);
  gluQuadricTexture(gQuadric, GL_TRUE);
}

void destroySharedQuadric() {
  if (gQuadric == nullptr) return;
  gluDeleteQuadric(gQuadric);
  gQuadric = nullptr;
}

void drawQuadricSphere(float radius, int n) {
  if (gQuadric == nullptr) return;
  gluSphere(gQuadric, radius, n, n);
}

void drawLineSphere(float radius, int n) {
  glFrontFace(GL_CW);
  // A negative n counts by its magnitude, so -10 gives 10 segments. The smallest int is clamped
  // first because its negation would overflow.
  const int segments = n < 0 ? -std::max(n, -std::numeric_limits<int>::max()) : n;
  if (segments < 4 || radius <= 0.0f) {
    glBegin(GL_POINTS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glEnd();
  } else {
    lineSphereBands(radius, segments);
  }
  glFrontFace(GL_CCW);
}

bool rectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  // The comparisons are inclusive: x1 = 0, w1 = 10 against x2 = 10 passes as touching. Widths and
  // heights are taken as non-negative.
  return x1 + w1 >= x2 && x1 <= x2 + w2 && y1 + h1 >= y2 && y1 <= y2 + h2;
}

void translate(float x, float y, float z) { glTranslatef(x, y, z); }

void scale(float x, float y, float z) { glScalef(x, y, z); }

void pushMatrix() { glPushMatrix(); }

void popMatrix() { glPopMatrix(); }

void loadIdentity() { glLoadIdentity(); }

void rotate(float angle, int ax, int ay, int az) {
  glRotatef(angle, static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(az));
}
