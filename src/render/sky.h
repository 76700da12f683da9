#pragma once
// The sky behind the play scene: the level's sky picture (gArt.sky) scrolled with the camera, one
// texture width per 4000 units of travel, over the whole 4:3 view and dimmed with the picture.
// Where the view shows it at one texel per pixel at full brightness, and its texture is kept for
// copying, it is copied into the window instead of drawn: the same picture at a fraction of a
// software renderer's cost. The copy is made later in the frame (copyPendingSky), as it waits
// until the driver has drawn the frame before.
#include "core/vec.h"

// Draws the sky for a camera over the point eye, or leaves it to copyPendingSky. Nothing else
// may be drawn between the two.
void drawSky(const Vec3& eye);
// Copies the sky drawSky left to be copied; nothing when it drew it.
void copyPendingSky();
