#pragma once
// Drawing shared by the menu screens (title menu, side selection, pause menu, Survival result):
// the scrolling sky behind them, the dark panels under their texts and the mouse pointer. All of
// it is drawn in the overlay space, which the caller has entered, and follows the screen fade.

// The sky image full screen, scrolled sideways by offset / 4000 of its width; the lower three
// quarters of the image are shown.
void drawScrollingSky(float offset);

// A black translucent panel with its lower-left corner at (x, y).
void drawPanel(float x, float y, float w, float h, float alpha);

// The two ways the pointer is shown: the reticle spinning and glowing (additive) at half size 32
// on the title menu, or the arrow turned 45 degrees at half size 16, pointing up-left.
enum class PointerStyle { Spinning, Tilted };

// The pointer image centred on (x, y); spin (degrees) turns the Spinning style only.
void drawPointer(float x, float y, PointerStyle style, float spin = 0.0f);
