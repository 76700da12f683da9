/*
 * Draws a textured, lit sphere behind the scene and turns it a little on each call. The scene
 * decides the pose, the material, the spin rate and whether the sphere can be culled; the spin is
 * kept in the body between frames.
 */
#include "render/backdrop.h"

#include "core/render_state.h"
#include "render/materials.h"
#include "render/primitives.h"

BackdropBody gBackdropBody;

namespace {

constexpr RenderState BodyState{.lighting = true, .texturing = true, .blendDst = GL_ONE, .cullFace = true};
constexpr int BodyMaterial = 21;
constexpr int EarthEndingMaterial = 16;
constexpr int EarthRace = 0;
constexpr Vec3 CreditsPosition{-25.0f, 25.0f, -50.0f};
constexpr float CreditsScale = 8.0f;

}  // namespace

bool backdropVisible(const BackdropBody& body, BackdropScene scene, const Frustum& frustum) {
  // Only Play draws at the body's own position, so testing that position in the other scenes could
  // hide a sphere that is drawn elsewhere.
  if (scene != BackdropScene::Play) return true;
  return sphereVisible(frustum, body.position.x, body.position.y, body.position.z, BackdropSphereRadius * body.scale);
}

BackdropPose backdropPose(const BackdropBody& body, BackdropScene scene) {
  switch (scene) {
    case BackdropScene::Play: return {body.position, body.scale};
    case BackdropScene::Credits: return {CreditsPosition, CreditsScale};
    case BackdropScene::Ending: break;
  }
  return {};
}

void advanceBackdropSpin(BackdropBody& body, BackdropScene scene, double frameStep) {
  if (scene == BackdropScene::Play) {
    // Scaled by the frame step here, but a fixed amount per call in the other scenes: a step of
    // 100 turns it by 0.05, the same as one call there.
    body.spin = static_cast<float>(body.spin + 0.0005 * frameStep);
  } else {
    body.spin += 0.05f;
  }
}

void drawBackdropBody(BackdropBody& body, BackdropScene scene, int race, double frameStep, GLuint texture,
                      GLuint sphereList) {
  setRenderState(BodyState);
  const bool earthEnding = scene == BackdropScene::Ending && race == EarthRace;
  setMaterial(earthEnding ? EarthEndingMaterial : BodyMaterial, GL_FRONT);
  bindTexture(texture);
  if (backdropVisible(body, scene, gFrustum)) {
    const BackdropPose pose = backdropPose(body, scene);
    pushMatrix();
    translate(pose.translation.x, pose.translation.y, pose.translation.z);
    rotate(-body.spin, 1, 1, 0);
    rotate(-45.0f, 0, 0, 1);
    rotate(90.0f, 1, 0, 0);
    scale(pose.scale, pose.scale, pose.scale);
    glCallList(sphereList);
    popMatrix();
  }
  // Outside the visibility test, so the body keeps turning while it is out of view.
  advanceBackdropSpin(body, scene, frameStep);
}
