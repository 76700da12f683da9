#include <gtest/gtest.h>

#include "platform/gl.h"
#include "render/backdrop.h"
#include "render/frustum.h"
#include "support/gl_environment.h"

namespace {

// An orthographic view volume of x and y -10..10 and z -10..10 with no rotation.
Frustum boxFrustum() {
  const float projection[16] = {0.1f, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, -0.1f, 0, 0, 0, 0, 1};
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  Frustum frustum;
  buildFrustum(frustum, projection, identity);
  return frustum;
}

struct VisibilityCase {
  const char* name;
  Vec3 position;
  float scale;
  BackdropScene scene;
  bool visible;
};

TEST(BackdropBody, DuringPlayOnlyABodyInViewIsDrawnTheClosingScreensAlwaysDrawIt) {
  const VisibilityCase cases[] = {
      {"in view", {0, 0, 0}, 1, BackdropScene::Play, true},
      // Radius 3 x scale 2 = 6 reaches from x = 15 back into the view.
      {"edge reached by the scaled radius", {15, 0, 0}, 2, BackdropScene::Play, true},
      {"out of view", {15, 0, 0}, 1, BackdropScene::Play, false},
      {"ending", {500, 0, 0}, 1, BackdropScene::Ending, true},
      {"credits", {500, 0, 0}, 1, BackdropScene::Credits, true},
  };
  const Frustum frustum = boxFrustum();
  for (const VisibilityCase& c : cases) {
    BackdropBody body;
    body.position = c.position;
    body.scale = c.scale;
    EXPECT_EQ(backdropVisible(body, c.scene, frustum), c.visible) << c.name;
  }
}

struct PoseCase {
  BackdropScene scene;
  Vec3 translation;
  float scale;
};

TEST(BackdropBody, EachSceneHasItsPlacement) {
  BackdropBody body;
  body.position = {40, -30, -100};
  body.scale = 5;
  const PoseCase cases[] = {
      {BackdropScene::Play, {40, -30, -100}, 5},
      {BackdropScene::Credits, {-25, 25, -50}, 8},
      {BackdropScene::Ending, {0, 0, 0}, 1},
  };
  for (const PoseCase& c : cases) {
    const BackdropPose pose = backdropPose(body, c.scene);
    EXPECT_FLOAT_EQ(pose.translation.x, c.translation.x);
    EXPECT_FLOAT_EQ(pose.translation.y, c.translation.y);
    EXPECT_FLOAT_EQ(pose.translation.z, c.translation.z);
    EXPECT_FLOAT_EQ(pose.scale, c.scale);
  }
}

TEST(BackdropBody, SpinFollowsTheFrameStepInPlayAndTheCallCountElsewhere) {
  BackdropBody body;
  advanceBackdropSpin(body, BackdropScene::Play, 400.0);
  EXPECT_FLOAT_EQ(body.spin, 0.2f);
  advanceBackdropSpin(body, BackdropScene::Credits, 400.0);
  advanceBackdropSpin(body, BackdropScene::Ending, 0.0);
  EXPECT_FLOAT_EQ(body.spin, 0.3f);
}

class BackdropDrawing : public GlTest {
 protected:
  // A list that paints a full-view quad, standing in for the sphere, and the pixel it leaves.
  int centreAfterDrawing(BackdropBody& body, BackdropScene scene) {
    viewSquare();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // Large in the body's own frame, in the plane that the quarter turn about x lays flat.
    glVertex3f(-100, 0, -100);
    glVertex3f(-100, 0, 100);
    glVertex3f(100, 0, 100);
    glVertex3f(100, 0, -100);
    glEnd();
    glEndList();
    drawBackdropBody(body, scene, 0, 100.0, 0, list);
    glDeleteLists(list, 1);
    glEnable(GL_LIGHTING);  // the render-state cache still believes these are on
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    unsigned char rgba[4] = {};
    glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0];
  }
};

TEST_F(BackdropDrawing, AnOffScreenBodyIsSkippedInPlayButItsSpinStillAdvances) {
  BackdropBody body;
  body.position = {0, 0, 0};
  body.scale = 0.01f;  // the quad shrinks to 2 x 2 around the centre
  EXPECT_GT(centreAfterDrawing(body, BackdropScene::Play), 0);
  body.position = {50, 0, 0};
  EXPECT_EQ(centreAfterDrawing(body, BackdropScene::Play), 0);
  EXPECT_FLOAT_EQ(body.spin, 0.1f);
  EXPECT_GT(centreAfterDrawing(body, BackdropScene::Ending), 0);
  EXPECT_FLOAT_EQ(body.spin, 0.15f);
}

}  // namespace
