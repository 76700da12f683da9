/*
 * Sets the colours and render states in which the pause pages draw, and paints their bars, arrows
 * and panels. The bar and the panel put kTextState back when they finish, so a page can print
 * straight after them. The colour is current state as well: it is set before the text or arrow
 * that uses it, and a bar or arrow pair leaves its own last colour behind. Two tests on the shown
 * target tell a page what to highlight.
 */
#include "frontend/pause_pages.h"

#include "core/colour.h"
#include "core/render_state.h"
#include "frontend/menu_drawing.h"
#include "frontend/pause_layout.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr RenderState kTextState{false, true, true, true, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CW};
constexpr RenderState kPlainState{false, false, false, true, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  false, GL_CW};

constexpr float kSliderFrameWidth = 204.0f;
constexpr float kArrowHalf = 16.0f;
constexpr float kPanelLeft = 462.0f;
constexpr float kPanelWidth = 442.0f;
constexpr float kPanelAlpha = 0.45f;

}  // namespace

bool showsWhole(PageTarget shown, int control) { return shown.control == control; }

bool showsPart(PageTarget shown, int control, ControlPart part) {
  // Focus from the keys arrives as Whole and lights both arrows of a control; a target that names
  // one arrow lights that one alone.
  return shown.control == control && (shown.part == part || shown.part == ControlPart::Whole);
}

void usePauseTextState() { setRenderState(kTextState); }

void setPauseTextColour(bool red) {
  if (red) setColorUnfaded(1, 0.2f, 0.2f, 1);
  else setColorUnfaded(1, 1, 1, 1);
}

void setPauseColour(float r, float g, float b, float a) { setColorUnfaded(r, g, b, a); }

// The frame reaches 2 beyond the bar on each side, which leaves 204 - 4 = 200 for the filling:
// width must lie between 0 and 200 to stay inside it.
void drawPauseSlider(float x, float y, float h, float width) {
  setRenderState(kPlainState);
  setColorUnfaded(0.4f, 0.4f, 0.4f, 1);
  drawRect(x - 2, y - 2, kSliderFrameWidth, h + 4);
  glBegin(GL_QUADS);
  // OpenGL blends between vertex colours, so red on the two lower corners and yellow on the two
  // upper ones makes the gradient run from bottom to top.
  setColorUnfaded(1, 0.2f, 0.2f, 1);
  glVertex2f(x, y);
  glVertex2f(x + width, y);
  glVertex2f(x + width, y + h);
  setColorUnfaded(1, 1, 0.2f, 1);
  glVertex2f(x, y + h);
  glEnd();
  setRenderState(kTextState);
}

void drawPauseArrow(float x, float y, float angle) {
  setRenderState(kTextState);
  bindTexture(gArt.arrow.name);
  pushMatrix();
  // Moving before turning makes the arrow turn about its own centre; the other order would swing
  // it round the overlay's origin.
  translate(x, y, 0);
  rotate(angle, 0, 0, 1);
  drawSquare(kArrowHalf);
  popMatrix();
}

void drawArrowPair(float x, float y, bool decreaseRed, bool increaseRed) {
  const PointerPoint left = decreaseArrowCentre(x, y);
  const PointerPoint right = increaseArrowCentre(x, y);
  setPauseTextColour(decreaseRed);
  drawPauseArrow(left.x, left.y, 90);
  setPauseTextColour(increaseRed);
  drawPauseArrow(right.x, right.y, -90);
}

void drawPagePanel(float y, float h) {
  drawPanel(kPanelLeft, y, kPanelWidth, h, kPanelAlpha);
  setRenderState(kTextState);
}
