/*
 * Keeps a field of stars drifting against the camera and draws it as one batch of additive
 * squares. Each draw first scrolls the stars by the eye's travel since the last call, then
 * rebuilds the batch relative to the new eye. The eye remembered in the field links one frame to
 * the next, so a reset must come before the first scroll.
 */
#include "render/star_field.h"

#include "core/colour.h"
#include "core/random.h"
#include "core/render_state.h"
#include "render/vertex_batch.h"

StarField gStarField;

namespace {

constexpr float StillTravel = 0.0001f;
// A star this far outside the view is moved to the far side of the window.
constexpr float WrapMargin = 30.0f;
constexpr float WrapWidth = 1024.0f + 2.0f * WrapMargin;
constexpr float WrapHeight = 768.0f + 2.0f * WrapMargin;

bool still(float d) { return d > -StillTravel && d < StillTravel; }

// Tests only the edge the stars drift towards; a star past the opposite edge is already on its way
// back. With the eye at x 0 and moving right, a star at -31 goes to 1053.
void wrap(Vec3& p, float dx, float dy, const Vec3& eye) {
  if (dx > 0.0f && p.x < eye.x - WrapMargin) {
    p.x += WrapWidth;
  } else if (dx < 0.0f && p.x > eye.x + 1024.0f + WrapMargin) {
    p.x -= WrapWidth;
  }
  if (dy > 0.0f && p.y < eye.y - WrapMargin) {
    p.y += WrapHeight;
  } else if (dy < 0.0f && p.y > eye.y + 768.0f + WrapMargin) {
    p.y -= WrapHeight;
  }
}

VertexBatch gStarBatch;

}  // namespace

void resetStarField(StarField& field, const Vec3& eye) {
  for (Star& star : field.stars) {
    star.size = randomStep(4.0f, 10.0f, 0.01f);
    star.position = randomVec3({0.0f, 0.0f, 1.0f}, {1024.0f, 768.0f, 3.0f});
  }
  field.previousEye = eye;
}

void scrollStarField(StarField& field, const Vec3& eye) {
  const float dx = eye.x - field.previousEye.x;
  const float dy = eye.y - field.previousEye.y;
  if (!still(dx) || !still(dy)) {
    for (Star& star : field.stars) {
      // Drawing subtracts the eye as well, so 10 units of travel shift a star of depth 2 by 30 on
      // screen.
      star.position.x -= dx * star.position.z;
      star.position.y -= dy * star.position.z;
      wrap(star.position, dx, dy, eye);
    }
  }
  // Stored even when nothing moved, so travel below the threshold is dropped and does not add up
  // over frames.
  field.previousEye = eye;
}

void drawStarField(StarField& field, const Vec3& eye, GLuint sphereTexture) {
  setRenderState(kAdditivePictureState);
  bindTexture(sphereTexture);
  scrollStarField(field, eye);
  const BatchColour white = fadedColour(1.0f, 1.0f, 1.0f, 1.0f);
  // Clearing keeps the vector's storage, so later frames refill it without allocating.
  gStarBatch.clear();
  for (const Star& star : field.stars) {
    const float x = star.position.x - eye.x;
    const float y = star.position.y - eye.y;
    addRect(gStarBatch, x, y, x + star.size, y + star.size, 0.0f, white);
  }
  enterOverlay();
  drawBatch(gStarBatch, GL_QUADS);
  leaveOverlay();
}
