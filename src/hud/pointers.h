#pragma once
// The two mouse pointers of the gameplay HUD.

// The aiming cross with its lower-left corner at the mouse (keyboard-and-mouse control).
void drawAimPointer();
// The arrow pointer of the pause menu, turned 45 degrees about its tip at the mouse.
void drawPausePointer();
