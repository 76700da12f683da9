/*
 * Places the four ships of the side selection and draws them. selectionPose joins a side's fixed
 * placement with the current spin, and drawSelectionScene turns each pose into matrix calls around
 * that side's skin and model. No state is kept here: the caller owns the spin and the hovered
 * side, and sets up the camera beforehand.
 */
#include "frontend/selection_scene.h"

#include "core/render_state.h"
#include "render/materials.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr RenderState SceneState{.lighting = true,
                                 .texturing = true,
                                 .depthTest = true,
                                 .depthWrite = true,
                                 .blendDst = GL_ONE,
                                 .cullFace = true,
                                 .frontFace = GL_CW};
constexpr int ShipMaterial = 4;

// The x positions order the sides 1, 2, 3, 0 from left to right (-16, -5.5, 5.5, 16.5), to match
// the panels behind them.
struct Placement {
  Vec3 position;
  float extraTurn;
  float scale;
};

// By side; the side's ship class (and model) has the side's number.
constexpr Placement Placements[SelectionSides] = {
    {{16.5f, -12.0f, -20.0f}, 0.0f, 0.14f},
    {{-16.0f, -11.5f, -20.0f}, 180.0f, 0.018f},
    {{-5.5f, -12.0f, -20.0f}, 90.0f, 0.15f},
    {{5.5f, -12.0f, -20.0f}, 0.0f, 0.25f},
};

}  // namespace

SelectionPose selectionPose(int side, float spin, int hoveredSide) {
  // The table is indexed without a check, so side must be 0 to 3.
  const Placement& placement = Placements[side];
  return {placement.position, side == hoveredSide ? spin : 0.0f, placement.extraTurn, placement.scale};
}

void drawSelectionScene(float spin, int hoveredSide) {
  setRenderState(SceneState);
  setMaterial(ShipMaterial, GL_FRONT);
  for (int side = 0; side < SelectionSides; ++side) {
    const SelectionPose pose = selectionPose(side, spin, hoveredSide);
    pushMatrix();
    translate(pose.position.x, pose.position.y, pose.position.z);
    // Both turns are about y and add up: side 2, hovered at a spin of 30, stands at 30 + 90 = 120
    // degrees.
    if (pose.hoverSpin != 0.0f) rotate(pose.hoverSpin, 0, 1, 0);
    if (pose.extraTurn != 0.0f) rotate(pose.extraTurn, 0, 1, 0);
    // Scaling comes after the translation so that it shrinks the model alone and not its offset in
    // the scene.
    scale(pose.scale, pose.scale, pose.scale);
    bindTexture(gShipClassSkins[side]);
    drawMd2(gArt.shipModels[side]);
    popMatrix();
  }
}
