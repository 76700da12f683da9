#pragma once
// The first HUD pass after the explosion wash (screen_flash.h): the radar and the side's cockpit
// frame art.
#include <array>

#include "combat/player_ship.h"

// The side's seven frame pictures, in the order loadSideOverlays fills gArt.overlay.
enum OverlayPicture : int {
  LeftTop = 0,
  LeftBottom = 1,
  RightTop = 2,
  RightBottom = 3,
  TopAndBottom = 4,
  MapLeft = 5,
  MapBottom = 6,
};

// One piece of the frame: a picture (or a band of one) drawn into a screen rectangle.
struct FramePiece {
  OverlayPicture picture;
  float x, y, w, h;
  float uLeft, uRight, vBottom, vTop;
};

inline constexpr int kFramePieces = 10;

// The pieces in drawing order; the two left pieces are as wide as their pictures.
std::array<FramePiece, kFramePieces> framePieces(int leftTopWidth, int leftBottomWidth);

struct FrameTint {
  float r, g, b;
};
// Reddened while the hull-hit flash counts down, plain white otherwise.
FrameTint frameTint(int hullFlash);

// The radar, then the frame art (tinted after a hull hit, whose countdown falls by the frame step
// here).
void drawHudFrame();
