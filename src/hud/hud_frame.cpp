/*
 * Draws the radar and then lays the cockpit frame over it as ten textured rectangles. framePieces
 * and frameTint are pure functions that give the layout and the colour, while drawFrameArt reads
 * the loaded pictures, draws the pieces and is where the shared gPlayer.hullFlash countdown falls.
 */
#include "hud/hud_frame.h"

#include "combat/world.h"
#include "core/colour.h"
#include "core/frame_clock.h"
#include "core/render_state.h"
#include "hud/radar.h"
#include "platform/gl.h"
#include "render/primitives.h"
#include "render/shared_art.h"

namespace {

constexpr RenderState kFrameArtState{.blending = true, .texturing = true, .frontFace = GL_CW};

void drawFrameArt() {
  setRenderState(kFrameArtState);
  // The tint is taken before the countdown falls, so a flash of 1 still reddens this frame. The
  // cast drops the fraction: 10 less a step of 0.25 gives 9.
  const FrameTint tint = frameTint(gPlayer.hullFlash);
  if (gPlayer.hullFlash > 0) gPlayer.hullFlash = int(gPlayer.hullFlash - gFrameClock.frameStep);
  setColor(tint.r, tint.g, tint.b, 1);
  const auto& overlay = gArt.overlay;
  for (const FramePiece& piece : framePieces(overlay[LeftTop].width, overlay[LeftBottom].width)) {
    bindTexture(overlay[size_t(piece.picture)].name);
    drawRectUV(piece.x, piece.y, piece.w, piece.h, piece.uLeft, piece.uRight, piece.vBottom, piece.vTop);
  }
}

}  // namespace

// The side pieces stack from y 41 to 216 and from 215 to 727, overlapping by one unit.
std::array<FramePiece, kFramePieces> framePieces(int leftTopWidth, int leftBottomWidth) {
  // The top strip (y 727..768) and the bottom strip (y 0..41) are cut from four bands of one
  // picture; the radar sits in the corner of map_left and map_bottom.
  return {{
      {TopAndBottom, 0, 727, 512, 41, 0, 1, 0.51172f, 0.67188f},
      {TopAndBottom, 512, 727, 512, 41, 0, 1, 0.34375f, 0.5039f},
      {TopAndBottom, 0, 0, 512, 41, 0, 1, 0.83984f, 1},
      {TopAndBottom, 512, 0, 512, 41, 0, 1, 0.67969f, 0.83984f},
      {LeftTop, 0, 215, float(leftTopWidth), 512, 0, 1, 0, 1},
      {LeftBottom, 0, 41, float(leftBottomWidth), 175, 0, 1, 0.31641f, 1},
      {RightBottom, 984, 41, 64, 175, 0, 1, 0.31641f, 1},
      {RightTop, 984, 215, 64, 512, 0, 1, 0, 1},
      {MapBottom, 890, 598, 94, 32, 0, 0.73438f, 0, 1},
      {MapLeft, 864, 599, 32, 128, 0, 1, 0, 1},
  }};
}

FrameTint frameTint(int hullFlash) { return hullFlash > 0 ? FrameTint{1, 0.5f, 0.5f} : FrameTint{1, 1, 1}; }

// The frame comes second so that MapLeft, x 864 to 896, covers the radar's left edge at 885.
void drawHudFrame() {
  drawRadar();
  drawFrameArt();
}
