/*
 * Pins the poses that selectionPose returns for a side, a turn and a hovered side. One test
 * compares them with a fixed table while nothing is hovered. The other pairs every side with every
 * hovered one and takes the unhovered pose as its reference for extra turn and scale.
 */
#include <gtest/gtest.h>

#include "frontend/selection_scene.h"

namespace {

struct SideCase {
  int side;
  Vec3 position;
  float extraTurn;
  float scale;
};

TEST(SelectionScene, EachSideStandsAtItsPlaceWithItsTurnAndScale) {
  const SideCase cases[] = {
      {0, {16.5f, -12, -20}, 0, 0.14f},
      {1, {-16, -11.5f, -20}, 180, 0.018f},
      {2, {-5.5f, -12, -20}, 90, 0.15f},
      {3, {5.5f, -12, -20}, 0, 0.25f},
  };
  for (const SideCase& c : cases) {
    // A hovered side of -1 matches no row, so the 33 passed in must come back as a hoverSpin of 0.
    const SelectionPose pose = selectionPose(c.side, 33.0f, -1);
    EXPECT_FLOAT_EQ(pose.position.x, c.position.x) << c.side;
    EXPECT_FLOAT_EQ(pose.position.y, c.position.y) << c.side;
    EXPECT_FLOAT_EQ(pose.position.z, c.position.z) << c.side;
    EXPECT_FLOAT_EQ(pose.extraTurn, c.extraTurn) << c.side;
    EXPECT_FLOAT_EQ(pose.scale, c.scale) << c.side;
    EXPECT_FLOAT_EQ(pose.hoverSpin, 0.0f) << c.side;
  }
}

TEST(SelectionScene, OnlyTheHoveredShipTurnsAndTheOthersKeepTheirPoses) {
  for (int hovered = 0; hovered < SelectionSides; ++hovered) {
    for (int side = 0; side < SelectionSides; ++side) {
      const SelectionPose pose = selectionPose(side, 57.5f, hovered);
      const SelectionPose unhovered = selectionPose(side, 57.5f, -1);
      EXPECT_FLOAT_EQ(pose.hoverSpin, side == hovered ? 57.5f : 0.0f);
      EXPECT_FLOAT_EQ(pose.extraTurn, unhovered.extraTurn);
      EXPECT_FLOAT_EQ(pose.scale, unhovered.scale);
    }
  }
}

}  // namespace
