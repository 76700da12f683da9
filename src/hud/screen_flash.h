#pragma once
// The white wash an explosion throws over the whole screen (gWorld.clocks.screenFlash, its alpha),
// drawn first in the HUD pass (before drawHudFrame, so under the frame art) and fading by 0.001
// per step unit while the game runs.

// The flash after one frame of the given step; never below 0.
float fadedScreenFlash(float flash, double step);

// Draws the wash while the flash is above 0 and, unless paused, fades it.
void drawScreenFlash();
