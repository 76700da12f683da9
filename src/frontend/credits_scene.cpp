/*
 * Runs the credits as a timed scene in which a glowing wire sphere grows, spins and shrinks while
 * pairs of role and name follow one another. enterCredits resets the state and loads the backdrop,
 * and must come before the first runCredits, which then advances and draws one frame per call. The
 * scene clock in gCredits decides both which pair is shown and what the sphere does. A left click
 * or the sphere's disappearance asks for the main menu.
 */
#include "frontend/credits_scene.h"

#include <algorithm>
#include <cmath>

#include "assets/font.h"
#include "assets/text.h"
#include "core/colour.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "frontend/credits_scene_pairs.h"
#include "frontend/ending_stage.h"
#include "platform/gl.h"
#include "render/backdrop.h"
#include "render/frustum.h"
#include "render/materials.h"
#include "render/primitives.h"
#include "render/shared_art.h"
#include "render/star_field.h"

CreditsScene gCredits;

namespace {

// The sphere's lines glow: lit gold, added onto the picture.
constexpr RenderState kSphereState{true, true, false, false, false, false, GL_SRC_ALPHA, GL_ONE, false, GL_CCW};
constexpr RenderState kTextState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CCW};

constexpr const char* kBackdrop = "Pics/vudariia.jpg";
constexpr double kSpinRate = 0.001;
constexpr double kGrowRate = 0.001;
constexpr double kShrinkRate = 0.002;
constexpr int kSphereMaterial = 7;
constexpr int kNameMaterial = 9;

void leaveForMenu() {
  // stepCreditsSphere keeps returning true once the sphere is gone, so without this test the menu
  // would be requested again in every remaining frame.
  if (gShell.pendingScreen != MainMenu) requestScreen(MainMenu);
}

void drawSphere() {
  setRenderState(kSphereState);
  setMaterial(kSphereMaterial, GL_FRONT);
  pushMatrix();
  rotate(gCredits.sphereSpin, 0, 1, 0);
  // The later rotation acts on the vertices first: it tips the sphere's z axis onto the vertical,
  // and the spin then turns it about that axis.
  rotate(90, 1, 0, 0);
  // The offset keeps the scale above zero even when sphereScale is 0, so the matrix never
  // collapses.
  const float s = gCredits.sphereScale + 0.05f;
  scale(s, s, s);
  glCallList(gWireSphereList);
  popMatrix();
}

void drawPair() {
  const int pair = creditPairAt(gCredits.sceneClock);
  // Leaves before enterOverlay, so entering and leaving the overlay stay paired.
  if (pair < 0) return;
  const CreditPair& credit = creditPairs()[std::size_t(pair)];
  enterOverlay();
  setRenderState(kTextState);
  setColor(1, 0.2f, 0.2f, 1);
  printCentred(gameFonts(), LargeFont, 450, 220, 1.0f, "%s", credit.role);
  setMaterial(kNameMaterial, GL_FRONT);
  setColor(0.2f, 0.33f, 0.8f, 1);
  printCentred(gameFonts(), LargeFont, 573, 120, 1.0f, "%s", credit.name);
  leaveOverlay();
}

}  // namespace

int creditPairAt(float sceneClock) {
  // Needed because the conversion to int cuts towards zero: half a pair's time too early would
  // give -0.5 and so pair 0. After the start, 2.5 pair times give pair 2.
  if (sceneClock < kFirstPairTime) return -1;
  const int pair = int((sceneClock - kFirstPairTime) / kPairTime);
  return pair < kCreditPairCount ? pair : -1;
}

bool stepCreditsSphere(CreditsScene& scene, double frameStep) {
  scene.sphereSpin = std::fmod(float(scene.sphereSpin + kSpinRate * frameStep), 360.0f);
  if (scene.sceneClock > kCreditsEndTime) {
    // Clamped at 0 so the sphere cannot turn inside out with a negative scale. Shrinking runs at
    // twice the growing rate.
    scene.sphereScale = std::max(0.0f, float(scene.sphereScale - kShrinkRate * frameStep));
    return scene.sphereScale <= 0;
  }
  // Growth stops once the full scale is reached; the cap at kSphereMaxScale limits how far one
  // long frame can overshoot it.
  if (scene.sceneClock > kSphereGrowTime && scene.sceneClock < kCreditsEndTime && scene.sphereScale < kSphereFullScale)
    scene.sphereScale = std::min(kSphereMaxScale, float(scene.sphereScale + kGrowRate * frameStep));
  return false;
}

void enterCredits() {
  static const GLfloat kFogColour[4] = {0.01f, 0.01f, 0.1f, 1};
  gCredits = CreditsScene{};
  setFog(GL_LINEAR, kFogColour, 0, 300, 0.2f);
  loadJpegTexture(gArt.backdrop, kBackdrop);
  setClearColor(0.01f, 0.01f, 0.01f, 1);
  resetStarField(gStarField, gPlay.cameraEye);
}

void runCredits() {
  static const GLfloat kOrigin[4] = {0, 0, 0, 1};
  const double step = gFrameClock.frameStep;
  pollInput();
  gCredits.sceneClock += float(kSceneClockRate * step);
  // Must follow pollInput to see this frame's clicks. Taking the click uses it up.
  if (takeLeftClick()) leaveForMenu();
  beginStageFrame();
  setLightPosition(GL_LIGHT0, kOrigin);
  rebuildFrustum(gFrustum);
  drawStarField(gStarField, gPlay.cameraEye, gArt.sphere.name);
  drawBackdropBody(gBackdropBody, BackdropScene::Credits, 0, step, gArt.backdrop.name, gBodySphereList);
  if (stepCreditsSphere(gCredits, step)) leaveForMenu();
  drawSphere();
  drawPair();
  stepFade(step);
}
