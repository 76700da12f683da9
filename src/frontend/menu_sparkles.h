#pragma once
// The sparkles the title menu's pointer leaves behind: glowing particles of the game's pool,
// placed and drawn in the overlay space.

// One sparkle at the pointer, drifting down and fading from white to blue.
void emitMenuSparkle(float x, float y);
// Ages and moves every particle by one frame.
void updateMenuSparkles(double frameStep);
// Draws the particles; the caller has entered the overlay space.
void drawMenuSparkles();
