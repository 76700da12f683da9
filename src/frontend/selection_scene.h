#pragma once
// The side-selection scene: the four sides' ships standing over their panels, the hovered one
// turning.
#include "core/vec.h"

constexpr int SelectionSides = 4;

// One ship's placement: translate, turn by hoverSpin about y (only the hovered side), turn by
// extraTurn about y, then scale.
struct SelectionPose {
  Vec3 position;
  float hoverSpin = 0.0f;
  float extraTurn = 0.0f;
  float scale = 1.0f;
};

// The pose of side 0..3 (Earth, Vudariian, Black Faith, Lords of Polis) for spin s and hovered
// side h.
SelectionPose selectionPose(int side, float spin, int hoveredSide);

// Draws the four ships with their class skins and models in the rest pose, from the shared art.
void drawSelectionScene(float spin, int hoveredSide);
